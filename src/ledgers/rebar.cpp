/*
 * Builds the monthly rebar receipts and issues in two stages. The Select functions describe
 * queries on JEGO210 that gather the lines of a group into one row, with a summed column for each
 * diameter; the report functions then shape the fetched tables for one month. Receipts need both
 * the day rows and the sums of rebarBefore(), issues only their day rows. Columns are named by
 * prefix plus diameter, so both stages must keep to the same prefixes and to rebarDiameters.
 */
#include "ledgers/rebar.h"

namespace jaje {
namespace {

constexpr int quantityPlaces = 3;

QString nameOf(const QString &diameter)
{
    return diameter + "mm";
}

Sql isRebar()
{
    std::vector<Value> names;
    for (const QString &diameter : rebarDiameters)
        names.emplace_back(nameOf(diameter));
    return oneOf("RTRIM(K21_11INVE)", names);
}

Select &withDiameters(Select &select, const QString &prefix)
{
    // The CASE has no ELSE, so a diameter without a line in the group sums to NULL rather than 0;
    // isGiven() depends on that difference.
    for (const QString &diameter : rebarDiameters)
        select.sum(prefix + diameter,
                   Sql("CASE WHEN RTRIM(K21_11INVE) = ? THEN K21_QTY END", {nameOf(diameter)}),
                   quantityPlaces);
    return select;
}

// A sum over no line is none, which differs from 0.
Condition isGiven(const QString &column)
{
    return holds(column, [](const Value &value) { return !value.isNothing(); });
}

Sql ofDirection(const char *direction)
{
    return Sql("RTRIM(K21_IO_TAG) = ?", {direction});
}

Table withEveryDay(const Table &days, Period month)
{
    Table rows = days;
    // The lookup goes to the table as it came, since each day is visited once. Added rows land at
    // the end, hence the sort afterwards.
    for (QDate day = month.first; day <= month.last; day = day.addDays(1)) {
        if (!days.find(col("k21_date") == day))
            rows.append({{"k21_date", day}});
    }
    return rows.orderBy({"k21_date"});
}

} // namespace

Select rebarReceiptDays(Period month)
{
    Select select("JEGO210");
    select.column({"k21_date", Kind::Date}, "K21_DATE").column({"K21_12COMP"}, "K21_12COMP");
    // There is no isRebar() here, so a group of other items alone comes back too, with no quantity
    // given; rebarReceipts() drops it.
    return withDiameters(select, "qt")
        .where(ofDirection("01") && during("K21_DATE", month))
        .groupBy("K21_DATE, K21_12COMP");
}

Select rebarBefore(QDate day)
{
    Select select("JEGO210");
    select.column({"k21_io_tag"}, "K21_IO_TAG");
    return withDiameters(select, "qtbs").where(isRebar() && before("K21_DATE", day)).groupBy("K21_IO_TAG");
}

Select rebarIssueDays(Period month)
{
    Select select("JEGO210");
    select.column({"k21_date", Kind::Date}, "K21_DATE");
    return withDiameters(select, "qt")
        .where(ofDirection("02") && during("K21_DATE", month))
        .groupBy("K21_DATE");
}

MonthlyReport rebarReceipts(const Table &receiptDays, const Table &before, Period month)
{
    const Expr given = computed(Kind::Number, [](const TableRow &row) {
        return Value(Decimal(std::ranges::count_if(
            rebarDiameters, [&](const QString &diameter) { return !row["qt" + diameter].isNothing(); })));
    });
    Expr allDiameters = 0;
    for (const QString &diameter : rebarDiameters)
        allDiameters = allDiameters + col("qt" + diameter);
    Outputs suppliers;
    for (const QString &diameter : rebarDiameters) {
        suppliers.emplace_back("gu" + diameter,
                               when(isGiven("qt" + diameter), col("K21_12COMP"), Expr(QString())));
    }
    // A row with only qt10 = 5 has given = 1 and stays. It goes when no diameter is given, or when
    // all seven are and add up to 0.
    const Table rows =
        receiptDays.orderBy({"k21_date", "K21_12COMP"})
            .where(given > 0 && !(given == Decimal(rebarDiameters.size()) && allDiameters == 0))
            .with(suppliers);

    Record variables{{"S_DATE", month.first}, {"L_DATE", month.last}};
    for (const QString &diameter : rebarDiameters) {
        // A direction without a row counts as 0: 12.5 in under "01" and 4 out under "02" leave
        // 8.5.
        const auto moved = [&](const char *direction) {
            const auto row = before.find(trimmed("k21_io_tag") == direction);
            return row ? before[*row]["qtbs" + diameter].number() : Decimal();
        };
        variables.set("qtb" + diameter, moved("01") - moved("02"));
        variables.set("qtbsm" + diameter, rows.total("qt" + diameter));
    }
    return {rows, variables};
}

MonthlyReport rebarIssues(const Table &issueDays, Period month)
{
    return {withEveryDay(issueDays, month), {{"S_DATE", month.first}, {"L_DATE", month.last}}};
}

} // namespace jaje
