#pragma once

#include "workstation/workstation.h"

namespace jaje {

// Writes the rows to Excel\SCREEN_REPORT.xls, says so, and returns that relative path.
QString make_excel(Workstation &ws, const QString &screenName, const QString &reportName, const Table &rows);
// The same without a word: for a screen that exports as it goes.
QString make_excel2(Workstation &ws, const QString &screenName, const QString &reportName, const Table &rows);
// Shows the file in the spreadsheet program and offers to quit that again. Does nothing for an empty name.
void 엑셀파일열기(Workstation &ws, const QString &ExcelFileName);

} // namespace jaje
