/*
 * Prints documents on installed printers and runs the windows for preview, page set-up, printer
 * settings and layout editing. Printing directly and printing from the preview both end in
 * printOn, which looks the printer up by name at that moment and applies the page layout that
 * pageSetup last stored.
 */
#include "platform/print/system_printing.h"

#include "platform/print/layout_editor.h"
#include "platform/print/page_painter.h"
#include "platform/print/preview_window.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace jaje {
namespace {

using namespace printout;

// The named printer, or the default one.
QPrinterInfo installed(const QString &name)
{
    const QPrinterInfo chosen =
        name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    // A null printer means two things: with an empty name there is no default printer, otherwise
    // the name is unknown.
    if (chosen.isNull() && name.isEmpty())
        throw Refusal("기본 프린터가 없습니다. 프린터를 설치하고 기본 프린터로 지정하십시오.", "인쇄");
    if (chosen.isNull())
        throw unknownPrinter(name);
    return chosen;
}

} // namespace

QStringList SystemPrinting::printers()
{
    return QPrinterInfo::availablePrinterNames();
}

void SystemPrinting::printOn(const QString &name, const Document &document) const
{
    QPrinter printer(installed(name), QPrinter::HighResolution);
    printer.setDocName(document.name());
    // Must come before setFullPage: a QPageLayout carries its own mode and would undo the full
    // page.
    if (m_pageLayout)
        printer.setPageLayout(*m_pageLayout);
    printer.setFullPage(true); // layouts measure from the edge of the paper
    paintDocument(document, printer, document.sheetOnPrinter());
}

void SystemPrinting::print(const PrintJob &job)
{
    printOn(job.paper.printer, Document(job));
}

void SystemPrinting::preview(const PrintJob &job, QWidget *parent)
{
    const QString printer = job.paper.printer;
    // The window passes back the document to print, and the lambda keeps its own copy of the
    // printer's name.
    PreviewWindow(
        Document(job), [this, printer](const Document &document) { printOn(printer, document); }, m_messages,
        parent)
        .exec();
}

void SystemPrinting::pageSetup(QWidget *parent)
{
    // The dialog needs some printer to work on, so without a default one this throws before a
    // window opens.
    QPrinter printer(installed({}), QPrinter::HighResolution);
    if (m_pageLayout)
        printer.setPageLayout(*m_pageLayout);
    // A cancelled dialog leaves the earlier layout, or none, in force.
    if (QPageSetupDialog(&printer, parent).exec() == QDialog::Accepted)
        m_pageLayout = printer.pageLayout();
}

void SystemPrinting::setUpPrinter(const QString &name, QWidget *parent)
{
    QPrinter printer(installed(name));
    // No document is painted here, whichever button closes the dialog.
    QPrintDialog(&printer, parent).exec();
}

void SystemPrinting::editLayout(const PrintJob &job, QWidget *parent)
{
    LayoutEditor(LayoutDraft(job), m_messages, parent).exec();
}

} // namespace jaje
