#pragma once

#include "platform/sql/sql.h"
#include "platform/table/table.h"

// 검색범위확인: the period and the customers over which receivables are worked out.
namespace jaje {

// The customers whose code agrees with s_11code as far as the shorter of the two reaches, within the range,
// bounds included; an empty s_11code admits every one. A code that sorts outside the range (a letter, an
// empty code) is never admitted. Applied when a query runs, so that a caller who sets s_11code afterwards
// narrows every later query. What a clerk types reaches the server as a bound value alone.
struct CustomerFilter {
    QString s_11code;
    QString start_d11code = "000000";
    QString end_d11code = "999999";

    // swherecustcode
    Sql onServer(const QString &column) const;
    Condition over(const Source &code) const;
    // swherecustcodef: a code that is not empty, within the range
    Sql rangeOnServer(const QString &column) const;
    Condition withinRange(const Source &code) const;
};

struct ReceivablesPeriod {
    QDate start_date;
    QDate last_date; // the day before start_date for the previous day's figures: then the period is empty
    QDate ss_date;   // 1 January of start_date's year
    QDate ss_date1;  // the first of start_date's month
    CustomerFilter customers;
};

// The receivables group by customer alone (gGroupCode), never by site; within the totals also by the sales
// and the collection date (gGroupCode33).
inline const QStringList gGroupCode{"D11_CODE"};
inline const QStringList gGroupCode33{"D11_CODE", "D31_DATE", "D32_DATE"};

// Flag 1 asks for the figures up to the day before the reference date, any other those of the day itself.
ReceivablesPeriod 검색범위확인(QDate reference, int flag);

} // namespace jaje
