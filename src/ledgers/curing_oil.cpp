/*
 * Builds the monthly oil report from two server queries and plain table work on their results.
 * oilBefore() gives the sums per direction that become the opening row, oilDays() gives a row for
 * a day with lines, and curingOil() joins the two, fills the missing days and derives the totals.
 * Both queries share isOil(), so the opening and the month select by the same item name.
 */
#include "ledgers/curing_oil.h"

namespace jaje {
namespace {

// Sorts before every slip; the layout prints it as the month's opening.
const QDate openingMarker(1986, 10, 29);
constexpr int quantityPlaces = 3;

Sql isOil()
{
    return {"K21_11INVE LIKE ?", {"%유류%"}};
}

// The CASE has no ELSE, so a line of the other direction yields null and the sum skips it. A day
// with receipts but no issues thus gets a null issue sum, which curingOil() turns into zero.
Sql ofDirection(const char *direction)
{
    return Sql("CASE WHEN RTRIM(K21_IO_TAG) = ? THEN K21_QTY END", {direction});
}

Decimal ofDirection(const Table &sums, const char *direction)
{
    const auto row = sums.find(trimmed("k21_io_tag") == direction);
    return row ? sums[*row]["boil"].number() : Decimal();
}

} // namespace

Select oilBefore(QDate day)
{
    return Select("JEGO210")
        .column({"k21_io_tag"}, "K21_IO_TAG")
        .sum("boil", "K21_QTY", quantityPlaces)
        .where(isOil() && before("K21_DATE", day))
        .groupBy("K21_IO_TAG");
}

Select oilDays(Period month)
{
    return Select("JEGO210")
        .column({"k21_date", Kind::Date}, "K21_DATE")
        .sum("olit1", ofDirection("01"), quantityPlaces)
        .sum("olit2", ofDirection("02"), quantityPlaces)
        .column({"pri1", Kind::Number}, "MAX(K21_PRI)")
        .where(isOil() && during("K21_DATE", month))
        .groupBy("K21_DATE");
}

MonthlyReport curingOil(const Table &before, const Table &days, Period month)
{
    Table rows(
        {{"k21_date", Kind::Date}, {"olit1", Kind::Number}, {"olit2", Kind::Number}, {"pri1", Kind::Number}});
    rows.appendValues({openingMarker, ofDirection(before, "01"), ofDirection(before, "02"), Decimal()});
    const auto zeroWhereNone = [](const char *column) {
        return Output(
            column, mapped(column, Kind::Number, [](const Value &figure) { return Value(figure.number()); }));
    };
    rows.appendRows(days.with({zeroWhereNone("olit1"), zeroWhereNone("olit2"), zeroWhereNone("pri1")}));
    for (QDate day = month.first; day <= month.last; day = day.addDays(1)) {
        // With lines on 2 of 31 days this adds 29 zero rows, 32 in all with the opening row. They
        // stand out of date order until orderBy() below.
        if (!days.find(col("k21_date") == day))
            rows.appendValues({day, Decimal(), Decimal(), Decimal()});
    }
    const Expr received = col("olit1");
    const Expr issued = col("olit2");
    rows = rows.orderBy({"k21_date"})
               .with({{"pric", when(received > 0, (received + issued) * col("pri1"),
                                    when(received == 0 && issued > 0, issued * col("pri1")))}});

    // Without the marker row the sums are the month's own: an opening receipt of 500 and 80 in the
    // month give bOilIn 80 and bOilIn2 580.
    const Table ofMonth = rows.where(col("k21_date") != openingMarker);
    return {rows,
            {{"bOilIn", ofMonth.total("olit1")},
             {"bOilOut", ofMonth.total("olit2")},
             {"bOilIn2", rows.total("olit1")},
             {"bOilOut2", rows.total("olit2")},
             {"prisum", rows.total("pric")},
             {"S_DATE", month.first},
             {"L_DATE", month.last}}};
}

QString noLinesMessage(QDate day, const QString &what)
{
    return day.toString("yy") + "년" + day.toString("MM") + "월 " + what + "량이 없습니다.";
}

} // namespace jaje
