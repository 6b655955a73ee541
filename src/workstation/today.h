#pragma once

#include "workstation/workstation.h"

namespace jaje {

// "2026 年 05 月 02 日 [ 土 ]"
QString dateBanner(QDate day);
// Sets c_date and yydate.
void setWorkDate(Globals &ws, QDate day);
// Sets today's date globals, then reads the local supplier list afresh; a failed read leaves the old one.
void 요일구분(Workstation &ws);

} // namespace jaje
