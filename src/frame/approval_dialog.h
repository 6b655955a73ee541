#pragma once

#include "frame/screen.h"
#include "platform/ui/boxes.h"

namespace jaje {

// Edits the approval boxes of the report that it is opened with as finame; without one, of the report name
// set last. Each box is stored as it is left.
class 결재난대화상자 : public Screen
{
public:
    결재난대화상자(Workstation &workstation, QWidget *parent, const Record &opening = {});

protected:
    enum class FormNumber { Shown, Hidden };
    결재난대화상자(Workstation &workstation, const QString &name, const QString &title, TitleButtons buttons,
                   FormNumber formNumber, QWidget *parent, const Record &opening);

    void start() override;

    const QString m_reportName;

private:
    QWidget *columnBox(const QString &column);

    std::vector<TextBox *> m_boxes;
};

// The older variant: it also loads on opening, has no form number, and a right click opens the layout.
class 결재난대화상자0 : public 결재난대화상자
{
public:
    결재난대화상자0(Workstation &workstation, QWidget *parent, const Record &opening = {});

protected:
    void start() override;
};

} // namespace jaje
