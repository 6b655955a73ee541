/*
 * Edits a date as masked text, with the text and the held value kept in step both ways: hold()
 * writes a value into the text, and a changed text comes back through takeText(). Keys pass
 * handled() first; what it lets through goes to the line edit, after which afterTyping() moves on
 * to the next part. The layout says where the parts lie. The focus rules call enter() when the box
 * is entered and mayLeave() before it is left. The two concrete boxes add the choice of layout and
 * the conversion of their values.
 */
#include "platform/ui/date_box.h"

#include "platform/ui/calendar_popup.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/theme.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

namespace jaje {
namespace {

constexpr int buttonWidth = 20;
constexpr char noDateNotice[] = "올바른 날짜가 아닙니다.";
const QDateTime drawnEmpty = naiveDateTime(QDate(1900, 1, 1));

bool opensCalendar(const QKeyEvent *event)
{
    // Arrow keys can carry the keypad modifier on some platforms, which must not spoil the
    // comparison.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Down)
        return modifiers == Qt::AltModifier || modifiers == Qt::ControlModifier;
    return event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier;
}

// Grids and toolbars have no room beside a box.
bool hasRoomForButton(const QWidget *box)
{
    const QWidget *container = box->parentWidget();
    // An editor in a grid is a child of the view's viewport, so the grid is one level further up.
    return !container || (!qobject_cast<const QToolBar *>(container) &&
                          !qobject_cast<const QAbstractItemView *>(container->parentWidget()));
}

} // namespace

PartsBox::PartsBox(const QString &name, Clock clock, const DateLayout &layout, const DateBoxOptions &options)
    : m_clock(std::move(clock)), m_layout(layout), m_options(options), m_button(new QToolButton(this))
{
    setObjectName(name);
    setInputMask(layout.inputMask());
    setInputMethodHints(Qt::ImhDigitsOnly);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Dropped text would get in without the checks that paste() makes.
    setAcceptDrops(false);
    // Connected before the derived constructors call hold(), so their first value already passes
    // through takeText().
    connect(this, &QLineEdit::textChanged, this, [this] { takeText(); });

    m_button->setObjectName("calendarButton");
    m_button->setAccessibleName("달력");
    m_button->setIcon(theme::icon("drop-down"));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::ArrowCursor);
    // The button takes no focus, so a click on it does not by itself leave the control being
    // edited. That control is asked here, and if it refuses, the calendar stays shut.
    connect(m_button, &QToolButton::clicked, this, [this] {
        QWidget *current = QApplication::focusWidget();
        if (current != this && !finishInput(current))
            return;
        setFocus(Qt::MouseFocusReason);
        // Needed when the box had the focus already, as setFocus() then brings no new entry.
        enter();
        if (isEnabled() && !isReadOnly())
            openCalendar();
    });
    placeButton();

    // Registered first, so that the screen's own steps for entering come after the box's.
    whenEntered(this, [this] { enter(); });
    whenLeft(this, [this] { return mayLeave(); });
}

QDateTime PartsBox::now() const
{
    // The clock's date and time are taken as they read, without converting a time zone, and
    // milliseconds are cut off: 14:05:09.730 becomes 14:05:09.
    const QDateTime moment = m_clock();
    const QTime time = moment.time();
    return naiveDateTime(moment.date(), QTime(time.hour(), time.minute(), time.second()));
}

// The box that is being worked in, or that its calendar works in, shows the first part selected again.
void PartsBox::hold(const QDateTime &value)
{
    m_value = value;
    // Where this changes the text, takeText() runs before the call returns and also settles the
    // text colour.
    setText(m_layout.text(value));
    // While the calendar has the keyboard, the window still names the box as its focus widget;
    // hasFocus() would not do here.
    if (window()->focusWidget() == this)
        selectPart(m_options.entered);
}

void PartsBox::openCalendar()
{
    // The last date or blank that was read, not a half-typed text. Seconds are dropped on picking
    // but not on Esc: from 2024.03.05 14:30:45, picking the 9th gives 14:30:00 on that day, and
    // Esc gives back 14:30:45 on the 5th.
    const QDateTime before = m_value;
    const QTime kept = before.isValid() ? QTime(before.time().hour(), before.time().minute()) : QTime(0, 0);
    // Being a child of the box, the calendar cannot outlive the object its callbacks use.
    auto *calendar = new CalendarPopup(
        this, before.isValid() ? before.date() : now().date(),
        [this, kept](QDate day) { hold(naiveDateTime(day, kept)); }, [this, before] { hold(before); });
    calendar->show();
}

