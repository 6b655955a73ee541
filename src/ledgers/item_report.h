#pragma once

#include "frame/selection.h"
#include "workstation/workstation.h"

namespace jaje {

// Cumulative, month-to-date and period movements by item and day (view 1), by item (2), or by day and item
// (3).
Table itemReport(Workstation &ws, const Selection &selection);

// Over the rows of that result.
Expr carriedQuantity();
Expr stockQuantity();
Expr stockValue();

} // namespace jaje
