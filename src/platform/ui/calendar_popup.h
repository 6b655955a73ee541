#pragma once

#include <QFrame>

#include <functional>

class QCalendarWidget;

namespace jaje {

// A month calendar under a box. Every day the user moves to is written into the box at once; a click,
// a double click or Enter closes it there, Esc brings the box's earlier value back, and a click
// elsewhere closes it keeping what was written.
class CalendarPopup : public QFrame
{
public:
    using Write = std::function<void(QDate)>;

    CalendarPopup(QWidget *box, QDate shown, Write write, std::function<void()> restore);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QCalendarWidget *m_calendar;
    std::function<void()> m_restore;
};

// Under the box; above it where the screen ends below, and moved left where it ends on the right.
QPoint calendarPlace(const QRect &box, QSize calendar, const QRect &screen);

} // namespace jaje
