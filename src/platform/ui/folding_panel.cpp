/*
 * Folds a panel by swapping which of its children are shown: the title button with the content, or
 * the strip. The strip's visibility is the only record of the folded state; isFolded() reads it
 * and setFolded() changes it. Clicks on the title and on the strip both end in setFolded(), which
 * also shifts width to or from the neighbour when the parent is a QSplitter.
 */
#include "platform/ui/folding_panel.h"

#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace jaje {
namespace {

class Strip : public QWidget
{
public:
    Strip(QString title, std::function<void()> clicked)
        : m_title(std::move(title)), m_clicked(std::move(clicked))
    {
        setProperty("role", "strip");
        setAttribute(Qt::WA_StyledBackground);
        setCursor(Qt::PointingHandCursor);
        setToolTip(m_title);
        setFixedWidth(28);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        // After the shift and the quarter turn, x runs down the strip and y runs to the left. The
        // rectangle therefore starts at y = -28 to cover the strip's width from its right edge to
        // its left.
        painter.translate(0, 12);
        painter.rotate(90);
        painter.drawText(QRect(0, -width(), height(), width()), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    }
    void mouseReleaseEvent(QMouseEvent *) override { m_clicked(); }

private:
    QString m_title;
    std::function<void()> m_clicked;
};

} // namespace

FoldingPanel::FoldingPanel(const QString &title, QWidget *content, QWidget *parent)
    : QWidget(parent), m_title(new QPushButton(title)), m_content(content),
      m_strip(new Strip(title, [this] { setFolded(false); }))
{
    setObjectName("sidePanel");
    m_title->setObjectName("sidePanelTitle");
    m_title->setProperty("role", "panelTitle");
    m_title->setFocusPolicy(Qt::NoFocus);
    m_title->setToolTip("접기");
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_title);
    column->addWidget(m_content, 1);
    column->addWidget(m_strip, 1);
    m_strip->hide();
    connect(m_title, &QPushButton::clicked, this, [this] { setFolded(true); });
}

bool FoldingPanel::isFolded() const
{
    // Unlike isVisible(), this holds even while the panel itself or its window is not on screen.
    return m_strip->isVisibleTo(this);
}

void FoldingPanel::setFolded(bool folded)
{
    // Folding twice would otherwise store the strip's width as the width to return to.
    if (folded == isFolded())
        return;
    if (folded)
        m_unfoldedWidth = width();
    m_title->setVisible(!folded);
    m_content->setVisible(!folded);
    m_strip->setVisible(folded);
    // The limit keeps the splitter from widening a folded panel; it has to be lifted before
    // setSizes() asks for the old width.
    setMaximumWidth(folded ? m_strip->width() : QWIDGETSIZE_MAX);
    // The splitter gives the room that the panel frees or takes to its neighbour.
    if (auto *splitter = qobject_cast<QSplitter *>(parentWidget())) {
        QList<int> sizes = splitter->sizes();
        const int index = splitter->indexOf(this);
        const int wanted = folded ? m_strip->width() : m_unfoldedWidth;
        // With sizes {200, 600}, folding to 28 gives the neighbour 600 + 200 - 28 = 772, so the
        // total stays 800. The last pane has no neighbour after it, and only its own size is
        // changed.
        if (index + 1 < sizes.size())
            sizes[index + 1] += sizes[index] - wanted;
        sizes[index] = wanted;
        splitter->setSizes(sizes);
    }
}

} // namespace jaje
