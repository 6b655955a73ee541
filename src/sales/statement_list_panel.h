#pragma once

#include "platform/ui/grid_model.h"

namespace jaje {

// What sets one list of statement headers apart from another.
struct StatementListLook {
    Mask quantityMask;
    QString lastCaption; // over d15_name
    std::vector<int> hidden;
    std::vector<int> typed;
};

// The eighteen columns of the statement headers, as the statement screen and the e-tax inquiry list them.
std::vector<GridColumn> statementListColumns(const StatementListLook &look);

} // namespace jaje
