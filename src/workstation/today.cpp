#include "workstation/today.h"

#include "workstation/data_access.h"

namespace jaje {

QString dateBanner(QDate day)
{
    return day.toString("yyyy 年 MM 月 dd 日 ") + "[ " + QString("月火水木金土日").at(day.dayOfWeek() - 1) +
           " ]";
}

void setWorkDate(Globals &ws, QDate day)
{
    ws.c_date = day;
}

void 요일구분(Workstation &ws)
{
    ws.c_date = ws.today();
    ws.nowdate = dateBanner(ws.c_date);
    ws.c_nyy = ws.c_date.toString("yy");
    ws.c_nmm = ws.c_date.toString("MM");
    ws.t_jego120 = readRows(ws, "jego120", {}, "K2_CODE, K2_COMPANY");
}

} // namespace jaje