QSize PartsBox::sizeHint() const
{
    constexpr int frameAndPadding = 14;
    const int digits = fontMetrics().horizontalAdvance(m_layout.inputMask());
    // Asks whether the button would show along with the box, so the answer also holds before the
    // box is shown.
    const int button = m_button->isVisibleTo(this) ? buttonWidth : 0;
    return {digits + frameAndPadding + button, QLineEdit::sizeHint().height()};
}

void PartsBox::keyPressEvent(QKeyEvent *event)
{
    if (handled(event))
        return;
    const QString before = displayText();
    QLineEdit::keyPressEvent(event);
    afterTyping(before);
}

// True when the box has dealt with the key, or swallowed it; false lets the text take it.
bool PartsBox::handled(QKeyEvent *event)
{
    const int key = event->key();
    // Let through before the read-only test, so that a read-only box can still be left and copied
    // from.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter ||
        key == Qt::Key_Backspace || event->matches(QKeySequence::Copy))
        return false;
    if (key == Qt::Key_Escape) {
        event->ignore(); // the window's
        return true;
    }
    if (isReadOnly())
        return true;
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    if (opensCalendar(event)) {
        openCalendar();
        return true;
    }
    // Must follow the tests for pasting and the calendar, whose keys use these modifiers. Other
    // shortcuts, such as Ctrl+X, end here and never reach the line edit.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    switch (key) {
    case Qt::Key_Space:
        // Today at midnight, in the box with a time of day too. The enter() after it makes this
        // the value that Home brings back.
        hold(naiveDateTime(now().date()));
        enter();
        break;
    case Qt::Key_Home:
        hold(m_entered);
        enter();
        break;
    case Qt::Key_Right:
    case Qt::Key_Left:
        leaveBy(key == Qt::Key_Right);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (m_options.arrowsStep)
            step(key == Qt::Key_Up ? 1 : -1);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        step(1);
        break;
    case Qt::Key_Minus:
        step(-1);
        break;
    case Qt::Key_Delete:
        if (m_options.allowsBlank) {
            hold({});
        }
        break;
    default:
        // Digits go on to the text; any other key is swallowed.
        return !(key >= Qt::Key_0 && key <= Qt::Key_9);
    }
    return true;
}

// Selects the next or previous part, or goes on to the next or previous control past the ends.
void PartsBox::leaveBy(bool forward)
{
    // With the month selected p is 5, so Right finds the day at 8 and Left the year, which ends at
    // 4.
    const int p = hasSelectedText() ? selectionStart() : cursorPosition();
    if (const auto part = forward ? m_layout.next(p) : m_layout.previous(p))
        selectSpan(*part);
    else if (m_options.arrowsLeave)
        focusNextPrevChild(forward);
}

void PartsBox::step(int by)
{
    // Found before hold(), which moves the caret. The reference stays good because it points into
    // the layout, not into the text.
    const PartSpan &part = m_layout.steppedAt(hasSelectedText() ? selectionStart() : cursorPosition());
    hold(stepped(m_value, part.part, by));
    // hold() has just selected the part for entering; this returns to the stepped one, so that
    // repeated presses change the same part.
    selectSpan(part);
}

// Once the last digit of a part is typed the text moves on to the next part, which is then typed over whole.
void PartsBox::afterTyping(const QString &before)
{
    // A key that changed nothing must not move the selection.
    if (displayText() == before)
        return;
    // The second digit of the month takes the caret over the separator to 8, where the day starts,
    // so the day is selected.
    if (const auto part = m_layout.startingAt(cursorPosition()))
        selectSpan(*part);
}

void PartsBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString before = displayText();
    QLineEdit::inputMethodEvent(event);
    afterTyping(before);
}

void PartsBox::enter()
{
    // Clicks come here as well, so Home goes back to the value at the last click, not only to that
    // at the arrival of the focus.
    m_entered = m_value;
    selectPart(m_options.entered);
}

void PartsBox::selectPart(DatePart part)
{
    selectSpan(m_layout.span(part));
}

void PartsBox::selectSpan(const PartSpan &span)
{
    setSelection(span.start, span.length);
}

