/*
 * Drives the account screen with keys alone, on both engines, and judges the outcome by logging in
 * from a second workstation of the same office. Input goes through enter(), which counts Tabs and
 * so works only while the focus starts on the list. One test also calls registerAccount()
 * directly, with a list read beforehand, to tell the refusal made from that list from the one the
 * table makes.
 */
#include "startup/accounts_screen.h"
#include "startup/login.h"
#include "support/clerk.h"
#include "support/office.h"

#include <QApplication>

namespace jaje {
namespace {

// From the list: types over the four boxes, then presses the button so many places after the first.
void enter(const QStringList &boxes, int button)
{
    for (const QString &text : boxes) {
        clerk::press(Qt::Key_Tab);
        clerk::type(text);
    }
    // One Tab leaves the last box for the first button, hence the <=: button 2 takes three Tabs.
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
    // The blank password box leaves the stored password as it was, and the level typed as "a"
    // counts as "A" at the login.
    enter({"kim01", "김", "a", ""}, 1);
    EXPECT_TRUE(checkLogin(*other, "kim01", "pw"));
    EXPECT_EQ(other->cLevel, "A");

    const Table listed = readAccounts(office.ws);
    // Both calls leave the name empty, so only the id decides: "kim" begins the listed kim01 and
    // is refused from the list, while KIM01 differs in case, passes that test and fails in the
    // table.
    EXPECT_THROW(registerAccount(office.ws, listed, {"kim", "", "B", "x"}), Refusal);
    EXPECT_THROW(registerAccount(office.ws, listed, {"KIM01", "", "B", "x"}), SqlFailure);

    enter({"", "", "", ""}, 2);
    EXPECT_FALSE(checkLogin(*other, "kim01", "pw"));
}

ON_BOTH_ENGINES(Accounts);

// Over the list of the screen: admin first, then what the tests register.
class AccountScreen : public testing::TestWithParam<Engine>
{
protected:
    AccountScreen() { clerk::open(screen); }

    QStringList listed() { return clerk::shownRows(list()); }
    QTableView &list() { return clerk::find<QTableView>(screen, "v_staff"); }
    // After a refusal the focus stays on the button.
    void enterFromList(const QStringList &boxes, int button)
    {
        list().setFocus();
        QApplication::processEvents();
        enter(boxes, button);
    }

    // The order matters: the workstation and the screen are both made from the office, so it must
    // be built first and destroyed last.
    Office office{GetParam()};
    std::unique_ptr<Workstation> other = office.startWorkstation();
    nstaff screen{office.ws, nullptr};
};

TEST_P(AccountScreen, AnIdInAnotherCaseIsRefusedByTheTable)
{
    enter({"kim01", "김", "B", "pw"}, 0);
    office.messages.take();
    enter({"KIM01", "김", "B", "other"}, 0); // the screen's own test respects case
    enterFromList({"KIM01", "김", "B", "other"}, 1);
    // Three messages: the refused registration, the question before the change, and the refused
    // change, which tries to add KIM01 because no listed id is spelled so.
    ASSERT_EQ(office.messages.shown.size(), 3);
    EXPECT_EQ(office.messages.shown[0].title, "사용자 등록 실패");
    EXPECT_EQ(office.messages.shown[1].text, "KIM01를 수정 합니까?");
    EXPECT_EQ(office.messages.shown[2].title, "사용자 등록 실패");
    EXPECT_EQ(listed(), (QStringList{"admin|관리자|A", "kim01|김|B"}));
    EXPECT_TRUE(checkLogin(*other, "KIM01", "pw"));
    // The login ignores the case of the id but keeps the stored spelling, not the typed one.
    EXPECT_EQ(other->cLogNumber, "kim01");
    EXPECT_FALSE(checkLogin(*other, "KIM01", "other"));
}

TEST_P(AccountScreen, KeepsWhatIsNotTyped)
{
    enter({"kim01", "김", "B", "pw"}, 0);
    enter({"kim", "", "", ""}, 0);
    EXPECT_EQ(office.messages.take(), QStringList{"기존 데이타가 있읍니다!"});
    enterFromList({"kim", "김", "z", ""}, 1); // creates it
    EXPECT_EQ(listed(), (QStringList{"admin|관리자|A", "kim|김|z", "kim01|김|B"}));
    EXPECT_TRUE(checkLogin(*other, "kim", ""));
    EXPECT_NE(other->cLevel, "A");

    // Moving to another row drops the typed password, so it never reaches that account.
    clerk::fill(screen, "비밀번호", "new");
    list().setFocus();
    clerk::press(Qt::Key_Down);
    EXPECT_EQ(clerk::textOf(screen, "사원코드"), "kim01");
    EXPECT_EQ(clerk::textOf(screen, "비밀번호"), "");

    office.messages.take();
    // Even an unlisted id gets the question, worded as for a change. Nothing is deleted, and the
    // selection goes back to the first row.
    enterFromList({"nobody", "", "", ""}, 2);
    EXPECT_EQ(office.messages.take(), QStringList{"nobody를 수정 합니까?"});
    EXPECT_EQ(listed().size(), 3);
    EXPECT_EQ(clerk::textOf(screen, "사원코드"), "admin");
}

ON_BOTH_ENGINES(AccountScreen);

} // namespace
} // namespace jaje
