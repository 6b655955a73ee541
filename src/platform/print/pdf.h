#pragma once

#include "platform/print/printing.h"

namespace jaje {

// The pages that a printer would get. A failure leaves an earlier file whole.
void writePdf(const PrintJob &job, const QString &path, printout::Sheet sheet = printout::Sheet::Whole);

} // namespace jaje
