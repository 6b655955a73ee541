#pragma once

#include "frame/selection.h"
#include "workstation/books.h"

namespace jaje {

// Receipts, issues and the stock carried in since the first use, by item and day (view 1) or by item
// (view 2).
Table itemRegister(Books &books, const Selection &selection, QDate firstUse);

} // namespace jaje
