#pragma once

#include "platform/print/document.h"

#include <QAbstractScrollArea>

namespace jaje::printout {

// One sheet of paper on a grey desk. Until it is zoomed, the sheet is as wide as the view allows.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    PageView();

    void setPage(QSizeF paper, Page page);
    const Page &page() const { return m_page; }

    int percent() const;
    void zoomBy(int steps);
    void showWholePage();

    // From millimetres on the paper to the viewport.
    QTransform paperToView() const;

signals:
    void zoomed();

protected:
    // Paints above the page, in the viewport's coordinates.
    virtual void paintOverlay(QPainter &) {}

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class Fit { Width, WholePage, None };

    double actualSize() const;
    void arrange();

    QSizeF m_paper{1, 1};
    Page m_page;
    Fit m_fit = Fit::Width;
    double m_dotsPerMillimetre = 1;
};

} // namespace jaje::printout
