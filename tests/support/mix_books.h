#pragma once

#include "workstation/books.h"

namespace jaje {

// The column map of the field mix: the sixteen materials in the order of the designs' columns from g25 on
// (gravels g25, g40, g19, g13; sands; cements; waters; admixtures adm … adm3).
void storeColumnMap(Books &books);

} // namespace jaje
