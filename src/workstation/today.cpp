/*
 * Leaves a work date in the globals, alone or with its texts, and sets today's before the supplier
 * rows are read.
 */
#include "workstation/today.h"

#include "workstation/data_access.h"

namespace jaje {

QString dateBanner(QDate day)
{
    // dayOfWeek() is 1 for Monday, so Saturday, 6, picks index 5, 土; the date must be valid.
    return day.toString("yyyy 年 MM 月 dd 日 ") + "[ " + QString("月火水木金土日").at(day.dayOfWeek() - 1) +
           " ]";
}

void setWorkDate(Globals &ws, QDate day)
{
    ws.c_date = day;
}

void setWorkDateTexts(Globals &ws, QDate day)
{
    ws.c_date = day;
    ws.c_nyy = day.toString("yy");
    ws.c_nmm = day.toString("MM");
    ws.c_ndd = day.toString("dd");
}

void 요일구분(Workstation &ws)
{
    setWorkDateTexts(ws, ws.today());
    ws.nowdate = dateBanner(ws.c_date);
    ws.t_jego120 = readRows(ws, "jego120", {}, "K2_CODE, K2_COMPANY");
}

} // namespace jaje
