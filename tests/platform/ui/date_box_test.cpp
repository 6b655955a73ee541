#include "platform/ui/boxes.h"
#include "platform/ui/calendar_popup.h"
#include "platform/ui/date_box.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/window.h"
#include "support/clerk.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <gmock/gmock.h>

#include <map>

namespace jaje {
namespace {

const QDateTime clockTime(QDate(2026, 12, 29), QTime(14, 35, 7));
const Clock stoppedClock = [] { return clockTime; };

// Before, the date box, the date-time box, after; and a print button on F4 as the report screens have.
class DateForm : public Window
{
public:
    explicit DateForm(const DateBoxOptions &options = {}, int printKey = Qt::Key_F4)
        : Window("날짜시험", "날짜", TitleButtons::Close, nullptr), before(new TextBox("앞")),
          box(new DateBox("일자", stoppedClock, options)),
          moment(new DateTimeBox("일시", stoppedClock, options)), after(new TextBox("뒤"))
    {
        QWidget *print = button(
            "인쇄1", "인쇄", [this] { ++printed; }, printKey);
        setContent(form::Column{form::Row{before, box, moment, after}, form::Row{print, form::space}});
    }

    TextBox *before;
    DateBox *box;
    DateTimeBox *moment;
    TextBox *after;
    int printed = 0;
};

// Keys by name, anything else typed: "Left Left 20250315 Tab".
void work(const QString &keys)
{
    static const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named{
        {"Left", {Qt::Key_Left, {}}},
        {"Right", {Qt::Key_Right, {}}},
        {"Up", {Qt::Key_Up, {}}},
        {"Down", {Qt::Key_Down, {}}},
        {"Space", {Qt::Key_Space, {}}},
        {"Home", {Qt::Key_Home, {}}},
        {"End", {Qt::Key_End, {}}},
        {"PgUp", {Qt::Key_PageUp, {}}},
        {"Insert", {Qt::Key_Insert, {}}},
        {"Delete", {Qt::Key_Delete, {}}},
        {"Backspace", {Qt::Key_Backspace, {}}},
        {"Tab", {Qt::Key_Tab, {}}},
        {"ShiftTab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Enter", {Qt::Key_Return, {}}},
        {"Esc", {Qt::Key_Escape, {}}},
        {"F4", {Qt::Key_F4, {}}},
        {"F9", {Qt::Key_F9, {}}},
        {"AltDown", {Qt::Key_Down, Qt::AltModifier}},
        {"CtrlDown", {Qt::Key_Down, Qt::ControlModifier}},
        {"CtrlV", {Qt::Key_V, Qt::ControlModifier}},
        {"ShiftInsert", {Qt::Key_Insert, Qt::ShiftModifier}},
    };
    for (const QString &token : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (const auto found = named.find(token); found != named.end())
            clerk::press(found->second.first, found->second.second);
        else
            clerk::type(token);
    }
}

QString selected(const QLineEdit &box)
{
    const int first = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    return QString("%1+%2").arg(first).arg(box.selectedText().size());
}

CalendarPopup *openCalendar()
{
    return dynamic_cast<CalendarPopup *>(QApplication::activePopupWidget());
}

// Enters the date box by Tab from the box before it, as a clerk does.
void enterBox(DateForm &form, QWidget *target)
{
    clerk::open(form);
    form.before->setFocus();
    while (QApplication::focusWidget() != target)
        clerk::press(Qt::Key_Tab);
}

struct KeyCase {
    const char *what;
    QDate start;
    const char *keys;
    const char *shown;
    const char *selection; // first selected character + how many
    const char *focus = "일자";
    DateBoxOptions options = {};
};

void PrintTo(const KeyCase &test, std::ostream *out)
{
    *out << test.what;
}

const KeyCase keyCases[] = {
    {"entering selects the day", {2026, 1, 31}, "", "2026.01.31", "8+2"},
    {"Left twice selects the year", {2026, 1, 31}, "Left Left", "2026.01.31", "0+4"},
    {"Left from the year stays", {2026, 1, 31}, "Left Left Left", "2026.01.31", "0+4"},
    {"Right from the day stays", {2026, 1, 31}, "Right", "2026.01.31", "8+2"},
    {"Right from the year selects the month", {2026, 1, 31}, "Left Left Right", "2026.01.31", "5+2"},
    {"eight digits fill year, month and day", {2026, 1, 31}, "Left Left 20250315", "2025.03.15", "10+0"},
    {"Left from the end selects the month", {2026, 1, 31}, "Left Left 20250315 Left", "2025.03.15", "5+2"},
    {"a typed month goes on to the day", {2026, 1, 31}, "Left 04", "2026.04.31", "8+2"},
    {"plus on the month of January 31", {2026, 1, 31}, "Left +", "2026.02.28", "5+2"},
    {"plus on the year of February 29", {2024, 2, 29}, "Left Left +", "2025.02.28", "0+4"},
    {"plus on the month of December", {2026, 12, 15}, "Left +", "2027.01.15", "5+2"},
    {"plus on the day of December 31", {2026, 12, 31}, "+", "2027.01.01", "8+2"},
    {"equals steps up as plus does", {2026, 12, 31}, "=", "2027.01.01", "8+2"},
    {"Up steps up", {2026, 3, 1}, "Up", "2026.03.02", "8+2"},
    {"minus and Down step down", {2026, 3, 1}, "- Down", "2026.02.27", "8+2"},
    {"minus on the year", {2026, 3, 1}, "Left Left -", "2025.03.01", "0+4"},
    {"Space gives today", {2020, 5, 5}, "Left Space", "2026.12.29", "8+2"},
    {"Home brings back the entered date", {2020, 5, 5}, "+ + Left + Home", "2020.05.05", "8+2"},
    {"Home after Space gives today again", {2020, 5, 5}, "Space - Home", "2026.12.29", "8+2"},
    {"Delete blanks the date", {2020, 5, 5}, "Delete", "    .  .  ", "8+2"},
    {"step keys leave a blank date blank", {2020, 5, 5}, "Delete + Up - Down", "    .  .  ", "8+2"},
    {"other keys are swallowed", {2020, 5, 5}, "T a . End Insert PgUp F9", "2020.05.05", "8+2"},
    {"Tab leaves", {2020, 5, 5}, "Tab", "2020.05.05", "0+0", "일시"},
    {"Enter leaves", {2020, 5, 5}, "Enter", "2020.05.05", "0+0", "일시"},
    {"Shift+Tab goes back", {2020, 5, 5}, "ShiftTab", "2020.05.05", "0+0", "앞"},
    {"a blank date may be left", {2020, 5, 5}, "Delete Tab", "    .  .  ", "0+0", "일시"},
    {"a month 13 cannot be left", {2026, 1, 31}, "Left 13 Tab", "2026.13.31", "8+2"},
    {"a 30th of February cannot be left",
     {2026, 1, 31},
     "Left Left 20260230 Tab Enter",
     "2026.02.30",
     "10+0"},
    {"year 0 cannot be left", {2026, 1, 31}, "Left Left 0000 Tab", "0000.01.31", "5+2"},
    {"Right from the day moves on where arrows leave",
     {2020, 5, 5},
     "Right",
     "2020.05.05",
     "0+0",
     "일시",
     {.arrowsLeave = true}},
    {"Left from the year moves back where arrows leave",
     {2020, 5, 5},
     "Left Left Left",
     "2020.05.05",
     "0+0",
     "앞",
     {.arrowsLeave = true}},
    {"Up and Down do nothing where arrows do not step, + and - still do",
     {2020, 5, 5},
     "Up Up Down + + -",
     "2020.05.06",
     "8+2",
     "일자",
     {.arrowsStep = false}},
    {"Delete does nothing where blanks are not allowed",
     {2020, 5, 5},
     "Delete",
     "2020.05.05",
     "8+2",
     "일자",
     {.allowsBlank = false}},
    {"a blank made by Backspace cannot be left where blanks are not allowed",
     {2020, 5, 5},
     "Left Left Backspace Right Backspace Right Backspace Tab",
     "    .  .  ",
     "8+2",
     "일자",
     {.allowsBlank = false}},
    {"the year may be selected on entering",
     {2020, 5, 5},
     "",
     "2020.05.05",
     "0+4",
     "일자",
     {.entered = DatePart::Year}},
};

class DateBoxKeys : public testing::TestWithParam<KeyCase>
{
};

TEST_P(DateBoxKeys, EditPartByPart)
{
    const KeyCase &test = GetParam();
    SCOPED_TRACE(test.what);
    DateForm form(test.options);
    form.box->setValue(test.start);
    enterBox(form, form.box);
    work(test.keys);
    EXPECT_EQ(form.box->displayText(), test.shown);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), test.focus);
    if (QApplication::focusWidget() == form.box) {
        EXPECT_EQ(selected(*form.box), test.selection);
    }
}

