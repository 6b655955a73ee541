/*
 * Builds frameless dialogs with their own title bar, border, buttons and keyboard handling.
 * Content goes into a body widget, and size and place are worked out each time the window turns
 * from hidden to visible. Button clicks, trapped keys and focus moves pass through finishInput
 * before anything else happens, so that the rule for leaving a box runs even where the focus has
 * not moved. Return acts as Tab, except on a button, which it presses.
 */
#include "platform/ui/window.h"

#include "platform/ui/focus_rules.h"
#include "platform/ui/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace jaje {
namespace {

// Makes the keypad's Enter the same key as Return.
int keyOf(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Enter ? int(Qt::Key_Return) : event->key();
}

// Watches one control for one key and sees it before the control does. The control owns the trap,
// which goes with it. Keys are compared after keyOf, so both Enter keys are trapped by giving
// Key_Return; Key_Enter would never match.
class KeyTrap : public QObject
{
public:
    KeyTrap(QWidget *control, int key, std::function<void()> action)
        : QObject(control), m_key(key), m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *control, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || keyOf(static_cast<QKeyEvent *>(event)) != m_key)
            return false;
        finishInput(nullptr);
        m_action();
        // Where the action has sent the focus elsewhere, the key has done its work.
        return static_cast<QWidget *>(control)->window()->focusWidget() != control;
    }

private:
    int m_key;
    std::function<void()> m_action;
};

// Asks for the room of all its content, so that a window opens as large as it needs up to its limit.
class ScrollingBody : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // QScrollArea caps its own hint, which would open a window too small for large content. The
    // frame counts on both sides.
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

} // namespace

