#pragma once

#include "workstation/workstation.h"

namespace jaje {

constexpr int mostApprovalBoxes = 7;

// The row of SEO for the report name; one with three boxes is made where there is none.
Record approvalRow(Books &books, const QString &reportName);
// The same for the print dialogs of the older documents: a missing row starts as a copy of the last one, so
// that it prints on that row's printer type with its margins.
Record printSettingsRow(Books &books, const QString &reportName);
// Writes these columns of that row. A box count outside 0 to 7 is refused.
void storeApproval(Books &books, const QString &reportName, const Record &changes);
// What the layouts print of that row: yang1, 결재칸수 and the titles of its boxes.
Record approvalVariables(Books &books, const QString &reportName);
// Loads the boxes of the report (the firm's screens name it in finame) into the global approval variables.
void gul(Workstation &ws, const QString &reportName);
// The variable that holds the title of a box, counted from 1: 결재33 for the first of three.
QString approvalVariable(int boxes, int box);

} // namespace jaje
