#pragma once

#include "frame/selection.h"
#include "workstation/books.h"

namespace jaje {

// For each item the stock carried into the period since the first use, then every slip of the period with
// the stock before it.
Table itemLedger(Books &books, const Selection &selection, QDate firstUse);

} // namespace jaje
