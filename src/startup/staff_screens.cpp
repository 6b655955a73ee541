/*
 * Two screens over the local staff table, both built on a PasswordGroup that must be told which
 * names it can offer. The larger one edits the table in a grid beside that group, and the modal
 * one holds the group alone. Each start() reads the rows and passes them on with the row to
 * select. Grid and user box are matched by row number alone, so the names have to be offered again
 * whenever the rows change.
 */
#include "startup/staff_screens.h"

#include "startup/staff_passwords.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace jaje {

사원암호::사원암호(Workstation &workstation, QWidget *parent)
    : WorkScreen(workstation, "사원암호", "암호및사원코드관리", parent),
      m_list(new LocalGrid(
          ws, local::staff,
          {{.caption = "사원코드", .source = "사원코드", .typed = true},
           {.caption = "사원성명", .source = "담당직원명", .typed = true},
           {.caption = "Level", .source = "level", .typed = true}},
          [this](Action typed) { return writing<"사원암호", "칸 입력">(std::move(typed)); }, staffEntry)),
      m_passwords(new PasswordGroup(ws))
{
    using namespace form;
    setWindowTitle("사원암호관리");
    on(m_list, &Grid::chosen, [this] { offerNames(); });
    on(m_list->model(), &QAbstractItemModel::dataChanged, [this] { offerNames(); });
    // activated comes only from the user's own choice, not from a selection set by code, so the
    // box and the list do not drive each other in a circle.
    on(m_passwords->users(), &QComboBox::activated,
       [this] { m_list->setCurrentRow(m_passwords->users()->currentIndex()); });
    QPushButton *add = button("추가", "추가", writing<"사원암호", "추가">([this] { m_list->addRow(); }));
    QPushButton *remove = button("삭제", "삭제", writing<"사원암호", "삭제">([this] {
                                     if (confirm("선택한 사원코드를 삭제합니까?", "삭제", Answer::No))
                                         m_list->deleteRow();
                                     // dataChanged reports edited cells, not removed rows, so the
                                     // names are offered again here. This also runs after No, when
                                     // the rows are as before.
                                     offerNames();
                                 }));
    QPushButton *quit = closeButton("종료", "종료");
    add->setToolTip("사원코드등록");
    remove->setToolTip("분류삭제");
    quit->setToolTip("종료(이전화면으로 돌아가기)");
    setContent(Column{heading("암호및 사원코드 관리"),
                      stretched(Row{stretched(Column{stretched(m_list), Row{space, add, remove, quit}}),
                                    Column{m_passwords, space}})});
}

void 사원암호::start()
{
    m_list->load();
    offerNames();
}

void 사원암호::offerNames()
{
    // The row is -1 while the list has no current cell.
    m_passwords->offer(m_list->rows(), m_list->currentIndex().row());
}

passch::passch(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "passch", {}, TitleButtons::None, parent), m_passwords(new PasswordGroup(ws))
{
    setModal(true);
    setContent(form::Column{m_passwords});
}

void passch::start()
{
    // There is no grid here to hold the rows, so they are read straight from the table, and the
    // first is preselected.
    m_passwords->offer(localTable(ws, local::staff).read(), 0);
    m_passwords->users()->setFocus(); // the user is chosen before the old password is typed
}

} // namespace jaje
