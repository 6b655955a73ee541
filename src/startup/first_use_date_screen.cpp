/*
 * Shows the workstation's first-use date and, when the button is pressed, validates it, asks for
 * confirmation and writes it to the table; ws.ssday itself keeps its old value.
 */
#include "startup/first_use_date_screen.h"

#include "platform/ui/date_box.h"
#include "workstation/data_access.h"

#include <QLabel>
#include <QPushButton>

namespace jaje {

fday::fday(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "fday", "최초사용일등록", TitleButtons::None, parent),
      m_sday(new DateBox("sday", [&workstation] { return workstation.clock(); }))
{
    using namespace form;
    m_sday->setValue(ws.ssday);
    setContent(
        Column{heading("최초사용일등록"), Group("", Fields{{{"최초사용일자", m_sday}}}),
               Row{space, button("일자변경", "일자변경", writing<"fday", "일자변경">([this] { 일자변경(); })),
                   closeButton("종료", "종  료")}});
    m_sday->setFocus();
}

void fday::일자변경()
{
    const QDate day = m_sday->value();
    // Thrown before the question, so an invalid date never reaches the statement.
    if (!day.isValid())
        throw Refusal("최초사용일자를 입력하세요.", "확인");
    // The statement has no WHERE clause, so the new day goes into every row of fday.
    if (confirm("최초사용일자를 변경 합니까?", "삭제모드"))
        runStatement(ws, "fday", Sql("UPDATE fday SET sday = ?", {Value(day)}));
}

} // namespace jaje