Window::Window(const QString &name, const QString &title, TitleButtons buttons, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_body(new QWidget)
{
    setObjectName(name);
    setWindowTitle(title);
    setSizeGripEnabled(buttons == TitleButtons::All);
    auto *frame = new QVBoxLayout(this);
    // Leaves free the one pixel at each edge where paintEvent draws the border.
    frame->setContentsMargins(1, 1, 1, 1);
    frame->setSpacing(0);
    if (!title.isEmpty() || buttons != TitleButtons::None)
        frame->addWidget(new TitleBar(title, buttons));
    frame->addWidget(m_body, 1);
}

void Window::setContent(const form::Item &content)
{
    // Decides here whether the content can scroll, so m_centredFrom has to be set before this
    // call.
    if (!m_centredFrom) {
        content.attachTo(m_body);
        return;
    }
    auto *inner = new QWidget;
    content.attachTo(inner);
    auto *scroll = new ScrollingBody;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content grow with the window; without it the content would keep its own size.
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(scroll);
}

void Window::setVisible(bool visible)
{
    // Showing a window that is already visible leaves its size and place alone.
    if (visible && !isVisible()) {
        // The style sheet's paddings and fonts count in the size hint, so they must be applied
        // before it is read.
        ensurePolished();
        layout()->activate();
        if (m_centredFrom) {
            const QScreen *desktop = QGuiApplication::screenAt(*m_centredFrom);
            // The room runs from the given point to the bottom right of the work area. A point
            // outside all screens falls back to the window's own screen.
            const QRect room(*m_centredFrom,
                             (desktop ? desktop : screen())->availableGeometry().bottomRight());
            // Where the content scrolls one way, the bar takes room from the other, which then scrolls too
            // unless the window widens by the bar.
            QSize wanted = sizeHint();
            // With a bar of 16 and a room of 1000 by 700, content of 900 by 800 becomes 916 wide,
            // which fits, and the window opens at 916 by 700 with one bar. Content 990 wide
            // becomes 1006, so the height grows too, and both are cut to the room.
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
            if (wanted.height() > room.height())
                wanted.rwidth() += bar;
            if (wanted.width() > room.width())
                wanted.rheight() += bar;
            resize(wanted.boundedTo(room.size()));
            m_place = room.center() - rect().center();
        } else if (m_fills) {
            // Filling starts at m_place, which must hold a value whenever m_fills is set.
            const QScreen *desktop = QGuiApplication::screenAt(*m_place);
            const QRect area = (desktop ? desktop : screen())->availableGeometry();
            // From (100, 50) to a last pixel of (1919, 1079) this gives 1820 by 1030, as QRect
            // includes both corners.
            resize(QRect(*m_place, area.bottomRight()).size());
        } else if (!testAttribute(Qt::WA_Resized)) {
            // resize itself sets WA_Resized, so a window hidden and shown again keeps the size it
            // had.
            resize(sizeHint());
        }
        const bool hasHost = parentWidget() && parentWidget()->isVisible();
        const QRect host = hasHost ? parentWidget()->window()->geometry() : screen()->availableGeometry();
        move(m_place.value_or(host.center() - rect().center()));
        // Comes after the size and place are set, since it corrects both.
        keepInWorkArea(this);
    }
    QDialog::setVisible(visible);
    if (visible)
        activateWindow();
}

QPushButton *Window::plainButton(const QString &name, const QString &caption, int key)
{
    auto *button = new QPushButton(caption, m_body);
    button->setObjectName(name);
    // Otherwise QDialog could press a button on Return of its own accord; keyPressEvent decides
    // that here.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus); // a click leaves the focus in the box, just as a key does
    if (key != 0) {
        // Belongs to the window, so the key works wherever the focus is inside it. It goes through
        // click(), which does nothing on a disabled button.
        const auto shortcut = new QShortcut(QKeySequence(key), this, button, &QPushButton::click);
        // A key held down counts as one press.
        shortcut->setAutoRepeat(false);
        button->setToolTip(shortcut->key().toString());
    }
    return button;
}

QPushButton *Window::button(const QString &name, const QString &caption, const Action &action, int key)
{
    QPushButton *button = plainButton(name, caption, key);
    connect(button, &QPushButton::clicked, this, [this, action] {
        // The focus is still in the box, so its rule for leaving has not run yet. If that refuses,
        // the action is dropped.
        if (finishInput(focusWidget()))
            perform(action);
    });
    return button;
}

QPushButton *Window::closeButton(const QString &name, const QString &caption, int key)
{
    QPushButton *button = plainButton(name, caption, key);
    // Goes straight to reject without finishInput, so an unfinished entry does not hold the user
    // in the window.
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

QCheckBox *Window::checkBox(const QString &name, const QString &caption, bool ticked, const Action &clicked)
{
    auto *box = new QCheckBox(caption, m_body);
    box->setObjectName(name);
    box->setChecked(ticked);
    if (clicked)
        on(box, &QCheckBox::clicked, clicked);
    return box;
}

void Window::onKey(QWidget *control, Qt::Key key, const Action &action)
{
    new KeyTrap(control, key, [this, action] { perform(action); });
}

void Window::onRightClick(QWidget *control, const Action &action)
{
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    on(control, &QWidget::customContextMenuRequested, action);
}

void Window::onLeave(QWidget *control, const Action &action)
{
    whenLeft(control, [this, action] {
        perform(action);
        return true;
    });
}

void Window::keyPressEvent(QKeyEvent *event)
{
    // The other keys keep QDialog's handling, such as Escape to reject.
    if (keyOf(event) != Qt::Key_Return)
        QDialog::keyPressEvent(event);
    else if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
        button->click();
    else
        focusNextPrevChild(true);
}

// Tab and Return both come through here. Returning true tells Qt that the move is dealt with, so
// the focus stays where the rule put it. While the window is hidden no rule is run.
bool Window::focusNextPrevChild(bool next)
{
    QWidget *const control = focusWidget();
    // The rule for leaving may keep the focus, or send it somewhere itself.
    if (isVisible() && (!finishInput(control) || focusWidget() != control))
        return true;
    return QDialog::focusNextPrevChild(next);
}

void Window::paintEvent(QPaintEvent *)
{
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, theme::background);
    shade.setColorAt(1, theme::background.darker(103));
    QPainter painter(this);
    // Fills everything with the accent, then covers all but the outermost pixel, which remains as
    // the border.
    painter.fillRect(rect(), theme::accent);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), shade);
}

void closeAllWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        // The qualified call uses QDialog's own done even where a subclass overrides it, and a
        // running exec() returns Rejected. Windows of other kinds get an ordinary close event,
        // which they may refuse.
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->QDialog::done(QDialog::Rejected); // without the questions of an ordinary closing
        else
            window->close();
    }
}

} // namespace jaje
