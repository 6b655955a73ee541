/*
 * Shows the user accounts in a modal window, where a chosen row fills the boxes. Registering,
 * changing and deleting act on the ID in its box, not on the marked row, so an ID typed over the
 * chosen one counts. After a successful write the list is read again and a row chosen, which fills
 * the boxes from the stored account.
 */
#include "startup/accounts_screen.h"

#include <QEvent>
#include <QPushButton>

namespace jaje {

nstaff::nstaff(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "nstaff", "사용자 관리", TitleButtons::All, parent),
      m_list(new Grid("v_staff", {{"사원코드", "사원코드"}, {"이  름", "담당직원명"}, {"등급", "level"}})),
      m_id(new TextBox("사원코드", {.maxLength = 10})),
      m_name(new TextBox("사용자명", {.maxLength = 20, .script = Script::Korean})),
      m_level(new TextBox("등급", {.maxLength = 3})), m_password(new TextBox("비밀번호", {.maxLength = 10}))
{
    using namespace form;
    setWindowTitle("사용자관리");
    setModal(true);
    placeAt({ws.vleft, ws.vtop});
    m_password->conceal(u'*');
    m_list->setHighlight({153, 255, 255});
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setMinimumHeight(300);
    on(m_list, &Grid::chosen, [this] { showChosen(); });
    setContent(Column{stretched(m_list),
                      Group("", Column{Fields{{{"사원코드", m_id}, {"사용자명", m_name}},
                                              {{"등급", m_level}, {"비밀번호", m_password}}},
                                       "등급 : 관리자=A, 등록/수정=B, 조회=C      "}),
                      Row{space, button("등록", "등록", writing<"nstaff", "등록">([this] { add(); })),
                          button("수정", "수정", writing<"nstaff", "수정">([this] { change(); })),
                          button("삭제", "삭제", writing<"nstaff", "삭제">([this] { remove(); })),
                          closeButton("닫기", "닫기")}});
}

void nstaff::start()
{
    ws.finame = "nstaff";
    reread({});
}

void nstaff::changeEvent(QEvent *event)
{
    // Whichever screen was active last names the report.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ws.finame = "nstaff";
    Screen::changeEvent(event);
}

Account nstaff::typed() const
{
    // Only the first character of the level is kept, so "A1" is stored as "A".
    return {m_id->trimmed(), m_name->trimmed(), m_level->trimmed().left(1), m_password->trimmed()};
}

bool nstaff::confirmChange()
{
    return confirm(m_id->trimmed() + "를 수정 합니까?", "수정 확인");
}

void nstaff::showChosen()
{
    // The list carries no passwords, so the box cannot show one. Left empty, it tells
    // replaceAccount to keep the old password; a leftover from another account would be stored for
    // this one.
    m_password->clear();
    if (const auto row = m_list->current()) {
        m_id->setValue((*row)["사원코드"].text());
        m_name->setValue((*row)["담당직원명"].text());
        m_level->setValue((*row)["level"].text());
    }
}

void nstaff::reread(const QString &id)
{
    m_list->setRows(readAccounts(ws));
    m_list->setCurrentRow(m_list->rows().find(col("사원코드") == id).value_or(0));
    m_list->choose();
}

void nstaff::add()
{
    // The list is read again only if the attempt succeeds; after a failure the boxes keep what was
    // typed.
    if (ws.attempt("사용자 등록 실패", [this] { registerAccount(ws, m_list->rows(), typed()); }))
        reread(m_id->trimmed());
}

void nstaff::change()
{
    if (confirmChange() && ws.attempt("사용자 등록 실패", [this] { replaceAccount(ws, typed()); }))
        reread(m_id->trimmed());
}

void nstaff::remove()
{
    if (!confirmChange())
        return;
    deleteAccount(ws, m_id->trimmed());
    // The deleted ID is gone, so no ID is passed and the first row is chosen.
    reread({});
}

} // namespace jaje
