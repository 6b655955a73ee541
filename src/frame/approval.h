#pragma once

#include "workstation/workstation.h"

namespace jaje {

constexpr int mostApprovalBoxes = 7;

// The row of SEO for the current report name; one with three boxes is made where there is none.
Record approvalRow(Workstation &ws);
// Writes these columns of that row. A box count outside 0 to 7 is refused.
void storeApproval(Workstation &ws, const Record &changes);
// Loads that row into the variables that the layouts print.
void gul(Workstation &ws);
// The variable that holds the title of a box, counted from 1: 결재33 for the first of three.
QString approvalVariable(int boxes, int box);

} // namespace jaje
