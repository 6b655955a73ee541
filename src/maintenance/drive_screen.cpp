/*
 * Lets the user edit the drive table, enter the account of a share and connect the drives. Cells
 * are written in place through the grid, after driveEntry() has checked them, while the account
 * goes through a dialog of its own that writes to the same table. Connecting reads the table
 * afresh and puts the resulting flag and data drive into the Workstation.
 */
#include "maintenance/drive_screen.h"

#include "maintenance/drives.h"

#include <QLabel>
#include <QPushButton>

namespace jaje {
namespace {

QString driveEntry(const QString &column, const QString &typed)
{
    // Only the two checked columns are stored trimmed and in capitals: " z " becomes "Z", and "z:"
    // is refused. The drive may stay empty, 조회 may not. Other columns keep the text as typed.
    const QString text = typed.trimmed().toUpper();
    if (column == "조회" && text != "Y" && text != "N")
        throw Refusal("조회는 Y 또는 N 입니다.", "확인");
    if (column == "drive" && !(text.isEmpty() || (text.size() == 1 && text[0].isLetter())))
        throw Refusal("연결드라이브는 드라이브 문자 하나입니다.", "확인");
    return column == "조회" || column == "drive" ? text : typed;
}

QByteArray driveKey(const Workstation &ws)
{
    return boxKey(ws.keys, ws.settings.driveKeyEntry, Settings::driveKeyVariable);
}

} // namespace

drive::drive(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "drive", "DRIVE 설정", TitleButtons::Close, parent),
      m_list(new LocalGrid(
          ws, local::drive,
          {{.caption = "연결부서", .source = "종류", .typed = true},
           {.caption = "컴퓨터이름", .source = "이름", .typed = true},
           {.caption = "연결드라이브", .source = "drive", .typed = true},
           {.caption = "공유드라이브", .source = "drive1", .typed = true},
           {.caption = "조회", .source = "조회", .typed = true}},
          [this](Action typed) { return writing<"drive", "칸 입력">(std::move(typed)); }, driveEntry))
{
    using namespace form;
    setModal(true);
    m_list->setMinimumWidth(560);
    // Down adds an empty row only from the last row or in an empty grid. The test stands outside
    // writing<>, so merely moving through the rows does not start a write.
    onKey(m_list, Qt::Key_Down, [this] {
        if (!m_list->current() || m_list->current()->index() == m_list->rows().rowCount() - 1)
            writing<"drive", "Down">([this] { m_list->addCopy({}); })();
    });
    onKey(m_list, Qt::Key_Delete, writing<"drive", "Delete">([this] {
              if (m_list->current() && confirm("선택한 드라이브를 삭제합니까?", "삭제", Answer::No))
                  m_list->deleteRow();
          }));
    setContent(Column{stretched(m_list), Row{space, button("계정", "계정 입력", [this] { askAccount(); }),
                                             button("연결", "드라이브 연결", [this] { drive_연결(ws); })}});
}

void drive::start()
{
    m_list->load();
    m_list->setFocus(); // the cells are what one works on here
}

void drive::askAccount()
{
    if (!m_list->current())
        return;
    drive_계정 account(ws, this, m_list->current()->record());
    account.exec();
    // The dialog writes to the table without the grid knowing, so the rows are loaded again, at
    // the same position.
    m_list->load(m_list->current() ? m_list->current()->index() : 0);
}

drive_계정::drive_계정(Workstation &workstation, QWidget *parent, const Record &row)
    : Screen(workstation, "drive_계정", "계정 입력", TitleButtons::Close, parent),
      m_record(int(row[DbaseTable::recordNumber].integer()))
{
    using namespace form;
    setModal(true);
    m_user->setText(row["id"].text().trimmed());
    // The box starts empty even when a password is stored. Saving it empty therefore stores an
    // empty password.
    m_password->conceal(u'*');
    const QString share = "\\\\" + row["이름"].text().trimmed() + u'\\' + row["drive1"].text().trimmed();
    setContent(
        Column{heading(share), Group("", Fields{{{"사용자", m_user}}, {{"암호", m_password}}}),
               Row{space, button("저장", "저  장", writing<"drive_계정", "저  장">([this] { store(); })),
                   closeButton("취소", "취  소")}});
    m_user->setFocus();
}

void drive_계정::store()
{
    // If this throws, the lines below are skipped and the dialog is not accepted.
    storeShareAccount(ws, m_record, m_user->text(), m_password->text(), driveKey(ws));
    m_password->clear();
    accept();
}

void drive_연결(Workstation &ws)
{
    // The present values go in so that they come back unchanged when no row sets them. The key is
    // passed as a function and fetched only for a row that has a password.
    const DriveMapping mapped = DRIVE_연결(
        ws, ws.settings, {ws.조회용, ws.sha_d, {}}, [&ws] { return driveKey(ws); }, ws.mapShare);
    ws.조회용 = mapped.조회용;
    ws.sha_d = mapped.sha_d;
    // Failures take precedence over the notice of success; with neither, nothing is shown.
    if (!mapped.failures.isEmpty())
        ws.messages.show(
            {"연결하지 못한 드라이브가 있습니다.\n" + mapped.failures.join(u'\n'), "확인", Sign::Stop});
    else if (!mapped.mapped.isEmpty())
        ws.messages.notice("드라이브를 연결했습니다: " + mapped.mapped.join(", "), Wait::OneSecond);
}

} // namespace jaje
