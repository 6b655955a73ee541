/*
 * Draws a caption with window buttons and moves, minimises, enlarges or closes the window that
 * holds it. A press records where the window was gripped, and later moves use that point if the
 * system will not do the dragging. The maximise button and a double click share one toggle. A
 * separate function fits any window into its screen's work area.
 */
#include "platform/ui/title_bar.h"

#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace jaje {

TitleBar::TitleBar(const QString &title, TitleButtons buttons) : m_buttons(buttons)
{
    setProperty("role", "title");
    setFixedHeight(32);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 0, 0);
    row->setSpacing(0);
    auto *label = new QLabel(title);
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label, 1);
    if (buttons == TitleButtons::All || buttons == TitleButtons::MinimiseAndClose)
        addButton("window-minimise", "최소화", [this] { window()->showMinimized(); });
    if (buttons == TitleButtons::All)
        addButton("window-maximise", "최대화", [this] { toggleMaximised(); });
    if (buttons != TitleButtons::None)
        addButton("window-close", "창 닫기", [this] { window()->close(); });
}

void TitleBar::addButton(const QString &icon, const QString &tip, const std::function<void()> &action)
{
    auto *button = new QToolButton;
    button->setObjectName(icon);
    button->setIcon(theme::icon(icon));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    // A click here leaves the focus in the box being typed in.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, action);
    layout()->addWidget(button);
}

// By hand, because window managers often decline to maximise a dialog.
void TitleBar::toggleMaximised()
{
    // A valid m_restored means that the window is enlarged now. The target is read before the next
    // line overwrites or clears it.
    const QRect target = m_restored.isValid() ? m_restored : screen()->availableGeometry();
    m_restored = m_restored.isValid() ? QRect() : window()->geometry();
    window()->setGeometry(target);
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    // The pointer's distance from the window's corner, kept constant by the fallback in
    // mouseMoveEvent.
    m_grip = event->globalPosition().toPoint() - window()->pos();
}

void TitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && !window()->windowHandle()->startSystemMove())
        window()->move(event->globalPosition().toPoint() - m_grip);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent *)
{
    if (m_buttons == TitleButtons::All)
        toggleMaximised();
}

void keepInWorkArea(QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    // Shrinks first, because the room left for moving depends on the new size.
    window->resize(window->size().boundedTo(area.size()));
    // In an area from 0 to 1920, a window 800 wide at 1500 has 1120 to spare and moves to 1120.
    // The max comes last, so the top left corner wins if a minimum size keeps the window too
    // large.
    const auto inside = [](int at, int from, int room) { return std::max(from, std::min(at, from + room)); };
    window->move(inside(window->x(), area.x(), area.width() - window->width()),
                 inside(window->y(), area.y(), area.height() - window->height()));
}

} // namespace jaje
