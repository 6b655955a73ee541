/*
 * Checks the customer search on the statement screen: part of a code or a name and Enter open a
 * list, and the row current when the list closes fills the customer boxes. The lists by code and
 * by name differ in the keys that close them and in what happens to the site boxes. What to do in
 * the list is set before the Enter that opens it.
 */
#include "sales/statement_screen.h"
#include "support/clerk.h"
#include "support/office.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;

TEST(StatementLookups, EnterClosesTheListByNameButNotTheListByCode)
{
    // Declared before the screen and so destroyed after it, since the screen works on this
    // office's workstation.
    Office office;
    office.store("pdrt110", {{{"d11_code", "100001"}, {"d11_cname", "한빛건설"}},
                             {{"d11_code", "100002"}, {"d11_cname", "대림건설"}},
                             {{"d11_code", "100003"}, {"d11_cname", "경산산업"}}});
    명세서 screen(office.ws, nullptr);
    open(screen);

    // All three codes begin with this text, so the list holds all three customers.
    fill(screen, "거래처코드", "1000");
    inNextWindow([](QWidget &list) {
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        EXPECT_TRUE(list.isVisible()) << "Enter is no key of this list";
        // The list opens on 100001; the first Down went to 100002 and this one goes to 100003.
        // Escape then closes the list and takes that row.
        press(Qt::Key_Down);
        press(Qt::Key_Escape);
    });
    press(Qt::Key_Return);
    EXPECT_EQ(textOf(screen, "거래처코드"), "100003");
    EXPECT_EQ(textOf(screen, "거래처명1"), "경산산업");

    // Matches inside the name: 한빛건설 and 대림건설 are listed, and one Down reaches the second.
    fill(screen, "거래처명1", "건설");
    inNextWindow([](QWidget &) {
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    press(Qt::Key_Return);
    EXPECT_EQ(textOf(screen, "거래처코드"), "100002");
    EXPECT_THAT(office.messages.take(), ElementsAre());
}

// The site boxes stay when a customer is taken by code and go when it is taken by name; a code is found as
// typed, letter case counting, whatever the engine's own match makes of it.
TEST(StatementLookups, ACustomerByCodeKeepsTheSiteAndItsLetterCase)
{
    Office office;
    office.store("pdrt110", {{{"d11_code", "A00001"}, {"d11_cname", "기타상사"}},
                             {{"d11_code", "100001"}, {"d11_cname", "한빛건설"}}});
    명세서 screen(office.ws, nullptr);
    open(screen);
    fill(screen, "현장코드", "0002");
    fill(screen, "현장명1", "동촌현장");

    // The stored code begins with a capital A, so the small letter finds nothing and no list
    // opens.
    fill(screen, "거래처코드", "a0");
    press(Qt::Key_Return);
    EXPECT_THAT(office.messages.take(), ElementsAre("찾는 거래처가 없습니다: a0"));

    fill(screen, "거래처코드", "A0");
    // Closing at once takes the first row, here the sole match.
    inNextWindow([](QWidget &) { press(Qt::Key_Escape); });
    press(Qt::Key_Return);
    EXPECT_EQ(textOf(screen, "거래처코드"), "A00001");
    EXPECT_EQ(textOf(screen, "거래처명1"), "기타상사");
    EXPECT_EQ(textOf(screen, "현장코드"), "0002");
    EXPECT_EQ(textOf(screen, "현장명1"), "동촌현장");

    fill(screen, "거래처명1", "한빛");
    inNextWindow([](QWidget &) { press(Qt::Key_Return); });
    press(Qt::Key_Return);
    EXPECT_EQ(textOf(screen, "거래처코드"), "100001");
    EXPECT_EQ(textOf(screen, "현장코드"), "");
    EXPECT_EQ(textOf(screen, "현장명1"), "");
    EXPECT_THAT(office.messages.take(), ElementsAre());
}

} // namespace
} // namespace jaje
