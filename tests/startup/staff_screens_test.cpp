#include "startup/staff_passwords.h"
#include "startup/staff_screens.h"
#include "support/clerk.h"
#include "support/office.h"

namespace jaje {

TEST(StaffScreen, GivesANewMemberAPassword)
{
    Office office;
    사원암호 screen(office.ws, nullptr);
    clerk::open(screen);
    clerk::click(screen, "추가");
    auto &list = clerk::find<QTableView>(screen, "grid1");
    list.model()->setData(list.currentIndex().siblingAtColumn(0), "1234567");
    list.model()->setData(list.currentIndex().siblingAtColumn(1), "가나");
    EXPECT_EQ(clerk::shownRows(list).last(), "12-345-67|가나|");

    clerk::fill(screen, "기존암호", "");
    for (int box = 0; box < 2; ++box) {
        clerk::press(Qt::Key_Return);
        clerk::type("abc");
    }
    clerk::click(screen, "암호변경");
    EXPECT_TRUE(isStaffPassword(office.ws, "가나", "abc"));
    EXPECT_FALSE(isStaffPassword(office.ws, "가나", ""));
}

} // namespace jaje
