#pragma once

#include "frame/selection.h"
#include "reports/panel_figures.h"
#include "workstation/books.h"

// 매입소모월보: the period's lines spread over the twelve calendar months.
namespace jaje {

enum class Shown { Amounts = 1, Quantities = 2 };

// The lines of the selection that the result and its panels are made of.
Table monthlyLines(Books &books, const Selection &selection);
// One row per supplier (view 1), supplier and item (2), item (3), or item and supplier (4), by code or by
// name, with 금액1 to 금액12 (amount with VAT) and 수량1 to 수량12 by calendar month.
Table monthlyPurchases(const Table &lines, const Selection &selection);

// The supplier's lines set against all lines, each line under its own direction.
PanelFigures monthlyPanel(const Table &lines, const QString &supplierCode, const QString &name, Shown shown);
// Twelve figures for each of purchases, consumptions and others.
std::array<std::array<Decimal, 12>, 3> monthTotals(const Table &lines, Shown shown);

} // namespace jaje
