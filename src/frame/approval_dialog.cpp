/*
 * Builds a modal form over one report's row of SEO, with a text box for each column that can be
 * edited. start() fills the boxes, leaving a modified one writes just its column, and the finish
 * button reloads the approval variables from the stored row. What has been stored on leaving a box
 * is not taken back by the cancel button.
 */
#include "frame/approval_dialog.h"

#include "frame/approval.h"
#include "frame/reports.h"
#include "platform/ui/focus_rules.h"

#include <QLabel>
#include <QPushButton>

namespace jaje {

결재난대화상자::결재난대화상자(Workstation &workstation, QWidget *parent, const Record &opening)
    : 결재난대화상자(workstation, "결재난대화상자", "결재칸 및 양식번호 수정", TitleButtons::Close,
                     FormNumber::Shown, parent, opening)
{
}

결재난대화상자::결재난대화상자(Workstation &workstation, const QString &name, const QString &title,
                               TitleButtons buttons, FormNumber formNumber, QWidget *parent,
                               const Record &opening)
    : Screen(workstation, name, title, buttons, parent),
      m_reportName(opening.valueOr(u"finame", workstation.finame).text())
{
    using namespace form;
    setModal(true);
    std::vector<std::vector<Labelled>> lines;
    // All the titles can be edited whatever the count is, and those beyond it stay stored for a
    // higher one.
    for (int box = 1; box <= mostApprovalBoxes; ++box)
        lines.push_back({{QString("결재<%1 >").arg(box), columnBox("man" + QString::number(box))}});
    lines.push_back({{"결재 칸수", columnBox("no1")}});
    if (formNumber == FormNumber::Shown)
        lines.push_back({{"양식번호 ", columnBox("seono")}});
    const Action finish = [this] {
        gul(ws, m_reportName);
        accept();
    };
    setContent(Column{Group("", Fields(lines)),
                      Row{space, button("완료", "완 료", finish), closeButton("취소", "취  소")}});
}

void 결재난대화상자::start()
{
    const Record row = approvalRow(ws, m_reportName);
    // Each box carries the name of its column as its object name, which is how a stored value
    // finds its box.
    for (TextBox *box : m_boxes) {
        const Value &stored = row[box->objectName()];
        box->setValue(box->objectName() == "no1" ? QString::number(stored.integer()) : stored.text());
    }
    m_boxes.front()->setFocus(); // not the button, which Enter would press at once
}

QWidget *결재난대화상자::columnBox(const QString &column)
{
    const bool isCount = column == "no1";
    // Two digits can be typed, so a 12 gets as far as storeApproval and is refused there. An
    // emptied count is read as 0, which is a valid count.
    auto *box = new TextBox(column, {.columns = 24, .maxLength = isCount ? 2 : 0, .digitsOnly = isCount});
    m_boxes.push_back(box);
    whenLeft(box, [this, box, column, isCount] {
        // An untouched box must not undo what another workstation has stored meanwhile.
        return !box->isModified() || ws.attempt(writing<"결재난대화상자", "칸 입력">([&] {
            storeApproval(ws, m_reportName,
                          {{column, isCount ? Value(box->text().toInt()) : Value(box->text())}});
            // Not reached when storeApproval throws: the box then stays modified and is tried
            // again when it is next left.
            box->setModified(false);
        }));
    });
    return box;
}

결재난대화상자0::결재난대화상자0(Workstation &workstation, QWidget *parent, const Record &opening)
    : 결재난대화상자(workstation, "결재난대화상자0", "결재", TitleButtons::None, FormNumber::Hidden, parent,
                     opening)
{
    onRightClick(this, [this] { editReportLayout(ws, {.reportName = m_reportName}, this); });
}

void 결재난대화상자0::start()
{
    // Loaded before any edit, so the variables belong to this report even if the dialog is
    // cancelled.
    gul(ws, m_reportName);
    결재난대화상자::start();
}

} // namespace jaje
