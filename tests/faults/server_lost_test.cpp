/*
 * Cuts a PostgreSQL server's connections under a running workstation and checks what the clerk is
 * told and what the books hold. The first test opens each screen on connections already ended; the
 * parameterised one works each writing action twice from the same books, once undisturbed and once
 * with the cut made at desk.begin(), and compares snapshots. The backends' numbers have to be read
 * before the cut, as an ended connection can no longer give its own.
 */
#include "platform/ui/window.h"
#include "snapshot.h"
#include "startup/screens.h"
#include "support/clerk.h"
#include "support/office.h"
#include "writing_actions.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace jaje {
namespace {

// Opens the screen as the menu does and closes it again, however it takes the keyboard.
void openAndClose(const Catalogue &screens, const QString &name)
{
    // A modal screen holds up open() until it closes, so the steps that close it are set up
    // beforehand; hide() ends it where Escape is not taken.
    if (screens.isModal(name)) {
        clerk::inNextWindow([](QWidget &window) {
            clerk::press(Qt::Key_Escape);
            window.hide();
        });
    }
    screens.open(name, nullptr);
    closeAllWindows();
    QApplication::processEvents();
}

// Whether the screen sends anything to the server while it opens.
bool asksTheServer(Office &office, const QString &name)
{
    const auto ws = office.startWorkstation();
    // Makes the first statement fail, so a failure having happened means that at least one was
    // sent; it is read before the count is set back to 0.
    statementFaults().failNth(1);
    openAndClose(allScreens(*ws), name);
    const bool hasAsked = statementFaults().hasFailed();
    statementFaults().failNth(0);
    office.messages.shown.clear();
    return hasAsked;
}

// The server's side of each of the workstation's connections.
std::vector<Value> backendsOf(Workstation &ws)
{
    std::vector<Value> backends;
    for (const Database database : allDatabases)
        backends.push_back(
            ws.connection(database).read(Sql("SELECT pg_backend_pid()"), {{"pid", Kind::Number}}).at(0, 0));
    return backends;
}

// Ends them, as a stopped server would; those that have ended already stay so.
void cutOff(Office &office, const std::vector<Value> &backends)
{
    for (const Value &backend : backends)
        office.ws.nhnd().read(Sql("SELECT pg_terminate_backend(?)", {backend}), {{"ended"}});
}

TEST(ServerLost, EveryScreenThatAsksItSaysSoAndNothingCrashes)
{
    Office office(Engine::PostgreSql);
    const auto ws = office.startWorkstation();
    const Catalogue screens = allScreens(*ws);
    cutOff(office, backendsOf(*ws));
    int asking = 0;
    for (const QString &name : screens.names()) {
        SCOPED_TRACE(name.toStdString());
        // The probe runs on a workstation of its own and empties the messages, so those taken
        // below come from the cut-off one.
        const bool asks = asksTheServer(office, name);
        openAndClose(screens, name);
        const QStringList said = office.messages.take();
        if (!asks)
            continue;
        ++asking;
        EXPECT_THAT(said.join(u'\n').toStdString(), testing::HasSubstr("connection"))
            << said.join(" / ").toStdString();
    }
    EXPECT_GT(asking, 5);
}

// The server goes away as the action begins.
class ServerLostMidWork : public testing::TestWithParam<int>
{
protected:
    const WritingAction &action = writingActions()[GetParam()];
    Office office{Engine::PostgreSql};
};

TEST_P(ServerLostMidWork, LeavesTheBooksAsBeforeOrAfterAndSaysSo)
{
    action.prepare(office);
    const Snapshot before = Snapshot::of(office);
    office.messages.shown.clear();
    const auto clean = office.startWorkstation();
    Desk worked{*clean, office.printing, [] {}};
    action.work(worked);
    const QStringList saidWhenDone = office.messages.take();
    const Snapshot after = Snapshot::of(office);
    // The second run has to begin from the same books as the first, or comparing it with after
    // would mean nothing.
    before.restoreIn(office);

    const auto ws = office.startWorkstation();
    const std::vector<Value> backends = backendsOf(*ws);
    Desk desk{*ws, office.printing, [&] { cutOff(office, backends); }};
    action.work(desk);
    const QStringList said = office.messages.take();
    const Snapshot left = Snapshot::of(office);
    // Local tables and files are written without the server.
    const bool isAsAfter = differences(after, left).isEmpty();
    EXPECT_TRUE(isAsAfter || differences(before, left).isEmpty());
    if (!isAsAfter) {
        // A message counts as an error when the undisturbed run did not show it.
        const auto isError = [&](const QString &text) { return !saidWhenDone.contains(text); };
        EXPECT_TRUE(std::ranges::any_of(said, isError)) << said.join(" / ").toStdString();
        for (const QString &success : action.successes)
            EXPECT_FALSE(said.contains(success)) << success.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(On, ServerLostMidWork, testing::ValuesIn(everyAction()),
                         [](const auto &info) { return std::string(writingActions()[info.param].name); });

} // namespace
} // namespace jaje