void PartsBox::focusInEvent(QFocusEvent *event)
{
    // The focus rules filter events and have run enter() before this handler; the base class may
    // then replace the selection made there.
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Entered by key, the text puts the caret on its first blank.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        selectPart(m_options.entered);
}

// A click anywhere selects the first part again, as entering does.
void PartsBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (hasFocus())
        enter();
}

void PartsBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (hasFocus())
        enter();
}

void PartsBox::paste()
{
    const QString pasted = QApplication::clipboard()->text().trimmed();
    if (pasted.isEmpty())
        return;
    if (const auto moment = m_layout.readPasted(pasted)) {
        hold(*moment);
    } else {
        // The value and the text stay as they were.
        QToolTip::showText(mapToGlobal(QPoint(0, height())), noDateNotice, this);
    }
}

// Only what the keys allow: copying, and pasting a date.
void PartsBox::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copying = menu->addAction("복사", this, &QLineEdit::copy);
    copying->setObjectName("copy");
    copying->setEnabled(hasSelectedText());
    QAction *pasting = menu->addAction("붙여넣기", this, [this] { paste(); });
    pasting->setObjectName("paste");
    pasting->setEnabled(!isReadOnly() && !QApplication::clipboard()->text().isEmpty());
    menu->popup(event->globalPos());
}

bool PartsBox::mayLeave()
{
    // Judges the text itself, since m_value still holds the last good date while the text is
    // wrong: 2024.02.30 is refused with a notice, 0000.05.05 without one.
    switch (m_layout.read(displayText()).kind) {
    case DateReading::Date:
        return true;
    case DateReading::Blank:
        return m_options.allowsBlank;
    case DateReading::YearZero:
        return false;
    case DateReading::NoDate:
        QToolTip::showText(mapToGlobal(QPoint(0, height())), noDateNotice, this);
        return false;
    }
    return false;
}

// Every text that is a date, or blank, is the value at once. 1900.01.01 is drawn in the background's colour.
void PartsBox::takeText()
{
    // displayText() keeps the blanks, so positions match the layout; text() would drop them.
    const DateReading reading = m_layout.read(displayText());
    // A half-typed date leaves the previous value in place.
    if (reading.kind == DateReading::Date || reading.kind == DateReading::Blank)
        m_value = reading.value;
    const bool isHidden = m_value == drawnEmpty;
    // The style sheet is touched only when the state flips, as setting one makes Qt style the
    // widget anew.
    if (std::exchange(m_isHidden, isHidden) != isHidden)
        setStyleSheet(isHidden ? "QLineEdit { color: transparent; }" : QString());
}

void PartsBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeButton();
}

void PartsBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange)
        m_button->setEnabled(isEnabled() && !isReadOnly());
    else if (event->type() == QEvent::ParentChange)
        placeButton();
}

void PartsBox::placeButton()
{
    const bool hasButton = hasRoomForButton(this);
    m_button->setVisible(hasButton);
    m_button->setGeometry(width() - buttonWidth - 1, 1, buttonWidth, height() - 2);
    // Keeps the text from running under the button.
    setTextMargins(0, 0, hasButton ? buttonWidth : 0, 0);
}

DateBox::DateBox(const QString &name, Clock clock, const DateBoxOptions &options)
    : PartsBox(name, std::move(clock), DateLayout::date(), options)
{
    hold(naiveDateTime(now().date()));
}

void DateBox::setValue(QDate date)
{
    hold(date.isValid() ? naiveDateTime(date) : QDateTime());
}

DateTimeBox::DateTimeBox(const QString &name, Clock clock, const DateBoxOptions &options)
    : PartsBox(name, std::move(clock), DateLayout::dateTime(), options)
{
    hold(now());
}

QDateTime DateTimeBox::value() const
{
    // Held values are marked as UTC inside; the caller gets the same date and time of day as local
    // time.
    return held().isValid() ? QDateTime(held().date(), held().time()) : QDateTime();
}

void DateTimeBox::setValue(const QDateTime &moment)
{
    // The text shows whole seconds, so finer fractions are cut off to keep value and text equal.
    const QTime time = moment.time();
    hold(moment.isValid() ? naiveDateTime(moment.date(), QTime(time.hour(), time.minute(), time.second()))
                          : QDateTime());
}

} // namespace jaje
