/*
 * Opens a month calendar as a pop-up and reports to its box through two callbacks. The constructor
 * does all the setting up: it dresses the calendar, selects the day shown, connects the signals
 * after that, then measures and places itself. From there a changed selection calls write, a click
 * or Enter calls write and closes, and Esc calls restore and closes.
 */
#include "platform/ui/calendar_popup.h"

#include "platform/ui/theme.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace jaje {
namespace {

void giveArrows(QCalendarWidget *calendar)
{
    for (const auto &[name, icon] : {std::pair{"qt_calendar_prevmonth", "month-previous"},
                                     std::pair{"qt_calendar_nextmonth", "month-next"}}) {
        if (auto *button = calendar->findChild<QToolButton *>(name))
            button->setIcon(theme::icon(icon));
    }
}

// Its own size hint leaves the last week cut off once the look is applied.
void giveRoom(QCalendarWidget *calendar)
{
    const QFontMetrics metrics(calendar->font());
    const auto *bar = calendar->findChild<QWidget *>("qt_calendar_navigationbar");
    const int weeks = 6;
    // Seven columns of two digits, and six weeks plus the row of day names: with a text height of
    // 16 that is 7 * 22 = 154 below the navigation bar.
    calendar->setMinimumSize(7 * (metrics.horizontalAdvance("00") + 18),
                             (bar ? bar->sizeHint().height() : 0) + (weeks + 1) * (metrics.height() + 6));
}

} // namespace

CalendarPopup::CalendarPopup(QWidget *box, QDate shown, Write write, std::function<void()> restore)
    : QFrame(box, Qt::Popup | Qt::FramelessWindowHint), m_calendar(new QCalendarWidget),
      m_restore(std::move(restore))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("role", "calendar");
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0); // the look draws the border
    frame->addWidget(m_calendar);
    m_calendar->setObjectName("oleMonthView");
    // Weeks as the main window's calendar has them.
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    theme::paintHolidays(*m_calendar, {Qt::Saturday, Qt::Sunday});
    giveArrows(m_calendar);
    // Selected before the signals are connected, so that opening the calendar writes nothing into
    // the box.
    m_calendar->setSelectedDate(shown);
    m_calendar->setFocus();

    connect(m_calendar, &QCalendarWidget::selectionChanged, this,
            [this, write] { write(m_calendar->selectedDate()); });
    // Enter and a double click both activate the day.
    for (const auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        connect(m_calendar, signal, this, [this, write](QDate day) {
            // Written here too, since picking the day already selected changes no selection: a
            // blank box opened on today would otherwise stay blank.
            write(day);
            close();
        });

    // The look can change the font, so it must be in force before giveRoom measures.
    ensurePolished();
    giveRoom(m_calendar);
    layout()->activate();
    adjustSize();
    const QRect boxArea(box->mapToGlobal(QPoint(0, 0)), box->size());
    move(calendarPlace(boxArea, size(), box->screen()->geometry()));
}

void CalendarPopup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape)
        return QFrame::keyPressEvent(event);
    m_restore();
    close();
}

QPoint calendarPlace(const QRect &box, QSize calendar, const QRect &screen)
{
    QPoint place(box.left(), box.top() + box.height());
    // On a screen 1000 wide from 0, a calendar 200 wide at 900 moves to 796.
    if (place.x() + calendar.width() > screen.x() + screen.width())
        place.setX(screen.x() + screen.width() - calendar.width() - 4);
    if (place.y() + calendar.height() > screen.y() + screen.height())
        place.setY(box.top() - calendar.height() - 2);
    return place;
}

} // namespace jaje
