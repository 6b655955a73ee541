/*
 * Declares the Printing that works with installed printers. Its only changing state is the page
 * layout, which pageSetup sets and later printing reads.
 */
#pragma once

#include "platform/print/printing.h"
#include "platform/ui/messages.h"

#include <QPageLayout>

#include <optional>

namespace jaje {

namespace printout {
class Document;
}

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
    void pageSetup(QWidget *parent) override;

private:
    void printOn(const QString &printer, const printout::Document &document) const;

    // Held by reference, so it must outlive this object.
    Messages &m_messages;
    // Empty until a page set-up is accepted, and the printer's own layout then applies.
    std::optional<QPageLayout> m_pageLayout; // as the page set-up left it
};

} // namespace jaje
