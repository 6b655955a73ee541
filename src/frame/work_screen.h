#pragma once

#include "frame/screen.h"
#include "platform/table/table.h"

class QComboBox;

namespace jaje {

// 작업화면: a modal screen that takes the room from the work origin, right of the side panel and below the
// ribbon, and keeps its name in form_name while it is open.
// It makes the controls that work screens have in common; each screen places those it wants.
class WorkScreen : public Screen
{
public:
    WorkScreen(Workstation &workstation, const QString &name, const QString &title, QWidget *parent);

    void setVisible(bool visible) override;

protected:
    // The report name that this screen's print would use now.
    virtual QString reportName() const { return ws.finame; }
    // The rows that its export and its layout editor work on.
    virtual Table currentRows() const { return {}; }
    // What its layouts print besides the rows and the shared heading.
    virtual Record reportVariables() const { return {}; }
    // What the company selector calls after a choice.
    virtual void 작업하기() {}

    QComboBox *companySelector();
    QWidget *operatorStrip();
    QCheckBox *previewBox(const QString &name, const QString &caption);
    QCheckBox *layoutBox(const QString &name);
    QPushButton *approvalButton(const QString &name, int key = 0);
    QPushButton *exportButton(const QString &name, int key = 0);

private:
    QString currentReportName() const { return ws.finame.isEmpty() ? reportName() : ws.finame; }

    QString ExcelFileName;
};

} // namespace jaje
