#pragma once

#include "platform/ui/grid_model.h"

namespace jaje {

// A statement's lines as the statement screen's lines grid and the correction screen show them, with the sum
// of amount and VAT after the VAT where it is asked for. Typed figures stay within their masks.
std::vector<GridColumn> statementLineColumns(bool isEditable, bool showsSum);

} // namespace jaje
