/*
 * Gathers a production day from the books and flattens it into named print variables. dailyPrintOf
 * reads the tables and works out status and cost afresh, so it doesn't depend on an open screen.
 * dailyPrintVariables then lays the day's figures over a set of blank values, numbering the list
 * rows from 1.
 */
#include "production/daily_print.h"

#include "production/asphalt_output.h"
#include "production/daily_cost.h"
#include "production/diesel.h"
#include "production/material_status.h"
#include "production/staffing.h"
#include "workstation/local_tables.h"

namespace jaje {
namespace {

// The form has places for this many status rows; further rows are not printed.
constexpr int statusRows = 12;

const QStringList staffingNames{"chongwon", "hyunjae", "chuljang", "byongga", "hyuga",  "gita",
                                "ilge1",    "wolge1",  "nuge1",    "ilge2",   "wolge2", "nuge2"};
const QStringList oilNames{"juniljego1", "ipgo",   "CHULGO", "dangiljego", "mulcha",
                           "debul",      "abhedo", "gibon",  "hoijun",     "ilde"};
const QStringList statusFigures{"전일재고", "입고", "출고", "재고", "금액"};

Record firstRowWhere(const Table &rows, const Condition &wanted)
{
    const std::optional<int> found = rows.find(wanted);
    // A day without a row yields a record with the table's columns, but blank.
    return found ? rows[*found].record() : rows.blankRecord();
}

void copyFigures(Record &variables, const Record &from, const QStringList &names)
{
    // Columns and print variables share their names; a column that is absent becomes 0.
    for (const QString &name : names)
        variables.set(name, from.valueOr(name, Decimal()).number());
}

} // namespace

DailyPrint dailyPrintOf(Books &books, QDate day, const QString &docuno)
{
    const Table oilRows = localTable(books, local::oil_inout).read();
    // Matched by document number, trimmed on both sides, and not by date, so the haulage cost
    // comes from this document's own row.
    const std::optional<int> oilRow = oilRows.find(trimmed("docuno") == docuno.trimmed());
    const std::optional<Record> oil = oilRow ? std::optional(oilRows[*oilRow].record()) : std::nullopt;
    const Table vehicles = vehiclesOf(localTable(books, local::주유량).read(), day);
    const Shipped shipped = shippedVolume(localTable(books, local::song).read(), day);
    // The diesel cost rests on the sum of the vehicles' 출고 for the day.
    const DailyCost cost =
        원가계산(소모량엑셀데이타작성(localTable(books, local::sengsan).read(), day),
                 localTable(books, local::wonga).read(), oil, shipped.day, vehicles.total("출고"));
    return {.staffing = firstRowWhere(localTable(books, local::생산_인원).read(), col("tdate") == day),
            .oil = oil.value_or(Record{}),
            .vehicles = vehicles,
            .status = cost.status,
            .cost = cost.figures()};
}

Record dailyPrintVariables(const DailyPrint &day)
{
    // The blank values go in first, because the later steps overwrite them under the same names.
    Record variables = asphalt::blankDailyValues();
    copyFigures(variables, day.staffing, staffingNames);
    copyFigures(variables, day.oil, oilNames);
    variables = variables.with(DailyCost{}.figures().with(day.cost)); // a figure not worked out prints 0
    variables = variables.with(vehicleLists(day.vehicles));
    for (int row = 0; row < statusRows; ++row) {
        // With ten rows in the status, places 11 and 12 get an empty name and zero figures, so
        // every variable is defined.
        const bool listed = row < day.status.rowCount();
        const QString number = QString::number(row + 1);
        variables.set("구분" + number, listed ? day.status[row]["구분"].text().trimmed() : QString());
        for (const QString &figure : statusFigures) {
            const bool known = listed && day.status.has(figure);
            variables.set(figure + number, known ? day.status[row][figure].number() : Decimal());
        }
    }
    return variables;
}

} // namespace jaje