INSTANTIATE_TEST_SUITE_P(, DateBoxKeys, testing::ValuesIn(keyCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(DateBox, HoldsWhatWasTypedOnceItIsADate)
{
    DateForm form;
    enterBox(form, form.box);
    work("Left Left 2025031");
    EXPECT_EQ(form.box->value(), QDate(2025, 3, 29)); // "2025.03.1 " is no date yet; the last one stays
    work("7 Tab");
    EXPECT_EQ(form.box->value(), QDate(2025, 3, 17));
    form.box->setFocus();
    work("Delete");
    EXPECT_TRUE(form.box->value().isNull());
}

TEST(DateBox, IsFilledAsAnyBoxIs)
{
    DateForm form;
    QString seen;
    whenEntered(form.box, [&] { seen = form.box->selectedText(); });
    clerk::open(form);
    clerk::fill(form, "일자", "2025.03.01");
    EXPECT_EQ(seen, "29"); // the box's own steps for entering came first
    EXPECT_EQ(form.box->value(), QDate(2025, 3, 1));
    clerk::fill(form, "일자", "");
    EXPECT_TRUE(form.box->value().isNull());
}

TEST(DateBox, ADatePutInWhileItIsWorkedInHasItsDaySelected)
{
    DateForm form;
    enterBox(form, form.box);
    work("Left Left");
    form.box->setValue({2021, 1, 1});
    EXPECT_EQ(selected(*form.box), "8+2");
    work("+");
    EXPECT_EQ(form.box->value(), QDate(2021, 1, 2));
}

TEST(DateBox, NamesAnImpossibleDateAndSaysNothingOfYearZero)
{
    DateForm form;
    enterBox(form, form.box);
    work("Left 13 Tab");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "올바른 날짜가 아닙니다.");
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    work("Left Left 0000 Tab");
    EXPECT_EQ(QApplication::focusWidget(), form.box);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST(DateBox, ReadOnlySwallowsEveryEditingKeyButLetsTheFocusPass)
{
    DateForm form;
    form.box->setValue({2020, 5, 5});
    form.box->setReadOnly(true);
    EXPECT_FALSE(form.box->findChild<QToolButton *>("calendarButton")->isEnabled());
    enterBox(form, form.box);
    work("Space Home Left Right Up + - Down Delete 1 9 AltDown CtrlDown F4 CtrlV");
    EXPECT_EQ(form.box->displayText(), "2020.05.05");
    EXPECT_EQ(openCalendar(), nullptr);
    EXPECT_EQ(form.printed, 1); // F4 is the window's
    work("Backspace Tab");
    EXPECT_EQ(QApplication::focusWidget(), form.moment);
    form.box->setReadOnly(false);
    EXPECT_TRUE(form.box->findChild<QToolButton *>("calendarButton")->isEnabled());
}

TEST(DateBox, FunctionKeyFinishesTheBoxBeforeItsButtonActs)
{
    DateForm form;
    enterBox(form, form.box);
    work("Left 13 F4");
    EXPECT_EQ(form.printed, 0);
    EXPECT_EQ(QApplication::focusWidget(), form.box);
    work("Left 12 F4");
    EXPECT_EQ(form.printed, 1);
    EXPECT_EQ(openCalendar(), nullptr);
}

TEST(DateBox, EscClosesTheWindowEvenOverAnImpossibleDate)
{
    DateForm form;
    enterBox(form, form.box);
    work("Left 13 Esc");
    EXPECT_FALSE(form.isVisible());
}

TEST(DateBox, AClickAnywhereSelectsTheDay)
{
    DateForm form;
    enterBox(form, form.box);
    work("Left Left");
    QTest::mouseClick(form.box, Qt::LeftButton, {}, QPoint(8, form.box->height() / 2));
    EXPECT_EQ(selected(*form.box), "8+2");
    form.before->setFocus();
    QTest::mouseClick(form.box, Qt::LeftButton, {}, QPoint(8, form.box->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), form.box);
    EXPECT_EQ(selected(*form.box), "8+2");
}

struct PasteCase {
    const char *pasted;
    const char *date;     // shown by the date box after Ctrl+V
    const char *dateTime; // by the date-time box
};

TEST(DateBox, TakesPastedDatesAndRefusesOtherText)
{
    const PasteCase cases[] = {
        {"2025.03.15", "2025.03.15", "2025.03.15 00:00:00"},
        {" 2025-03-15 ", "2025.03.15", "2025.03.15 00:00:00"},
        {"20250315", "2025.03.15", "2025.03.15 00:00:00"},
        {"2025-03-15 08:09:10", "2025.03.15", "2025.03.15 08:09:10"},
        {"2025-03-15T08:09", "2025.03.15", "2025.03.15 08:09:00"},
        {"2025-02-30", "2020.05.05", "2020.05.05 10:00:00"},
        {"오늘", "2020.05.05", "2020.05.05 10:00:00"},
        {"2025-03-15 25:00", "2025.03.15", "2020.05.05 10:00:00"},
    };
    for (const PasteCase &test : cases) {
        SCOPED_TRACE(test.pasted);
        DateForm form;
        form.box->setValue({2020, 5, 5});
        form.moment->setValue({{2020, 5, 5}, {10, 0}});
        QApplication::clipboard()->setText(test.pasted);
        enterBox(form, form.box);
        work("CtrlV Tab ShiftInsert");
        EXPECT_EQ(form.box->displayText(), test.date);
        EXPECT_EQ(form.moment->displayText(), test.dateTime);
    }
}

TEST(DateBox, TakesADatePastedFromItsMenu)
{
    DateForm form;
    enterBox(form, form.box);
    QApplication::clipboard()->setText("2025-03-15");
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), form.box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form.box, &menuAsked);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    auto *pasting = menu->findChild<QAction *>("paste");
    ASSERT_NE(pasting, nullptr);
    pasting->trigger();
    menu->close();
    EXPECT_EQ(form.box->value(), QDate(2025, 3, 15));
}

