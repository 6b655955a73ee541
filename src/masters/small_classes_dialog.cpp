/*
 * Shows the local small classes in an editable grid, where LocalGrid loads and deletes the rows
 * and classEntry() checks what is typed.
 */
#include "masters/small_classes_dialog.h"

#include <QPushButton>
#include <QRegularExpression>

namespace jaje {
namespace {

QString classEntry(const QString &column, const QString &typed)
{
    // An empty entry and short codes such as "12" pass; "12345" and "1a" are refused. Entries in
    // other columns go through unchanged.
    if (column == "코드3" && !typed.contains(QRegularExpression("^[0-9]{0,4}$")))
        throw Refusal("코드는 숫자 네 자리입니다.", "확인");
    return typed;
}

} // namespace

nkind3::nkind3(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "nkind3", "소분류코드입력", TitleButtons::Close, parent),
      m_list(new LocalGrid(ws, local::kind3,
                           {{"코드3", "코드3", {}, true}, {"소분류코드종류", "소분류명", {}, true}},
                           classEntry))
{
    using namespace form;
    const Action remove = [this] {
        // The row is deleted only after the question is confirmed.
        if (confirm("선택한 코드를 삭제합니까?", "삭제", Answer::No))
            m_list->deleteRow();
    };
    setContent(Column{stretched(m_list), Row{space, button("추가", "추가", [this] { m_list->addRow(); }),
                                             button("삭제", "삭제", remove), closeButton("종료", "종료")}});
}

} // namespace jaje
