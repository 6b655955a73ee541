/*
 * Declares a page window that hands its document to a given function on printing and then accepts
 * itself.
 */
#pragma once

#include "platform/print/page_window.h"

namespace jaje::printout {

class PreviewWindow : public PageWindow
{
public:
    using Print = std::function<void(const Document &)>;

    PreviewWindow(Document document, const Print &print, Messages &messages, QWidget *parent);

private:
    PreviewWindow(Document document, PageView *view, const Print &print, Messages &messages, QWidget *parent);
};

} // namespace jaje::printout