TEST(DateBox, IsDrawnEmptyOn1900January1)
{
    const auto darkPixels = [](QLineEdit &box) {
        const QImage image = box.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() - 24; ++x) // the button's arrow aside
                count += qGray(image.pixel(x, y)) < 100;
        return count;
    };
    DateForm form;
    clerk::open(form);
    form.box->setValue({1900, 1, 1});
    form.moment->setValue({{1900, 1, 1}, {0, 0}});
    EXPECT_EQ(darkPixels(*form.box), 0);
    EXPECT_EQ(darkPixels(*form.moment), 0);
    EXPECT_EQ(form.box->value(), QDate(1900, 1, 1));
    form.box->setValue({1900, 1, 2});
    form.moment->setValue({{1900, 1, 1}, {0, 0, 1}});
    EXPECT_GT(darkPixels(*form.box), 20);
    EXPECT_GT(darkPixels(*form.moment), 20);
    form.box->setValue({});
    EXPECT_GT(darkPixels(*form.box), 0); // the points of the empty pattern
}

TEST(DateBox, InAToolbarHasNoButton)
{
    QToolBar bar;
    auto *box = new DateBox("일자", stoppedClock);
    bar.addWidget(box);
    bar.show();
    EXPECT_FALSE(box->findChild<QToolButton *>("calendarButton")->isVisible());
    box->setEnabled(false);
    box->move(10, 0);
    EXPECT_FALSE(box->findChild<QToolButton *>("calendarButton")->isVisible());
}

