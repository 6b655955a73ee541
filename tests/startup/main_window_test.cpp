/*
 * Tests the main window against a catalogue of Probe screens, which note their opening in the
 * shared list opened and close themselves. A test presses a tab key or a button, then looks at
 * that list, the messages the office collected, the button's picture or the page in front. The
 * time comes from the office, so dates and the clock can be checked exactly.
 */
#include "frame/screen.h"
#include "frame/work_screen.h"
#include "platform/files/files.h"
#include "startup/main_window.h"
#include "support/clerk.h"
#include "support/office.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lives outside the fixture because the catalogue makes the probes itself; the fixture's
// constructor empties it, or openings would carry over from test to test.
QStringList opened;

// Stands for any screen: records that it opened, and closes at once.
class Probe : public Screen
{
public:
    Probe(Workstation &ws, QWidget *parent) : Screen(ws, "probe", "probe", TitleButtons::Close, parent) {}

protected:
    void start() override
    {
        opened << ws.form_name;
        // The zero timer puts accept() off until the event loop runs, so the probe has finished
        // opening before it closes.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

class MainWindow : public testing::Test
{
protected:
    MainWindow()
    {
        opened.clear();
        for (const char *name : {"nstaff", "conmix", "품목코드입력", "거래처코드입력", "전표입력1"})
            screens.add<Probe>(name);
        window.closed = [this] { ++closings; };
        clerk::open(window);
    }

    QAbstractButton &buttonOf(const QString &screen, const QString &page)
    {
        return clerk::find<QAbstractButton>(clerk::find<QWidget>(window, page), screen);
    }
    QString shownPage()
    {
        return clerk::find<QStackedWidget>(window, "ribbonPages").currentWidget()->objectName();
    }

    // The window is built from the office's workstation and the catalogue, so they are declared
    // before it and outlive it.
    Office office;
    Catalogue screens{office.ws};
    Main window{office.ws, screens, {}};
    int closings = 0;
};

TEST_F(MainWindow, OpensOnTheFirstTabAndAnAccessKeyActsAsAClick)
{
    EXPECT_EQ(shownPage(), "기초관리");
    const auto &tabs = clerk::find<QTabBar>(window, "ribbonTabs");
    ASSERT_EQ(tabs.count(), 8);
    EXPECT_EQ(tabs.tabText(5), "&S:계산명세");
    EXPECT_EQ(tabs.tabText(6), "&P:생산/품질");
    EXPECT_EQ(tabs.tabText(7), "&X:종료");
    for (const auto &[key, page] : std::vector<std::pair<Qt::Key, QString>>{{Qt::Key_D, "일월보작성"},
                                                                            {Qt::Key_E, "자료분석"},
                                                                            {Qt::Key_J, "기타관리"},
                                                                            {Qt::Key_M, "전표등록"},
                                                                            {Qt::Key_S, "계산명세"},
                                                                            {Qt::Key_P, "생산/품질"}}) {
        clerk::press(key, Qt::AltModifier);
        EXPECT_EQ(shownPage(), page);
    }
    EXPECT_EQ(office.ws.vleft, window.x() + 240);
    EXPECT_EQ(office.ws.vtop, window.y() + 155);
    const auto &panel = clerk::find<QWidget>(window, "sidePanel");
    // The right edge of the side panel is the left edge for work screens: both lie 240 to the
    // right of the window.
    EXPECT_EQ(panel.mapToGlobal(QPoint(panel.width(), 0)).x(), office.ws.vleft)
        << "work screens leave it free";
    EXPECT_THAT(office.messages.take(), IsEmpty()) << "J and S are the tabs', not the shortcuts'";
}

TEST_F(MainWindow, TheExitTabWaitsForTheOpenWorkScreen)
{
    // Open without its modality, so that the window's keys can still be pressed.
    WorkScreen open(office.ws, "품목코드입력", "품목코드입력", nullptr);
    open.setModal(false);
    clerk::open(open);
    // Opening the window again after the work screen brings the keys back to it; otherwise Alt+M
    // and Alt+X would go to the work screen.
    clerk::open(window);
    clerk::press(Qt::Key_M, Qt::AltModifier);
    clerk::press(Qt::Key_X, Qt::AltModifier);
    EXPECT_THAT(office.messages.take(), ElementsAre("품목코드입력+을 종료 하세요"));
    EXPECT_TRUE(window.isVisible());
    // The refused exit falls back to the tab chosen before it, number 1, and not to the first tab.
    EXPECT_EQ(shownPage(), "전표등록");
    EXPECT_EQ(clerk::find<QTabBar>(window, "ribbonTabs").currentIndex(), 1);

    open.close();
    clerk::press(Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closings, 1);
}

TEST_F(MainWindow, OnlyAnAdministratorOpensTheAccountsAndOnlyAnOpeningSwitchesThePicture)
{
    QAbstractButton &accounts = buttonOf("nstaff", "기초관리");
    // QIcon gives a new cache key when its content is replaced, so comparing keys tells whether
    // the picture was switched.
    const qint64 unopened = accounts.icon().cacheKey();
    for (const char *level : {"B", "C", ""}) {
        office.ws.logIn("guest", "손님", level);
        accounts.click();
        EXPECT_THAT(office.messages.take(),
                    ElementsAre("관리자만 실행할수있습니다. 관리자권한으로 로그인하세요"));
    }
    EXPECT_EQ(accounts.icon().cacheKey(), unopened);
    EXPECT_THAT(opened, IsEmpty());

    // A small "a" is enough for an administrator, while B, C and an empty level were refused
    // above.
    office.ws.logIn("admin", "관리자", "a");
    accounts.click();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_NE(accounts.icon().cacheKey(), unopened);

    QAbstractButton &items = buttonOf("품목코드입력", "기초관리");
    const qint64 itemPicture = items.icon().cacheKey();
    items.click();
    EXPECT_EQ(items.icon().cacheKey(), itemPicture) << "the item master never switches";
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(MainWindow, TheMixButtonOpensOnlyBeforeAReportNameIsSet)
{
    QAbstractButton &mix = buttonOf("conmix", "기초관리");
    mix.click();
    office.ws.finame = "품목코드";
    mix.click();
    // The first click opened the screen; the second, with finame set, does nothing and says
    // nothing.
    EXPECT_EQ(opened.size(), 1);
    EXPECT_THAT(office.messages.take(), IsEmpty());
}

TEST_F(MainWindow, HiddenButtonsStayHiddenAndTheShortcutsOpenTheirScreens)
{
    EXPECT_FALSE(buttonOf("사용방법", "기초관리").isVisibleTo(&window));
    EXPECT_FALSE(buttonOf("사원암호", "기초관리").isVisibleTo(&window));
    clerk::press(Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return opened.size() == 1; }))
        << "a button's key clicks it after a moment";
    clerk::find<QAbstractButton>(clerk::find<QWidget>(window, "shortcuts"), "전표입력1").click();
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(MainWindow, TheCalendarStartsOnMondayMarksTodayAndAnswersARightClick)
{
    const auto &calendar = clerk::find<QCalendarWidget>(window, "calendar");
    EXPECT_EQ(calendar.firstDayOfWeek(), Qt::Monday);
    // This is the office's day, not the computer's, so the expected date is fixed.
    EXPECT_EQ(calendar.selectedDate(), QDate(2026, 3, 16));
    EXPECT_EQ(clerk::find<QLabel>(window, "today").text(), "2026.03.16");

    auto &surface = clerk::find<QWidget>(window, "calendarSurface");
    QTest::mouseClick(&surface, Qt::RightButton, {}, {1, 1});
    EXPECT_THAT(office.messages.take(), ElementsAre("1"));
    office.ws.finame = "품목코드";
    QTest::mouseClick(&surface, Qt::RightButton, {}, {1, 1});
    // take() empties the collected messages, so this click alone gave both: "1" as before, and "2"
    // because finame is now set.
    EXPECT_THAT(office.messages.take(), ElementsAre("1", "2"));
}

TEST_F(MainWindow, TheClockShowsTheDateAndTimeAndTheCalendarFollowsMidnight)
{
    office.now = {QDate(2026, 3, 17), QTime(0, 0, 1)};
    // Real time has to pass for the clock to tick, a little over one second, but office.now stands
    // still meanwhile, so the label ends in exactly 00:00:01.
    QTest::qWait(1100);
    EXPECT_THAT(clerk::find<QLabel>(window, "clock").text().toStdString(), testing::EndsWith(" 00:00:01"));
    EXPECT_EQ(clerk::find<QLabel>(window, "today").text(), "2026.03.17");
}

TEST_F(MainWindow, ACaptionFileTranslatesOnlyWhatItNames)
{
    QDir(office.directory()).mkdir("lng");
    saveFile(office.ws.path("lng/Español.lng"), "[Text]\ntab1=&A:Base\n");
    // The captions are read while a window is built, so a second one is made after the file is
    // saved. tab1 names the tab at index 0; tabs the file leaves out keep their own captions.
    Main translated(office.ws, screens, {});
    const auto &tabs = clerk::find<QTabBar>(translated, "ribbonTabs");
    EXPECT_EQ(tabs.tabText(0), "&A:Base");
    EXPECT_EQ(tabs.tabText(1), "&M:전표등록");
}

} // namespace
} // namespace jaje
