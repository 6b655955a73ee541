#include "platform/ui/window.h"
#include "startup/screens.h"
#include "support/clerk.h"
#include "support/office.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace jaje {
namespace {

// Opens the screen as the menu does and closes it again, however it takes the keyboard.
void openAndClose(const Catalogue &screens, const QString &name)
{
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
    statementFaults().failNth(1);
    openAndClose(allScreens(*ws), name);
    const bool hasAsked = statementFaults().hasFailed();
    statementFaults().failNth(0);
    office.messages.shown.clear();
    return hasAsked;
}

// Ends the server's side of each of the workstation's connections, as a stopped server would.
void cutOff(Office &office, Workstation &ws)
{
    for (const Database database : allDatabases) {
        const Table pid =
            ws.connection(database).read(Sql("SELECT pg_backend_pid()"), {{"pid", Kind::Number}});
        office.ws.nhnd().read(Sql("SELECT pg_terminate_backend(?)", {pid.at(0, 0)}), {{"ended"}});
    }
}

TEST(ServerLost, EveryScreenThatAsksItSaysSoAndNothingCrashes)
{
    Office office(Engine::PostgreSql);
    const auto ws = office.startWorkstation();
    const Catalogue screens = allScreens(*ws);
    cutOff(office, *ws);
    int asking = 0;
    for (const QString &name : screens.names()) {
        SCOPED_TRACE(name.toStdString());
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

} // namespace
} // namespace jaje
