/*
 * Stacks rows from several sources that each fill some of the measure columns, then sums them by
 * item and day, so that one row ends up with cumulative, monthly and daily figures. gatheredRows()
 * does the stacking, and itemReport() groups, orders and renames the result for the chosen view.
 * The three expressions at the end derive stock from the finished rows, for the screen and the
 * daily workbook alike.
 */
#include "ledgers/item_report.h"

#include "ledgers/base_set.h"

namespace jaje {
namespace {

constexpr int byItem = 2;
constexpr int byDayAndItem = 3;

const QStringList measures{"당월입고량", "당월출고량", "당일입고량", "당일출고량", "당일입고액",
                           "당일출고액", "누계입고량", "누계출고량", "누계입고액", "누계출고액"};

Outputs labelsAnd(const Outputs &figures)
{
    Outputs all{"일자", "코드", "자재명", "규격", "단위", "단가", "회사구분"};
    all.insert(all.end(), figures.begin(), figures.end());
    return all;
}

// The order matters: a row takes its name and price from the last of those that it sums.
Table gatheredRows(Books &books, const Selection &selection, QDate firstUse)
{
    const Period period = selection.period;
    const Period month = monthOf(period.first);
    const Output startDate{"일자", Expr(period.first)};
    // Reads from the first of the month, not from the period's start. For 10 to 12 March the
    // monthly columns need the lines of 1 to 12 March, while the daily columns take 10 to 12
    // March.
    auto beside = masterAndLinesBeside(books, {month.first, period.last}, selection.codes);
    const Table opening = openingMovements(books, selection, firstUse);
    const auto [master, lines] = beside.take();
    const Table days = lines.groupBy({"코드", "일자"},
                                     labelsAnd({sum("입고량"), sum("출고량"), sum("입고액"), sum("출고액")}));
    const auto monthToDate = [&](const char *measure) {
        return when(within("일자", month), rounded(measure, 2));
    };

    Outputs dayColumns = labelsAnd({{"비고", "자재명"}});
    // Dropping the first two characters turns 당일입고량 into 입고량, the column of the day sums. The
    // other measures start at zero here and get their figures from the rows appended below.
    for (const QString &measure : measures)
        dayColumns.emplace_back(measure, measure.startsWith("당일") ? col(measure.mid(2)) : Expr(0));
    Table rows = days.where(within("일자", period)).select(dayColumns);

    rows.appendRows(opening.with({startDate,
                                  {"비고", "자재명"},
                                  {"누계입고량", rounded("입고량", 2)},
                                  {"누계출고량", rounded("출고량", 2)},
                                  {"누계입고액", rounded("입고액")},
                                  {"누계출고액", rounded("출고액")}}));
    // Stamped with the start date, a whole month's movements fall into the item's first row when
    // grouped; the opening and initial stock rows join it there in the same way.
    rows.appendRows(days.with({startDate,
                               {"비고", "자재명"},
                               {"당월입고량", monthToDate("입고량")},
                               {"당월출고량", monthToDate("출고량")}}));
    rows.appendRows(master.where(notBlank("초기수량"))
                        .with({startDate,
                               {"누계입고량", rounded("초기수량", 2)},
                               {"누계입고액", "초기금액"},
                               {"회사구분", Expr(books.comp1)}}));
    // With one date on every row, the grouping by item and date in itemReport() leaves a single
    // row per item.
    return selection.byName ? rows.with({startDate}) : rows;
}

// Each further day of an item begins with everything before that day.
Table withCumulativesCarried(Table rows)
{
    // Needs an item's days next to each other in date order. With 100 received before the period
    // and 20 on the first day, the second day starts at 120; if 5 more come in then, the third
    // starts at 125.
    for (int row = 1; row < rows.rowCount(); ++row) {
        const TableRow previous = rows[row - 1];
        if (previous["코드"] != rows[row]["코드"])
            continue;
        for (const QString measure : {"입고량", "출고량", "입고액", "출고액"})
            rows.set(row, "누계" + measure,
                     previous["누계" + measure].number() + previous["당일" + measure].number());
    }
    return rows;
}

Value receiptPrice(const TableRow &row)
{
    // Without receipts there is nothing to divide by, so the item's own price stands in. Otherwise
    // 1000 for 3 units gives 333.
    const Decimal quantity = row["당일입고량"].number();
    return quantity.isZero() ? row["단가"].number().rounded()
                             : row["당일입고액"].number().dividedBy(quantity, 0);
}

} // namespace

Table itemReport(Books &books, const Selection &selection, QDate firstUse)
{
    Outputs summed = labelsAnd({"비고"});
    Outputs result{{"일자1", "일자"}, {"코드1", "코드"}, {"자재명1", "자재명"}, "규격", {"단위1", "단위"}};
    for (const QString &measure : measures) {
        summed.push_back(sum(measure));
        result.emplace_back(measure);
    }
    result.insert(result.end(),
                  {{"입고단가", computed(Kind::Number, receiptPrice)}, {"비고1", "비고"}, "회사구분"});

    Table rows = gatheredRows(books, selection, firstUse).groupBy({"코드", "일자"}, summed);
    if (selection.view == byItem)
        rows = rows.groupBy({"코드"}, summed);
    // The cumulatives are carried before the reordering, which would separate an item's days. This
    // view stays in date order even when names are asked for.
    if (selection.view == byDayAndItem)
        rows = withCumulativesCarried(rows).orderBy({"일자", "코드"});
    else if (selection.byName)
        rows = rows.orderBy({"자재명"});
    return rows
        .where(notBlank("누계입고량") || notBlank("누계출고량") || notBlank("당일입고량") ||
               notBlank("당일출고량"))
        .select(result);
}

Expr carriedQuantity()
{
    return col("누계입고량") - col("누계출고량");
}

Expr stockQuantity()
{
    // The 당월 columns stay out, because they include the period's own days, which would count
    // twice. Cumulative 100 in and 30 out, then 20 in and 5 out, give 85.
    return carriedQuantity() + col("당일입고량") - col("당일출고량");
}

Expr stockValue()
{
    return col("누계입고액") - col("누계출고액") + col("당일입고액") - col("당일출고액");
}

} // namespace jaje
