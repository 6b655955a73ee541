#pragma once

#include "platform/table/table.h"

#include <QString>

namespace jaje {

// Writes an Excel 5 workbook in the named type: the column names, then every row. What one sheet cannot hold
// goes on further sheets. A text that the format cannot hold whole is refused; an earlier file then stays as
// it was.
void writeExcel5(const Table &table, const QString &path, const QString &font);

} // namespace jaje
