#pragma once

#include "frame/selection.h"
#include "workstation/books.h"

namespace jaje {

// Movements since the first use, in the month to date and in the period, by item and day (view 1), by
// item (2), or by day and item (3).
Table itemReport(Books &books, const Selection &selection, QDate firstUse);

// Over the rows of that result.
Expr carriedQuantity();
Expr stockQuantity();
Expr stockValue();

} // namespace jaje
