/*
 * Puts a PageView under a bar of page controls with print and close buttons. The public
 * constructor makes the view and passes it to the private one, so that the base class and the
 * window's content get the same view.
 */
#include "platform/print/preview_window.h"

#include "platform/ui/theme.h"

#include <QPushButton>

namespace jaje::printout {

PreviewWindow::PreviewWindow(Document document, const Print &print, Messages &messages, QWidget *parent)
    : PreviewWindow(std::move(document), new PageView, print, messages, parent)
{
}

PreviewWindow::PreviewWindow(Document document, PageView *view, const Print &print, Messages &messages,
                             QWidget *parent)
    : PageWindow("인쇄 미리보기", std::move(document), view, messages, parent)
{
    // print is copied, as the lambda outlives the constructor's argument. If it throws, accept is
    // not reached.
    const auto printAndClose = [this, print] {
        print(this->document());
        accept();
    };
    QPushButton *printButton = button("인쇄", "인쇄", printAndClose, Qt::Key_F4);
    printButton->setIcon(theme::icon("print"));
    QPushButton *close = closeButton("닫기", "닫기", Qt::Key_F6);
    close->setIcon(theme::icon("close"));

    using namespace form;
    setContent(Column{Row{pageControls(), space, printButton, close}, stretched(view)});
    turnTo(1);
    view->setFocus();
}

} // namespace jaje::printout
