#pragma once

#include "frame/selection.h"
#include "workstation/workstation.h"

namespace jaje {

// For each item the stock carried into the period, then every slip of the period with the stock before it.
Table itemLedger(Workstation &ws, const Selection &selection);

} // namespace jaje
