#include "platform/print/system_printing.h"

#include "platform/print/layout_editor.h"
#include "platform/print/page_painter.h"
#include "platform/print/preview_window.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace jaje {
namespace {

using namespace printout;

QPrinterInfo defaultPrinter()
{
    const QPrinterInfo chosen = QPrinterInfo::defaultPrinter();
    if (chosen.isNull())
        throw Refusal("기본 프린터가 없습니다. 프린터를 설치하고 기본 프린터로 지정하십시오.", "인쇄");
    return chosen;
}

} // namespace

void SystemPrinting::printOnDefaultPrinter(const Document &document) const
{
    QPrinter printer(defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(document.name());
    if (m_pageLayout)
        printer.setPageLayout(*m_pageLayout);
    printer.setFullPage(true); // layouts measure from the edge of the paper
    paintDocument(document, printer, document.sheetOnPrinter());
}

void SystemPrinting::print(const PrintJob &job)
{
    printOnDefaultPrinter(Document(job));
}

void SystemPrinting::preview(const PrintJob &job, QWidget *parent)
{
    PreviewWindow(
        Document(job), [this](const Document &document) { printOnDefaultPrinter(document); }, m_messages,
        parent)
        .exec();
}

void SystemPrinting::pageSetup(QWidget *parent)
{
    QPrinter printer(defaultPrinter(), QPrinter::HighResolution);
    if (m_pageLayout)
        printer.setPageLayout(*m_pageLayout);
    if (QPageSetupDialog(&printer, parent).exec() == QDialog::Accepted)
        m_pageLayout = printer.pageLayout();
}

void SystemPrinting::editLayout(const PrintJob &job, QWidget *parent)
{
    LayoutEditor(LayoutDraft(job), m_messages, parent).exec();
}

} // namespace jaje