struct TimeCase {
    const char *what;
    const char *keys;
    const char *shown;
    const char *selection;
};

void PrintTo(const TimeCase &test, std::ostream *out)
{
    *out << test.what;
}

// From 2026.12.31 23:30:59.
const TimeCase dateTimeCases[] = {
    {"entering selects the day", "", "2026.12.31 23:30:59", "8+2"},
    {"Right goes through the time parts and stays", "Right Right Right Right", "2026.12.31 23:30:59", "17+2"},
    {"Left from the second selects the minute", "Right Right Right Left", "2026.12.31 23:30:59", "14+2"},
    {"an hour past 23 is the next day", "Right +", "2027.01.01 00:30:59", "11+2"},
    {"a minute down", "Right Right - -", "2026.12.31 23:28:59", "14+2"},
    {"a second up into the next minute", "Right Right Right +", "2026.12.31 23:31:00", "17+2"},
    {"a month up keeps the time", "Left + +", "2027.02.28 23:30:59", "5+2"},
    {"Space gives today at midnight", "Space", "2026.12.29 00:00:00", "8+2"},
    {"Delete gives the blank date-time", "Delete +", "    .  .     :  :  ", "8+2"},
    {"typing runs on through the time", "Left Left 20250315081500", "2025.03.15 08:15:00", "19+0"},
    {"Left from the end selects the minute", "Left Left 20250315081500 Left", "2025.03.15 08:15:00", "14+2"},
    {"an hour 24 cannot be left", "Right 24 Tab", "2026.12.31 24:30:59", "14+2"},
    {"letters are swallowed", "A p T", "2026.12.31 23:30:59", "8+2"},
};

