#pragma once

#include "frame/reports.h"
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
    WorkScreen(Workstation &workstation, const QString &name, const QString &title, QWidget *parent,
               TitleButtons buttons = TitleButtons::All);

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

    enum class OnLeaving { Chooses, KeepsTheText };
    // Leaving it counts as choosing, unless a choice would throw away what the screen holds.
    QComboBox *companySelector(OnLeaving leaving = OnLeaving::Chooses);
    QWidget *operatorStrip();
    QCheckBox *previewBox(const QString &name, const QString &caption);
    // The preview box's choice; a screen without one follows 미리보기 as the last screen left it.
    bool previewChosen() const;
    // A print of this screen's report, previewed as the screen chooses.
    PrintRequest printOf(const QString &reportName, const Table &rows, const Record &variables = {}) const;
    // Each click opens the layout of the report name current then; with ofThisScreen, that of reportName(),
    // which it makes current.
    QCheckBox *layoutBox(const QString &name, bool ofThisScreen = false);
    QPushButton *approvalButton(const QString &name, int key = 0, const QString &caption = "결재");
    QPushButton *exportButton(const QString &name, int key = 0);
    // A button that prints, whatever its caption says.
    QPushButton *printButton(const QString &name, const QString &caption, const Action &action, int key = 0);
    // Opens the workbook that the export button wrote last, if any (엑셀파일열기).
    void openLastExport();

private:
    // The layout box and the export take the report name current when they are used, which any screen
    // may have set since.
    QString currentReportName() const { return ws.finame.isEmpty() ? reportName() : ws.finame; }

    QCheckBox *m_preview = nullptr;
    QString ExcelFileName;
};

} // namespace jaje
