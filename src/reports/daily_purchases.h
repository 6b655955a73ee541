#pragma once

#include "frame/column_spec.h"
#include "frame/selection.h"
#include "reports/panel_figures.h"
#include "workstation/books.h"

// 매입소모일보: the period's purchases and consumptions in nine views of date, supplier and item.
namespace jaje {

// The columns of the result and of the grid's views.
const ColumnSpec &dailyColumns();

// Views 1 to 3 and 5 to 7 carry each supplier's carried-over amount in 전월이월; views 4, 8 and 9 keep the
// start date's month alone and end with a day total, an empty row and a grand total.
Table dailyPurchases(Books &books, const Selection &selection);
bool keepsOneMonth(int view);

// The carried-over amounts of the suppliers of these rows, each counted once.
Decimal carriedOver(const Table &rows);
// The panel for the rows of this supplier name.
PanelFigures dailyPanel(const Table &rows, const QString &name);

} // namespace jaje
