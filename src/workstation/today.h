#pragma once

#include "workstation/workstation.h"

namespace jaje {

// "2026 年 05 月 02 日 [ 土 ]"
QString dateBanner(QDate day);
// The work date of a screen, left in c_date for whoever reads it.
void setWorkDate(Globals &ws, QDate day);
// The same with its two-digit year, month and day texts, which the sales screens leave beside it.
void setWorkDateTexts(Globals &ws, QDate day);
// Sets today's date globals, then reads the local supplier list afresh; a failed read leaves the old one.
void 요일구분(Workstation &ws);

} // namespace jaje