class DateTimeBoxKeys : public testing::TestWithParam<TimeCase>
{
};

TEST_P(DateTimeBoxKeys, EditPartByPart)
{
    const TimeCase &test = GetParam();
    SCOPED_TRACE(test.what);
    DateForm form;
    form.moment->setValue({{2026, 12, 31}, {23, 30, 59}});
    enterBox(form, form.moment);
    work(test.keys);
    EXPECT_EQ(form.moment->displayText(), test.shown);
    EXPECT_EQ(QApplication::focusWidget(), form.moment);
    EXPECT_EQ(selected(*form.moment), test.selection);
}

INSTANTIATE_TEST_SUITE_P(, DateTimeBoxKeys, testing::ValuesIn(dateTimeCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(DateTimeBox, StartsAtTheClockToTheSecond)
{
    DateTimeBox box("일시", [] { return QDateTime({2026, 12, 29}, QTime(14, 35, 7, 900)); });
    EXPECT_EQ(box.value(), QDateTime({2026, 12, 29}, {14, 35, 7}));
    EXPECT_EQ(box.displayText(), "2026.12.29 14:35:07");
    DateBox date("일자", stoppedClock);
    EXPECT_EQ(date.value(), QDate(2026, 12, 29));
}

// The calendar

TEST(Calendar, OpensByKeyOnTheBoxsDayAndWritesEachMoveAtOnce)
{
    for (const char *keys : {"AltDown", "CtrlDown"}) {
        DateForm form({}, 0);
        form.box->setValue({2026, 2, 27});
        enterBox(form, form.box);
        work(keys);
        ASSERT_NE(openCalendar(), nullptr) << keys;
        const auto &calendar = *openCalendar()->findChild<QCalendarWidget *>();
        EXPECT_EQ(calendar.selectedDate(), QDate(2026, 2, 27));
        work("Right Right");
        EXPECT_EQ(form.box->value(), QDate(2026, 3, 1));
        work("Enter");
        EXPECT_EQ(openCalendar(), nullptr);
        EXPECT_EQ(form.box->displayText(), "2026.03.01");
        EXPECT_EQ(QApplication::focusWidget(), form.box);
        work("Tab"); // coming back from the calendar was no leaving, and the date is good
        EXPECT_EQ(QApplication::focusWidget(), form.moment);
    }
}

TEST(Calendar, OpensByF4WhereTheWindowHasNoUseForIt)
{
    DateForm form({}, 0);
    enterBox(form, form.box);
    work("F4");
    EXPECT_NE(openCalendar(), nullptr);
    work("Esc");
    EXPECT_EQ(openCalendar(), nullptr);
    EXPECT_TRUE(form.isVisible()); // Esc closed the calendar alone
}

TEST(Calendar, EscBringsBackTheBlankDate)
{
    DateForm form;
    enterBox(form, form.box);
    work("Delete AltDown");
    EXPECT_EQ(openCalendar()->findChild<QCalendarWidget *>()->selectedDate(), QDate(2026, 12, 29));
    work("Down");
    EXPECT_EQ(form.box->displayText(), "2027.01.05");
    work("Esc");
    EXPECT_EQ(openCalendar(), nullptr);
    EXPECT_TRUE(form.box->value().isNull());
    EXPECT_EQ(form.box->displayText(), "    .  .  ");
    EXPECT_EQ(selected(*form.box), "8+2");
}

TEST(Calendar, AClickElsewhereClosesItKeepingTheLastDay)
{
    DateForm form;
    enterBox(form, form.box);
    work("Delete AltDown Left");
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.after->geometry().center());
    QApplication::processEvents();
    EXPECT_EQ(openCalendar(), nullptr);
    EXPECT_EQ(form.box->value(), QDate(2026, 12, 28));
}

TEST(Calendar, AClickOrADoubleClickOnADayClosesIt)
{
    for (const bool isDouble : {false, true}) {
        DateForm form;
        form.box->setValue({2026, 5, 14});
        enterBox(form, form.box);
        work("AltDown Up"); // the 7th
        auto *view = openCalendar()->findChild<QAbstractItemView *>();
        const QPoint day = view->visualRect(view->currentIndex()).center();
        if (isDouble)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, day);
        else
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, day);
        QApplication::processEvents();
        EXPECT_EQ(openCalendar(), nullptr);
        EXPECT_EQ(form.box->value(), QDate(2026, 5, 7));
    }
}

