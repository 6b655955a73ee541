#pragma once

#include "workstation/workstation.h"

// jego110, the item master, as every screen reads it.
namespace jaje {

// Every column of the firm's items, in code order.
Table readItems(Workstation &ws);
// The eight-character code of such a row: major class, middle class and serial.
Expr itemCode();

} // namespace jaje
