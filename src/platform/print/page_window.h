#pragma once

#include "platform/print/page_view.h"
#include "platform/ui/boxes.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

namespace jaje::printout {

// What the preview and the layout editor share: a document to leaf through and zoom.
class PageWindow : public Window
{
protected:
    PageWindow(const QString &name, Document document, PageView *view, Messages &messages, QWidget *parent);

    form::Item pageControls();
    const Document &document() const { return m_document; }
    // Stays on the same page as far as it can.
    void setDocument(Document document);
    void turnTo(int page);
    void perform(const Action &action) override;

    Messages &m_messages;

private:
    Document m_document;
    PageView *m_view;
    NumberBox *m_pageBox;
    QLabel *m_pageCount;
    int m_page = 1;
};

} // namespace jaje::printout
