#pragma once

#include "platform/print/page_view.h"

namespace jaje::printout {

// A page on which items are picked, and pushed about by mouse or arrow keys.
class LayoutCanvas : public PageView
{
    Q_OBJECT

public:
    const std::optional<Origin> &picked() const { return m_picked; }
    void pick(const std::optional<Origin> &item);
    // The next item of the page, or the one before.
    void pickNeighbour(int step);

signals:
    void pickChanged();
    // In millimetres.
    void pushed(QPointF moved, QSizeF grown);

protected:
    void paintOverlay(QPainter &painter) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Drag {
        QPointF start;
        bool resizes = false;
        QPointF distance; // in millimetres
    };

    QRectF frameOf(const Mark &mark) const;
    // The corner by which the picked item is resized.
    QRectF handle() const;

    std::optional<Origin> m_picked;
    std::optional<Drag> m_drag;
};

} // namespace jaje::printout
