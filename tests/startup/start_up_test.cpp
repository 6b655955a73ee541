/*
 * Runs the program from its first step to its exit code, and tests the login and the settings
 * record on their own. runIn() does not return until the program ends, so whatever presses keys in
 * its windows has to be set up beforehand. Failed steps are recognised by their messages, which
 * the office collects, and by an exit code of 1.
 */
#include "platform/files/files.h"
#include "startup/login.h"
#include "startup/login_screen.h"
#include "startup/start_up.h"
#include "support/clerk.h"
#include "support/office.h"
#include "workstation/start_tables.h"

#include <QApplication>
#include <QTimer>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

int runIn(Office &office)
{
    // A workstation of its own, with the settings loaded again, so files a test has just written
    // into the directory take effect.
    Workstation ws(office.directory(), Settings::load(office.directory()), office.devices());
    return runJaje(ws);
}

void logInAs(const QString &id, const QString &password)
{
    // Expects the focus in the id box. A refused login puts it back there, which lets two attempts
    // follow each other.
    clerk::type(id);
    clerk::press(Qt::Key_Return);
    clerk::type(password);
    clerk::press(Qt::Key_Return);
}

class StartUp : public testing::TestWithParam<Engine>
{
protected:
    Office office{GetParam()};
};
ON_BOTH_ENGINES(StartUp);

TEST_P(StartUp, LeadsThroughTheLoginToTheMainWindowAndOutByTheExitTab)
{
    clerk::inNextWindow([](QWidget &) {
        logInAs("admin", "Q7!Zx;}'k");
        // Blanks around the id and its case do not matter.
        logInAs(" ADMIN ", Office::adminPassword);
    });
    QTimer watcher;
    bool sawMainWindow = false;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            // The main window appears only inside runIn(), so a timer looks for it every 10 ms.
            // The exchange comes last in the condition: it marks the window as seen only once it
            // is visible, and later ticks then send no second Alt+X.
            if (window->objectName() == "Main" && window->isVisible() &&
                !std::exchange(sawMainWindow, true)) {
                clerk::open(*window);
                clerk::press(Qt::Key_X, Qt::AltModifier);
                return;
            }
        }
    });
    watcher.start(10);

    EXPECT_EQ(runIn(office), 0);
    EXPECT_TRUE(sawMainWindow);
    EXPECT_THAT(office.messages.take(), ElementsAre("사용자 번호 또는 암호가 틀렸습니다. Please try again."));
}

TEST_P(StartUp, OnlyAWholeIdWithItsOwnPasswordLogsIn)
{
    office.store("staff", {{{"사원코드", "clear"}, {"password", "secret"}}});
    for (const char *id : {"adm", "admin1", "", "' OR ''='"})
        EXPECT_FALSE(checkLogin(office.ws, id, Office::adminPassword)) << id;
    // The column holds the plain text itself, and giving that same text still does not log in.
    EXPECT_FALSE(checkLogin(office.ws, "clear", "secret"));
    EXPECT_FALSE(checkLogin(office.ws, "admin", ""));
}

TEST_P(StartUp, ALoginThatCannotReadTheAccountsShowsTheErrorAndStaysOpen)
{
    office.ws.nhnd().execute("DROP TABLE staff");
    login screen(office.ws, nullptr);
    clerk::open(screen);
    logInAs("admin", Office::adminPassword);
    EXPECT_EQ(office.messages.shown.at(0).title, "에러 발생");
    EXPECT_TRUE(screen.isVisible()) << "nothing granted";
}

TEST(StartUpSteps, ACancelledLoginEndsTheProgramAndATestInstallationSkipsTheUpdate)
{
    Office office;
    saveFile(office.ws.path("dat/TEST.TXT"), {});
    // The update file is present, yet the cancelled login gives the only message.
    saveFile(office.ws.path("update.dat"), "notes");
    clerk::inNextWindow([](QWidget &) { clerk::press(Qt::Key_Escape); });
    runIn(office);
    EXPECT_THAT(office.messages.take(), ElementsAre("작업권한 확인하세요"));
}

TEST(StartUpSteps, AMissingEmbeddedDatabaseIsAFailedConnection)
{
    Office office;
    const QString file = office.ws.path("db/shipping.sqlite");
    QFile::remove(file);
    EXPECT_EQ(runIn(office), 1);
    EXPECT_THAT(office.messages.take(), ElementsAre("출하 서버에 연결할 수 없습니다."));
    // SQLite by default creates a missing file when it opens one, which would turn a lost database
    // into an empty one.
    EXPECT_FALSE(QFile::exists(file));
}

TEST(StartUpSteps, AnUnreachableServerGivesOnlyTheFirstMessage)
{
    Office office;
    saveFile(office.ws.path("jaje.ini"), "[database]\nengine=postgresql\nhost=127.0.0.1\nport=1\n");
    // The run ends at the first connection that fails, so the second server is never reported.
    EXPECT_EQ(runIn(office), 1);
    EXPECT_THAT(office.messages.take(), ElementsAre("영업 서버에 연결할 수 없습니다."));
}

TEST(StartUpSteps, TheSettingsRecordGivesTheSharedDrive)
{
    Office office;
    const QString file = office.ws.path("config.jaje");
    QFile::remove(file);
    Com_Ini(office.ws);
    EXPECT_THAT(office.messages.take(), ElementsAre(" 환경 화일 열기 실패 "));
    EXPECT_EQ(office.ws.sha_j, "C:");

    // The drive is the letter at offset 36, with its case kept. A blank, a byte that is no letter
    // or a record of only 36 bytes gives H:, and zero bytes before the letter do not end the
    // record.
    const std::pair<QByteArray, const char *> cases[] = {{QByteArray(36, '1') + "k12 ", "k:"},
                                                         {QByteArray(40, ' '), "H:"},
                                                         {QByteArray(36, 'D'), "H:"},
                                                         {QByteArray(4000, '\xff'), "H:"},
                                                         {QByteArray(36, '\0') + "Z", "Z:"}};
    for (const auto &[content, drive] : cases) {
        saveFile(file, content);
        Com_Ini(office.ws);
        EXPECT_EQ(office.ws.sha_j, drive);
    }
    const QByteArray record = QByteArray("C:\\JAJE").leftJustified(36) + "G   ";
    for (qsizetype size = 0; size <= record.size(); ++size) {
        saveFile(file, record.left(size));
        Com_Ini(office.ws);
        // With 36 bytes the last offset is 35, so the letter is missing; the 37th byte brings G.
        EXPECT_EQ(office.ws.sha_j, size > 36 ? "G:" : "H:") << size;
    }
    // Only a missing file is reported; short or odd records fall back to H: without a message.
    EXPECT_THAT(office.messages.take(), ElementsAre());
}

} // namespace
} // namespace jaje
