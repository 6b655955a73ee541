#pragma once

#include "frame/selection.h"
#include "platform/sheet/spreadsheet_program.h"
#include "workstation/books.h"

// The daily materials workbook: a sheet of the firm's own design whose cells the cell map 에셀 names.
namespace jaje {

inline constexpr char dailyWorkbook[] = "excel/자재일보.xls";

// The sales lines of the year up to the end of the period, of every company: d31_date, d11_code, d14_code,
// d14_name, d31_qty, hon, 법인코드 and 공장코드.
Table readSalesLines(Books &books, Period period);

// The cells that the item report's rows, the cell map and the sales lines give, for the report date and
// end date of the period. Sales lines before the first-use date count in no year.
std::vector<CellValue> dailyWorkbookCells(const CompanyScope &scope, QDate firstUse, const Table &cellMap,
                                          const Table &items, const Table &salesLines, Period period);

// Fills the workbook through the spreadsheet program from the rows that the item report shows for the
// period, and saves it.
void fillDailyWorkbook(Books &books, SpreadsheetProgram &spreadsheet, QDate firstUse, const Table &items,
                       Period period);

} // namespace jaje
