#pragma once

#include "platform/sql/select.h"

// The curing oil of one month, of every company: items whose name holds "유류".
namespace jaje {

// The oil received ("01") and issued ("02") before the day: k21_io_tag, boil.
Select oilBefore(QDate day);
// For each day of the month with oil lines: k21_date, olit1 received, olit2 issued, pri1 the highest price.
Select oilDays(Period month);

struct MonthlyReport {
    Table rows;
    Record variables;
};

// The opening row under 1986.10.29, then every day of the month, each with its value pric; and the totals
// bOilIn, bOilOut (of the month), bOilIn2, bOilOut2 (up to its end) and prisum.
MonthlyReport curingOil(const Table &before, const Table &days, Period month);

// The message when the month has no line.
QString noLinesMessage(QDate day, const QString &what);

} // namespace jaje
