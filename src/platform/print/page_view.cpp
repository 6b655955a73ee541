/*
 * Shows one page on a scrolling desk, at a scale held in dots per millimetre. setPage, zooming and
 * resizing all end in arrange, which refits the scale while a fit is in force, sets the scroll
 * ranges, asks for a repaint and emits zoomed. Painting works out the sheet's place afresh from
 * the scale and the scroll bars through paperToView.
 */
#include "platform/print/page_view.h"

#include "platform/print/page_painter.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace jaje::printout {
namespace {

constexpr int deskMargin = 12;
constexpr int scrollStep = 40;
constexpr double zoomStep = 1.25;
constexpr double leastZoom = 0.25;
constexpr double mostZoom = 4;
constexpr double mostFittedZoom = 1.25;
constexpr QColor desk{0x8C, 0x97, 0xA5};

} // namespace

PageView::PageView()
{
    setObjectName("용지");
    setAccessibleName("용지");
    setFocusPolicy(Qt::StrongFocus);
    // A bar that came and went would change the width that the sheet is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(scrollStep);
    verticalScrollBar()->setSingleStep(scrollStep);
}

void PageView::setPage(QSizeF paper, Page page)
{
    m_paper = paper;
    m_page = std::move(page);
    arrange();
}

double PageView::actualSize() const
{
    return logicalDpiX() / millimetresPerInch;
}

int PageView::percent() const
{
    return qRound(100 * m_dotsPerMillimetre / actualSize());
}

// Gives up the fit, so that a later resize or page keeps the chosen scale. Two steps up from 100%
// come to 156%.
void PageView::zoomBy(int steps)
{
    m_fit = Fit::None;
    m_dotsPerMillimetre = std::clamp(m_dotsPerMillimetre * std::pow(zoomStep, steps),
                                     leastZoom * actualSize(), mostZoom * actualSize());
    arrange();
}

void PageView::showWholePage()
{
    m_fit = Fit::WholePage;
    arrange();
}

void PageView::arrange()
{
    const QSize room = viewport()->size() - QSize(2 * deskMargin, 2 * deskMargin);
    if (m_fit != Fit::None) {
        const double limit =
            m_fit == Fit::Width ? mostFittedZoom * actualSize() : room.height() / m_paper.height();
        // The lower bound also keeps the scale positive when the view is smaller than its margins
        // and room is negative.
        m_dotsPerMillimetre =
            std::max(std::min(room.width() / m_paper.width(), limit), leastZoom * actualSize());
    }
    const QSize beyond = (m_paper * m_dotsPerMillimetre).toSize() - room;
    horizontalScrollBar()->setRange(0, std::max(0, beyond.width()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setRange(0, std::max(0, beyond.height()));
    verticalScrollBar()->setPageStep(room.height());
    viewport()->update();
    emit zoomed();
}

QTransform PageView::paperToView() const
{
    const QSize spare = viewport()->size() - (m_paper * m_dotsPerMillimetre).toSize();
    // In a view 800 wide, a sheet of 600 is centred at 100. One of 1000 starts at 12 with a scroll
    // range of 224, and at the end of it reaches from -212 to 788, which leaves the same margin on
    // the right.
    const int left = std::max(deskMargin, spare.width() / 2) - horizontalScrollBar()->value();
    const int top = std::max(deskMargin, spare.height() / 2) - verticalScrollBar()->value();
    return QTransform::fromTranslate(left, top).scale(m_dotsPerMillimetre, m_dotsPerMillimetre);
}

void PageView::paintEvent(QPaintEvent *)
{
    const QRectF sheet = paperToView().mapRect(QRectF({}, m_paper));
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), desk);
    painter.fillRect(sheet.translated(3, 3), desk.darker(130));
    painter.fillRect(sheet, Qt::white);
    // Only moved, not scaled, as paintPage does the scaling itself.
    painter.translate(sheet.topLeft());
    paintPage(painter, m_page, m_dotsPerMillimetre);
    painter.resetTransform();
    paintOverlay(painter);
}

void PageView::resizeEvent(QResizeEvent *)
{
    arrange();
}

void PageView::wheelEvent(QWheelEvent *event)
{
    // However large the wheel's delta, one event zooms by at most one step.
    if (event->modifiers() & Qt::ControlModifier)
        zoomBy(std::clamp(event->angleDelta().y(), -1, 1));
    else
        QAbstractScrollArea::wheelEvent(event);
}

} // namespace jaje::printout
