/*
 * Tests the staff list and its password boxes, plus a small dialog that closes by its button
 * alone. The screen works on a local table, so the fixture writes its rows first and opens the
 * screen afterwards. Leaving a box is what triggers the checks: the old password unlocks the new
 * boxes, and the confirmation is compared before the change button is used.
 */
#include "platform/secrets/password_hash.h"
#include "startup/staff_passwords.h"
#include "startup/staff_screens.h"
#include "support/clerk.h"
#include "support/office.h"
#include "workstation/local_tables.h"

#include <QApplication>

namespace jaje {

TEST(StaffScreen, GivesANewMemberAPassword)
{
    Office office;
    사원암호 screen(office.ws, nullptr);
    clerk::open(screen);
    clerk::click(screen, "추가");
    auto &list = clerk::find<QTableView>(screen, "grid1");
    // The code is typed as bare digits and the list shows it grouped: 1234567 becomes 12-345-67.
    list.model()->setData(list.currentIndex().siblingAtColumn(0), "1234567");
    list.model()->setData(list.currentIndex().siblingAtColumn(1), "가나");
    EXPECT_EQ(clerk::shownRows(list).last(), "12-345-67|가나|");

    // A new member has no password yet, so the empty old password is the right one and opens the
    // other boxes.
    clerk::fill(screen, "기존암호", "");
    for (int box = 0; box < 2; ++box) {
        // Return moves on like Tab: first from the old password to the new one, then to its
        // confirmation.
        clerk::press(Qt::Key_Return);
        clerk::type("abc");
    }
    clerk::click(screen, "암호변경");
    EXPECT_TRUE(isStaffPassword(office.ws, "가나", "abc"));
    EXPECT_FALSE(isStaffPassword(office.ws, "가나", ""));
}

} // namespace jaje

namespace jaje {

class StaffPasswords : public testing::Test
{
protected:
    StaffPasswords()
    {
        // 가나다 stands before 가나 on purpose: a search by the beginning of the name would find the
        // wrong member first. The third row has no password at all.
        localTable(office.ws, local::staff).change([](DbaseTable &staff) {
            staff.append(
                {{"사원코드", "11-111-11"}, {"담당직원명", "가나다"}, {"password", hashPassword("x")}});
            staff.append(
                {{"사원코드", "22-222-22"}, {"담당직원명", "가나"}, {"password", hashPassword("y")}});
            staff.append({{"사원코드", "33-333-33"}, {"담당직원명", "다라"}});
        });
        clerk::open(screen);
    }

    bool isOpen(const char *box) { return clerk::find<QWidget>(screen, box).isEnabled(); }
    QString focused() const { return QApplication::focusWidget()->objectName(); }
    int currentRow() { return clerk::find<QTableView>(screen, "grid1").currentIndex().row(); }

    Office office;
    사원암호 screen{office.ws, nullptr};
};

TEST_F(StaffPasswords, AreCheckedForTheWholeNameAndConfirmed)
{
    clerk::find<QWidget>(screen, "사용자선택").setFocus();
    clerk::press(Qt::Key_Down);
    EXPECT_EQ(currentRow(), 1);
    clerk::press(Qt::Key_Tab);
    clerk::type("x"); // the password of 가나다
    // Leaving the box checks the password. The wrong one is cleared and the focus returns, so the
    // next text can be typed without moving.
    clerk::press(Qt::Key_Tab);
    EXPECT_EQ(office.messages.take(), QStringList{"사용자 ID 에 따른 암호가 틀립니다. 다시 시도해 주세요"});
    EXPECT_EQ(focused(), "기존암호");
    EXPECT_EQ(clerk::textOf(screen, "기존암호"), "");
    EXPECT_FALSE(isOpen("신규암호"));

    clerk::type("y");
    clerk::press(Qt::Key_Tab);
    EXPECT_TRUE(isOpen("신규암호") && isOpen("암호확인") && isOpen("암호변경"));
    EXPECT_EQ(focused(), "신규암호");
    clerk::type("1234567");
    // The box takes six characters, so the seventh is dropped and 12345 below does not match.
    EXPECT_EQ(clerk::textOf(screen, "신규암호"), "123456");
    clerk::press(Qt::Key_Tab);
    clerk::type("12345");
    clerk::press(Qt::Key_Tab);
    EXPECT_EQ(office.messages.take(), QStringList{"암호가 일치 하지 않습니다. 다시입력 바람니다."});
    EXPECT_EQ(focused(), "신규암호");
    EXPECT_EQ(clerk::textOf(screen, "암호확인"), "");

    clerk::type("새암호");
    clerk::press(Qt::Key_Tab);
    clerk::type("새암호");
    clerk::click(screen, "암호변경");
    EXPECT_EQ(office.messages.take(), QStringList{"  암호가 변경되었습니다.   "});
    EXPECT_TRUE(isStaffPassword(office.ws, "가나", "새암호"));
    // Blanks around the name are ignored, and the change for 가나 left the password of 가나다 alone.
    EXPECT_TRUE(isStaffPassword(office.ws, " 가나다 ", "x"));

    clerk::fill(screen, "기존암호", "y"); // no longer right
    clerk::press(Qt::Key_Tab);
    EXPECT_FALSE(isOpen("신규암호") || isOpen("암호변경"));
}

TEST_F(StaffPasswords, ADeletedRowGivesWayToTheNextOrTheLast)
{
    clerk::find<QTableView>(screen, "grid1").setFocus();
    clerk::press(Qt::Key_Down);
    clerk::click(screen, "삭제");
    EXPECT_EQ(office.messages.take(), QStringList{"선택한 사원코드를 삭제합니까?"});
    EXPECT_EQ(clerk::shownRows(clerk::find<QTableView>(screen, "grid1")),
              (QStringList{"11-111-11|가나다|", "33-333-33|다라|"}));
    // The row after the deleted one has moved up to number 1. When that one is deleted too,
    // nothing follows it and the selection falls back to row 0.
    EXPECT_EQ(currentRow(), 1);
    // Serves for one question only; the click after it deletes again.
    office.messages.answers = {Answer::No};
    clerk::click(screen, "삭제");
    EXPECT_EQ(currentRow(), 1);
    clerk::click(screen, "삭제");
    EXPECT_EQ(currentRow(), 0);
    // Read from the table itself, so the deletions were stored and not just taken off the list.
    EXPECT_EQ(localTable(office.ws, local::staff).read().rowCount(), 1);
}

} // namespace jaje

namespace jaje {

TEST(Passch, ClosesOnlyThroughItsButton)
{
    Office office;
    passch dialog(office.ws, nullptr);
    clerk::open(dialog);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "사용자선택");
    clerk::press(Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    clerk::click(dialog, "종  료");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(office.messages.take(), QStringList{" 암호변경을 종료합니다.   "});
}

} // namespace jaje
