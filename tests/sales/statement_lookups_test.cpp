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
    Office office;
    office.store("pdrt110", {{{"d11_code", "100001"}, {"d11_cname", "한빛건설"}},
                             {{"d11_code", "100002"}, {"d11_cname", "대림건설"}},
                             {{"d11_code", "100003"}, {"d11_cname", "경산산업"}}});
    명세서 screen(office.ws, nullptr);
    open(screen);

    fill(screen, "거래처코드", "1000");
    inNextWindow([](QWidget &list) {
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        EXPECT_TRUE(list.isVisible()) << "Enter is no key of this list";
        press(Qt::Key_Down);
        press(Qt::Key_Escape);
    });
    press(Qt::Key_Return);
    EXPECT_EQ(textOf(screen, "거래처코드"), "100003");
    EXPECT_EQ(textOf(screen, "거래처명1"), "경산산업");

    fill(screen, "거래처명1", "건설");
    inNextWindow([](QWidget &) {
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    press(Qt::Key_Return);
    EXPECT_EQ(textOf(screen, "거래처코드"), "100002");
    EXPECT_THAT(office.messages.take(), ElementsAre());
}

} // namespace
} // namespace jaje