TEST(Calendar, ADayPickedForTheDateTimeBoxKeepsHourAndMinute)
{
    DateForm form;
    form.moment->setValue({{2026, 5, 14}, {9, 41, 33}});
    enterBox(form, form.moment);
    work("AltDown Right");
    EXPECT_EQ(form.moment->displayText(), "2026.05.15 09:41:00");
    work("Esc");
    EXPECT_EQ(form.moment->displayText(), "2026.05.14 09:41:33");
}

TEST(Calendar, TheButtonEntersTheBoxAndOpensIt)
{
    DateForm form;
    clerk::open(form);
    form.after->setFocus();
    auto *button = form.box->findChild<QToolButton *>("calendarButton");
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_NE(openCalendar(), nullptr);
    work("Enter");
    EXPECT_EQ(openCalendar(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), form.box);
    EXPECT_EQ(selected(*form.box), "8+2");

    form.box->setFocus();
    work("Left 13");
    auto *other = form.moment->findChild<QToolButton *>("calendarButton");
    QTest::mousePress(other, Qt::LeftButton);
    QApplication::processEvents(); // the refusal sends the focus back before the button is let go
    QTest::mouseRelease(other, Qt::LeftButton);
    EXPECT_EQ(openCalendar(), nullptr); // the month 13 keeps the focus
    EXPECT_EQ(QApplication::focusWidget(), form.box);
}

TEST(Calendar, LiesUnderTheBoxOrAboveIt)
{
    const QRect screen(0, 0, 1366, 768);
    const QSize calendar(250, 200);
    struct {
        QRect box;
        QPoint place;
    } const cases[] = {
        {{100, 100, 120, 24}, {100, 124}},
        {{100, 600, 120, 24}, {100, 398}},   // above: its lower edge 2 pixels above the box
        {{1200, 100, 120, 24}, {1112, 124}}, // its right edge 4 pixels inside the screen
        {{1200, 700, 120, 24}, {1112, 498}},
        {{-50, 100, 120, 24}, {-50, 124}}, // nothing is mended on the left
    };
    for (const auto &test : cases)
        EXPECT_EQ(calendarPlace(test.box, calendar, screen), test.place)
            << test.box.x() << "," << test.box.y();

    DateForm form;
    clerk::open(form);
    form.move(400, 768 - form.height());
    QApplication::processEvents();
    form.box->setFocus();
    work("AltDown");
    const QRect opened = openCalendar()->geometry();
    EXPECT_EQ(opened.y() + opened.height(), form.box->mapToGlobal(QPoint(0, 0)).y() - 2);
    work("Esc");
}

} // namespace
} // namespace jaje
