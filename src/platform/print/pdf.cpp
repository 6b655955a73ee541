/*
 * Renders a job's pages to a PDF in memory and saves the bytes only after paintDocument has
 * returned, so a throw while painting never reaches the file.
 */
#include "platform/print/pdf.h"

#include "platform/files/files.h"
#include "platform/print/page_painter.h"

#include <QBuffer>
#include <QPdfWriter>

namespace jaje {

void writePdf(const PrintJob &job, const QString &path, printout::Sheet sheet)
{
    const printout::Document document(job);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(document.name());
    paintDocument(document, writer, sheet);
    saveFile(path, buffer.data());
}

} // namespace jaje
