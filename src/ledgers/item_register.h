#pragma once

#include "frame/selection.h"
#include "workstation/workstation.h"

namespace jaje {

// Receipts, issues and the stock carried in, by item and day (view 1) or by item (view 2).
Table itemRegister(Workstation &ws, const Selection &selection);

} // namespace jaje
