/*
 * Makes the controls that work screens share and ties them to the fields of the Workstation. The
 * open screen's name, the report name, the preview choice and the firm's title live in ws, so what
 * one screen sets there is what the next one finds. The layout box and the export ask for the
 * report name and the rows at the moment of use, not when the control is made.
 */
#include "frame/work_screen.h"

#include "frame/approval_dialog.h"
#include "frame/excel_export.h"
#include "frame/reports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace jaje {

WorkScreen::WorkScreen(Workstation &workstation, const QString &name, const QString &title, QWidget *parent,
                       TitleButtons buttons)
    : Screen(workstation, name, title, buttons, parent)
{
    setModal(true);
    fillFrom({ws.vleft, ws.vtop});
}

void WorkScreen::setVisible(bool visible)
{
    // Set before Screen::setVisible, which runs the first query on the first showing, so that the
    // query already finds this screen's name. Hiding leaves the name empty.
    ws.form_name = visible ? objectName() : QString();
    Screen::setVisible(visible);
}

QComboBox *WorkScreen::companySelector(OnLeaving leaving)
{
    auto *selector = new QComboBox(this);
    selector->setObjectName("회사명1");
    selector->setEditable(true);
    selector->setInsertPolicy(QComboBox::NoInsert);
    selector->addItem(ws.comp1);
    const auto fixCompany = [this] { ws.tform7 = Globals::firmTitle; };
    // The title is needed even if the user never touches the selector, so it is set at once as
    // well as after each choice.
    fixCompany();
    // There is one company, so whatever is typed or picked means that one.
    const Action chosen = [this, selector, fixCompany] {
        // Setting the text does not emit activated, so this handler does not call itself.
        selector->setCurrentText(ws.comp1);
        fixCompany();
        작업하기();
    };
    on(selector, &QComboBox::activated, chosen);
    if (leaving == OnLeaving::Chooses)
        onLeave(selector, chosen);
    else
        onLeave(selector, [this, selector] { selector->setCurrentText(ws.comp1); });
    // Enter goes on to the next box, as elsewhere, rather than to the box's completion.
    onKey(selector, Qt::Key_Return, [this] { focusNextPrevChild(true); });
    return selector;
}

QWidget *WorkScreen::operatorStrip()
{
    auto *strip = new QWidget(this);
    auto *banner = new QLabel;
    form::Row{"운용자 :", ws.cLogNumber, ws.cLogUser, banner}.attachTo(strip);
    strip->layout()->setContentsMargins({});
    banner->setText(ws.nowdate);
    banner->setIndent(12);
    // Names are shown literally, even where they contain something that looks like markup. The
    // loop follows attachTo because it finds only labels that are already children of the strip.
    for (QLabel *label : strip->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    return strip;
}

QCheckBox *WorkScreen::previewBox(const QString &name, const QString &caption)
{
    // The box starts ticked before its signal is connected, so nothing would report that first
    // state. Setting it here keeps ws in step, and also discards the choice an earlier screen
    // left.
    ws.미리보기 = 1;
    m_preview = checkBox(name, caption, true);
    connect(m_preview, &QCheckBox::toggled, this, [this](bool ticked) { ws.미리보기 = ticked ? 1 : 0; });
    return m_preview;
}

bool WorkScreen::previewChosen() const
{
    return m_preview ? m_preview->isChecked() : ws.미리보기 == 1;
}

PrintRequest WorkScreen::printOf(const QString &reportName, const Table &rows, const Record &variables) const
{
    return {.reportName = reportName, .rows = rows, .variables = variables, .preview = previewChosen()};
}

QCheckBox *WorkScreen::layoutBox(const QString &name, bool ofThisScreen)
{
    return checkBox(name, "인쇄위치조정", false, [this, ofThisScreen] {
        // currentReportName prefers a finame that is already set. If another screen left "A" there
        // and reportName() gives "B", the editor opens A without this step and B with it.
        if (ofThisScreen)
            ws.finame = reportName();
        editReportLayout(ws, printOf(currentReportName(), currentRows(), reportVariables()), this);
    });
}

QPushButton *WorkScreen::approvalButton(const QString &name, int key, const QString &caption)
{
    const Action editBoxes = [this] {
        // The name stays current after the dialog closes, so a later export or layout edit uses it
        // too.
        ws.finame = reportName();
        결재난대화상자(ws, this, {{"finame", reportName()}}).exec();
    };
    return button(name, caption, editBoxes, key);
}

QPushButton *WorkScreen::exportButton(const QString &name, int key)
{
    // An export only reads the books, so a user who may only look may make one.
    const Action write = markedWriting<"작업화면", "엑셀">(
        [this] { ExcelFileName = make_excel(ws, objectName(), currentReportName(), currentRows()); });
    QPushButton *control = button(name, "엑셀", write, key);
    // ExcelFileName belongs to this screen object and is empty until its first export. If
    // make_excel throws, the assignment does not happen and the name of the previous workbook
    // remains.
    onRightClick(control, [this] { openLastExport(); });
    return control;
}

QPushButton *WorkScreen::printButton(const QString &name, const QString &caption, const Action &action,
                                     int key)
{
    QPushButton *control = button(name, caption, action, key);
    control->setProperty(printsProperty, true);
    return control;
}

void WorkScreen::openLastExport()
{
    엑셀파일열기(ws, ExcelFileName);
}

} // namespace jaje
