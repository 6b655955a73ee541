#include "startup/accounts_screen.h"
#include "startup/login.h"
#include "support/clerk.h"
#include "support/office.h"

namespace jaje {
namespace {

// From the list: types over the four boxes, then presses the button so many places after the first.
void enter(const QStringList &boxes, int button)
{
    for (const QString &text : boxes) {
        clerk::press(Qt::Key_Tab);
        clerk::type(text);
    }
    for (int place = 0; place <= button; ++place)
        clerk::press(Qt::Key_Tab);
    clerk::press(Qt::Key_Return);
}

using Accounts = testing::TestWithParam<Engine>;

TEST_P(Accounts, AreKeptByKeyboardAlone)
{
    Office office(GetParam());
    const auto other = office.startWorkstation();
    nstaff screen(office.ws, nullptr);
    clerk::open(screen);
    enter({"kim01", "김", "B", "pw"}, 0);
    EXPECT_TRUE(checkLogin(*other, "kim01", "pw"));
    enter({"kim01", "김", "a", ""}, 1);
    EXPECT_TRUE(checkLogin(*other, "kim01", "pw"));
    EXPECT_EQ(other->cLevel, "A");

    const Table listed = readAccounts(office.ws);
    EXPECT_THROW(registerAccount(office.ws, listed, {"kim", "", "B", "x"}), Refusal);
    EXPECT_THROW(registerAccount(office.ws, listed, {"KIM01", "", "B", "x"}), SqlFailure);

    enter({"", "", "", ""}, 2);
    EXPECT_FALSE(checkLogin(*other, "kim01", "pw"));
}

ON_BOTH_ENGINES(Accounts);

} // namespace
} // namespace jaje
