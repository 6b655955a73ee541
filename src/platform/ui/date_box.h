#pragma once

#include "platform/ui/date_parts.h"
#include "platform/values/dates.h"

#include <QLineEdit>

class QToolButton;

namespace jaje {

struct DateBoxOptions {
    bool allowsBlank = true;  // Delete blanks the date, and a blank date may be left
    bool arrowsLeave = false; // Right past the last part and Left before the first move on as Tab does
    bool arrowsStep = true;   // Up and Down step as + and - do
    DatePart entered = DatePart::Day; // selected whenever the box is entered or clicked
};

// Holds a date, or the blank date, that is edited part by part from the keyboard or picked from a calendar
// (Alt+Down, Ctrl+Down, F4 where the window has no use for it, or the button at its right end). It cannot
// be left while its text is no calendar date. 1900.01.01 is held but drawn as an empty box.
class PartsBox : public QLineEdit
{
    Q_OBJECT

public:
    void openCalendar();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    PartsBox(const QString &name, Clock clock, const DateLayout &layout, const DateBoxOptions &options);

    QDateTime held() const { return m_value; }
    void hold(const QDateTime &value);
    QDateTime now() const;

    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool handled(QKeyEvent *event);
    void enter();
    void selectPart(DatePart part);
    void selectSpan(const PartSpan &span);
    void step(int by);
    void leaveBy(bool forward);
    void afterTyping(const QString &before);
    void paste();
    bool mayLeave();
    void takeText();
    void placeButton();

    Clock m_clock;
    const DateLayout &m_layout;
    DateBoxOptions m_options;
    QDateTime m_value;   // invalid for the blank date
    QDateTime m_entered; // the value when the box was last entered; Home brings it back
    bool m_isHidden = false;
    QToolButton *m_button;
};

class DateBox : public PartsBox
{
    Q_OBJECT

public:
    DateBox(const QString &name, Clock clock, const DateBoxOptions &options = {});

    QDate value() const { return held().date(); } // null for the blank date
    void setValue(QDate date);
};

// The date box with the time of day after it, to the second. A day picked in the calendar keeps the hour and
// minute.
class DateTimeBox : public PartsBox
{
    Q_OBJECT

public:
    DateTimeBox(const QString &name, Clock clock, const DateBoxOptions &options = {});

    QDateTime value() const; // invalid for the blank date-time
    void setValue(const QDateTime &moment);
};

} // namespace jaje
