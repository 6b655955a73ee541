/*
 * Leafs through a document in a PageView and keeps the page box, the page count and the percentage
 * in step with it. The paging buttons, the box and setDocument all go through turnTo, which alone
 * changes m_page and brings the number into range. Zooming goes straight to the view, whose zoomed
 * signal updates the percentage.
 */
#include "platform/print/page_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>

namespace jaje::printout {

PageWindow::PageWindow(const QString &name, Document document, PageView *view, Messages &messages,
                       QWidget *parent)
    : Window(name, name + " - " + document.name(), TitleButtons::All, parent), m_messages(messages),
      m_document(std::move(document)), m_view(view), m_pageBox(new NumberBox("쪽", "99999")),
      m_pageCount(new QLabel)
{
    // On a screen with 1280 x 720 available this comes to 1229 x 691.
    constexpr QSize roomy(1300, 1000);
    resize(roomy.boundedTo(screen()->availableSize() * 0.96));
}

// Puts the box and the count, made by the constructor, into a row. When it is called before the
// first turnTo, the percentage is already connected as setPage emits zoomed.
form::Item PageWindow::pageControls()
{
    const auto command = [this](const QString &caption, const Action &action, int key) {
        return button(caption, caption, action, key);
    };
    auto *percent = new QLabel;
    percent->setAlignment(Qt::AlignCenter);
    // A fixed least width, so that the buttons beside it stay put while the figure changes.
    percent->setMinimumWidth(percent->fontMetrics().horizontalAdvance("00000%"));
    connect(m_view, &PageView::zoomed, percent,
            [this, percent] { percent->setText(QString::number(m_view->percent()) + "%"); });

    m_pageCount->setObjectName("쪽수");
    m_pageBox->setAccessibleName("쪽");
    m_pageBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    onLeave(m_pageBox, [this] { turnTo(int(m_pageBox->value().toInteger())); });
    // Moving the focus makes the user leave the box, and that turns the page.
    onKey(m_pageBox, Qt::Key_Return, [this] { m_view->setFocus(); });
    // The plus sign without Shift.
    new QShortcut(Qt::Key_Equal, this, this, [this] { m_view->zoomBy(1); });

    return form::Row{command(
                         "처음", [this] { turnTo(1); }, Qt::Key_Home),
                     command(
                         "이전", [this] { turnTo(m_page - 1); }, Qt::Key_PageUp),
                     m_pageBox,
                     m_pageCount,
                     command(
                         "다음", [this] { turnTo(m_page + 1); }, Qt::Key_PageDown),
                     command(
                         "끝", [this] { turnTo(m_document.pageCount()); }, Qt::Key_End),
                     "   ",
                     command(
                         "축소", [this] { m_view->zoomBy(-1); }, Qt::Key_Minus),
                     percent,
                     command(
                         "확대", [this] { m_view->zoomBy(1); }, Qt::Key_Plus),
                     command(
                         "한 쪽 보기", [this] { m_view->showWholePage(); }, Qt::Key_Asterisk)};
}

void PageWindow::setDocument(Document document)
{
    m_document = std::move(document);
    turnTo(m_page);
}

void PageWindow::turnTo(int page)
{
    // Needs a count of at least 1. A 0 from the box becomes 1, and a number past the end becomes
    // the last page.
    page = std::clamp(page, 1, m_document.pageCount());
    m_view->setPage(m_document.paper(), m_document.page(page));
    // A new document shown at the same page keeps its scroll position. The test has to come before
    // m_page is set.
    if (page != m_page)
        m_view->verticalScrollBar()->setValue(0);
    m_page = page;
    m_pageBox->setValue(page);
    m_pageCount->setText(QString("/ %1 쪽").arg(m_document.pageCount()));
}

// Exceptions of other types pass on to the caller.
void PageWindow::perform(const Action &action)
{
    try {
        action();
    } catch (const Refusal &refusal) {
        m_messages.show({refusal.message(), refusal.title(), Sign::Exclamation});
    } catch (const Failure &failure) {
        m_messages.show({failure.message(), objectName(), Sign::Stop});
    }
}

} // namespace jaje::printout
