#pragma once

#include "workstation/workstation.h"

namespace jaje {

// Stores the row that `row` makes for the number that `next` reads. Both run inside the insert's
// transaction, after the table has been locked, so that two workstations never take the same number, not
// even the first. What either throws takes the transaction back.
int insertNumbered(Workstation &ws, const QString &table, const std::function<int()> &next,
                   const std::function<Record(int number)> &row);

} // namespace jaje
