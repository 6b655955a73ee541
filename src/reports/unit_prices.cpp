/*
 * Turns slip lines into one row per item and day with receipts and issues of two months, adds an
 * opening row after each item, then groups all of it again for the chosen view. The opening rows
 * have to be in before that last grouping, so that they count in the sums of every view.
 * Quantities and values travel under names ending in 량 and 액 until the final outputs rename them.
 */
#include "reports/unit_prices.h"

#include "frame/items.h"
#include "slips/slip_lines.h"

namespace jaje {
namespace {

constexpr char slipColumns[] = "K21_IO_TAG, K21_12COMP, K21_11CODE, K21_11INVE, K21_UNIT, K21_PRI, K21_QTY";
// Stems of the column names: with 량 or 액 added they name the columns of daysOf, and alone or with
// 1 the final outputs.
const QStringList measures{"전월입고", "전월출고", "당월입고", "당월출고"};

// One row per item and day, in that order; lines outside both months still make their row.
Table daysOf(const Table &lines, Period period)
{
    // Both months hang on the end date alone: an end on 15 March gives March, and the day before 1
    // March gives February.
    const Period current = monthOf(period.last);
    const Period previous = monthOf(current.first.addDays(-1));
    // Worked out per line before the summing, so lines of one day at different prices each count
    // at their own: 10 at 100 and 5 at 200 make 2,000, times 1.1 is 2,200.
    const Expr value = col("K21_PRI") * col("K21_QTY") * Decimal::scaled(11, 1);
    const auto moved = [](Period month, bool receipts, const Expr &figure) {
        const Expr ofDirection = receipts ? ofReceipts(figure) : ofIssues(figure);
        return when(within("K21_DATE", month), ofDirection);
    };
    return lines.groupBy({"K21_11CODE", "K21_DATE"},
                         {{"일자", "K21_DATE"},
                          {"거래처명", "K21_12COMP"},
                          {"코드", "K21_11CODE"},
                          {"자재명", "K21_11INVE"},
                          {"단위", "K21_UNIT"},
                          {"단가", "K21_PRI"},
                          sum("전월입고량", moved(previous, true, col("K21_QTY"))),
                          sum("전월출고량", moved(previous, false, col("K21_QTY"))),
                          sum("당월입고량", moved(current, true, col("K21_QTY"))),
                          sum("당월출고량", moved(current, false, col("K21_QTY"))),
                          sum("전월입고액", moved(previous, true, value)),
                          sum("전월출고액", moved(previous, false, value)),
                          sum("당월입고액", moved(current, true, value)),
                          sum("당월출고액", moved(current, false, value)),
                          {"비고", Expr(QString())},
                          "회사구분"});
}

// After each item's last row, a row that carries the item's opening quantity in at the start date.
Table withCarryRows(const Table &days, const Table &items, const CompanyScope &scope, QDate start)
{
    // Read by the row number of days; an item missing from the item table opens with 0.
    const Expr::Reader opening = lookedUp("코드", items, "코드", "k1_qty00", Expr(0)).over(days);
    Table rows(days.fields());
    for (const TableRow row : days) {
        rows.append(row.record());
        // The end of the table is tested first, so the next row is never read past it. Comparing
        // neighbours works only while each item's rows stand together: codes A, A, B get a carry
        // row after the second and the third row. An item without any lines gets none.
        const bool itemEnds =
            row.index() + 1 == days.rowCount() || days[row.index() + 1]["코드"] != row["코드"];
        if (!itemEnds)
            continue;
        // The opening counts as a receipt of the previous month and so enters the cumulative
        // stock. No value column is named, so it adds to quantities only.
        rows.append({{"일자", start},
                     {"거래처명", row["거래처명"]},
                     {"코드", row["코드"]},
                     {"자재명", row["자재명"]},
                     {"단위", row["단위"]},
                     {"단가", row["단가"]},
                     {"전월입고량", opening.at(row.index())},
                     {"비고", "이월"},
                     {"회사구분", scope.comp1}});
    }
    return rows;
}

} // namespace

Table unitPrices(Books &books, const Selection &selection)
{
    // The item code is computed under the name 코드, which the lookup of the opening quantity
    // matches against.
    const Table items = readItems(books).select({{"코드", itemCode()}, "k1_qty00"});
    const Table lines =
        readSlipLines(books, selection.period, codeWithin("K21_11CODE", selection.codes), slipColumns);
    const Table rows = withCarryRows(daysOf(lines, selection.period), items, books, selection.period.first);

    // The suffix 1 keeps the outputs apart from the columns they are made from, and the grid looks
    // for these names.
    Outputs outputs{{"일자1", "일자"},     {"거래처명1", "거래처명"}, {"코드1", "코드"},
                    {"자재명1", "자재명"}, {"단위1", "단위"},         {"단가1", "단가"}};
    // 전월입고 sums 전월입고량, and in the next loop 전월입고1 sums 전월입고액.
    for (const QString &measure : measures)
        outputs.push_back(sum(measure, measure + "량"));
    for (const QString &measure : measures)
        outputs.push_back(sum(measure + "1", measure + "액"));
    outputs.insert(outputs.end(), {{"비고1", "비고"}, "회사구분"});

    const QString item = selection.byName ? "자재명1" : "코드1";
    // The company label is a key in every view, so an opening row merges only with rows that carry
    // the same label. Any view other than 2 and 3 is treated as item and day.
    switch (selection.view) {
    case 2:
        return rows.groupBy({"코드", "회사구분"}, outputs).orderBy({item});
    case 3:
        return rows.groupBy({"단가", "일자", "코드", "회사구분"}, outputs).orderBy({item});
    default:
        return rows.groupBy({"코드", "일자", "회사구분"}, outputs).orderBy({item, "일자1"});
    }
}

} // namespace jaje
