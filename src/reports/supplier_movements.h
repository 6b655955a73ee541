#pragma once

#include "frame/column_spec.h"
#include "frame/selection.h"
#include "reports/panel_figures.h"
#include "workstation/books.h"

// 거래처별수불: purchases and consumptions side by side, in nine views of day, supplier and item.
namespace jaje {

const ColumnSpec &supplierColumns();

// The item codes that the lines must lie between, besides the selection's supplier codes.
Table supplierMovements(Books &books, const Selection &selection, const CodeRange &items);

// The panel for the rows of this supplier name; the lines of others stay empty.
PanelFigures supplierPanel(const Table &rows, const QString &name);

} // namespace jaje
