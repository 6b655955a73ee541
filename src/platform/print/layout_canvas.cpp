/*
 * Lets the user pick an item on the displayed page and push it about, without changing the layout
 * itself. A click or pickNeighbour() sets the picked origin; arrow keys and drags are then
 * reported through pushed(), as a movement or a growth in millimetres, for the receiver to carry
 * out. During a drag the distance is kept in m_drag, and frameOf() adds it to the picked item's
 * frames, so that the overlay and the handle follow the mouse.
 */
#include "platform/print/layout_canvas.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace jaje::printout {
namespace {

constexpr double keyStep = 1;
constexpr double fineStep = 0.1;
constexpr double dragStep = 0.5;
constexpr double reach = 4; // dots by which a click may miss a line or a handle
constexpr QColor pickColor{0x15, 0x65, 0xC0};
constexpr QColor pickShade{0x15, 0x65, 0xC0, 40};
constexpr QColor outlineColor{0xB4, 0xC0, 0xCE};

// The rules of a list belong to no line of the layout.
bool canBePicked(const Mark &mark)
{
    return mark.origin.line > 0;
}

QRectF reachable(const QRectF &frame)
{
    const double x = frame.width() < reach ? reach : 0;
    const double y = frame.height() < reach ? reach : 0;
    return frame.adjusted(-x, -y, x, y);
}

} // namespace

void LayoutCanvas::pick(const std::optional<Origin> &item)
{
    m_picked = item;
    viewport()->update();
    emit pickChanged();
}

void LayoutCanvas::pickNeighbour(int step)
{
    QList<Origin> items;
    for (const Mark &mark : page()) {
        // An item can leave several marks on a page, such as one for each row, but is one stop
        // here.
        if (canBePicked(mark) && !items.contains(mark.origin))
            items << mark.origin;
    }
    if (items.isEmpty())
        return;
    const qsizetype at = m_picked ? items.indexOf(*m_picked) : -1;
    // Adding the size keeps the remainder from going negative: from place 0 of 5, a step of -1
    // gives 4. With nothing picked on this page, either direction starts at the first item.
    pick(items[at < 0 ? 0 : (at + step + items.size()) % items.size()]);

    const QPoint corner = handle().center().toPoint();
    const auto reveal = [](QScrollBar *bar, int place, int extent) {
        if (place < 0 || place > extent)
            bar->setValue(bar->value() + place - extent / 2);
    };
    reveal(horizontalScrollBar(), corner.x(), viewport()->width());
    reveal(verticalScrollBar(), corner.y(), viewport()->height());
    setFocus();
}

QRectF LayoutCanvas::frameOf(const Mark &mark) const
{
    QRectF frame = mark.frame;
    // The distance is in millimetres, so it is added before the frame is mapped to the view.
    if (m_drag && mark.origin == m_picked) {
        if (m_drag->resizes)
            frame.setBottomRight(frame.bottomRight() + m_drag->distance);
        else
            frame.translate(m_drag->distance);
    }
    return paperToView().mapRect(frame);
}

QRectF LayoutCanvas::handle() const
{
    const auto mark = std::ranges::find_if(page(), [this](const Mark &m) { return m.origin == m_picked; });
    // An item that has no mark on this page gets an empty handle, which no click can hit.
    if (mark == page().end())
        return {};
    return {frameOf(*mark).bottomRight() - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)};
}

void LayoutCanvas::paintOverlay(QPainter &painter)
{
    for (const Mark &mark : page()) {
        const bool isPicked = mark.origin == m_picked;
        // Marks with a pen show their own lines; the others get a dotted outline to be found by.
        if (!isPicked && mark.style.pen > 0)
            continue;
        painter.setPen(isPicked ? QPen(pickColor) : QPen(outlineColor, 1, Qt::DotLine));
        painter.setBrush(isPicked ? QBrush(pickShade) : QBrush());
        painter.drawRect(reachable(frameOf(mark)));
    }
    painter.fillRect(handle(), pickColor);
}

void LayoutCanvas::keyPressEvent(QKeyEvent *event)
{
    static const std::map<int, QPointF> directions{
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    if (!m_picked || !directions.contains(event->key()))
        return PageView::keyPressEvent(event);
    const QPointF step =
        directions.at(event->key()) * (event->modifiers() & Qt::ControlModifier ? fineStep : keyStep);
    if (event->modifiers() & Qt::ShiftModifier)
        emit pushed({}, {step.x(), step.y()});
    else
        emit pushed(step, {0, 0});
}

void LayoutCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Comes before handle(), whose place would otherwise include the distance of an earlier drag.
    m_drag.reset();
    const bool resizes = handle().contains(event->position());
    if (!resizes) {
        // The smallest, so that a box does not hide what it surrounds.
        std::optional<Origin> found;
        double smallest = HUGE_VAL;
        for (const Mark &mark : page()) {
            const QRectF frame = reachable(frameOf(mark));
            if (canBePicked(mark) && frame.contains(event->position()) &&
                frame.width() * frame.height() < smallest) {
                smallest = frame.width() * frame.height();
                found = mark.origin;
            }
        }
        // A click beside the items finds none and so clears the pick.
        pick(found);
    }
    if (m_picked)
        m_drag = Drag{event->position(), resizes};
}

void LayoutCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_drag)
        return;
    const QPointF dots = event->position() - m_drag->start;
    // Holds just until the first real movement; after that the item can be dragged back to where
    // it began.
    if (m_drag->distance.isNull() && dots.manhattanLength() < reach)
        return; // an unsteady click
    // Dots become millimetres, rounded to half ones: 11 dots at 5 dots a millimetre are 2.2 mm,
    // 4.4 steps, hence 4 steps or 2 mm.
    m_drag->distance = QPointF((dots / paperToView().m11() / dragStep).toPoint()) * dragStep;
    viewport()->update();
}

void LayoutCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    mouseMoveEvent(event);
    // The drag is cleared before pushed() goes out; otherwise frameOf() would add the distance
    // again to an item that the receiver has already moved.
    const std::optional<Drag> drag = std::exchange(m_drag, {});
    if (!drag || drag->distance.isNull())
        return;
    if (drag->resizes)
        emit pushed({}, {drag->distance.x(), drag->distance.y()});
    else
        emit pushed(drag->distance, {0, 0});
}

} // namespace jaje::printout
