#pragma once

#include "platform/print/pdf.h"
#include "support/outside.h"

namespace jaje {

// The text of the job's pages as another reader finds it, with single blanks.
inline std::string printedText(const PrintJob &job, const QString &pdf)
{
    writePdf(job, pdf);
    return outputOf("pdftotext", {"-layout", pdf, "-"}).simplified().toStdString();
}

} // namespace jaje
