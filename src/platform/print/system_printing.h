#pragma once

#include "platform/print/printing.h"
#include "platform/ui/messages.h"

namespace jaje {

// The machine's own printers, and real windows.
class SystemPrinting : public Printing
{
public:
    explicit SystemPrinting(Messages &messages) : m_messages(messages) {}

    QStringList printers() override;
    void print(const PrintJob &job) override;
    void preview(const PrintJob &job, QWidget *parent) override;
    void editLayout(const PrintJob &job, QWidget *parent) override;
    void setUpPrinter(const QString &printer, QWidget *parent) override;

private:
    Messages &m_messages;
};

} // namespace jaje
