/*
 * Puts opening sums and period lines into one table and lets a single grouping split them again by
 * date into stock carried in and movements of the period. withRunningStock() then adds the initial
 * stock and carries the balance forward.
 */
#include "ledgers/item_register.h"

#include "ledgers/base_set.h"
#include "slips/slip_lines.h"

namespace jaje {

Table itemRegister(Books &books, const Selection &selection, QDate firstUse)
{
    auto beside = masterAndLinesBeside(books, selection.period, selection.codes, 매입매출(selection.kind));
    Table lines = openingMovements(books, selection, firstUse);
    const auto [master, ofPeriod] = beside.take();
    lines.appendRows(ofPeriod);

    // The date alone tells an opening row from a period line. With 100 received and 40 issued
    // earlier and 20 received in the period, view 2 gives one row carrying 60 with a receipt of
    // 20; view 1 keeps the opening as a row under its own date.
    const Condition isEarlier = col("일자") < selection.period.first;
    const auto inPeriod = [&](const char *measure) { return when(!isEarlier, col(measure)); };
    const Table grouped =
        lines.groupBy(selection.view == 1 ? QStringList{"코드", "일자"} : QStringList{"코드"},
                      {last("일자1", "일자"), last("코드1", "코드"), last("자재명1", "자재명"),
                       last("규격1", "규격"), last("단위1", "단위"), last("단가1", "단가"),
                       sum("당일입고량", inPeriod("입고량")), sum("당일출고량", inPeriod("출고량")),
                       sum("당일입고액", inPeriod("입고액")), sum("당일출고액", inPeriod("출고액")),
                       sum("전월이월량", when(isEarlier, col("입고량") - col("출고량"))),
                       sum("전월이월액", when(isEarlier, col("입고액") - col("출고액"))),
                       last("비고1", "자재명"), "회사구분"});

    const Table rows = withRunningStock(grouped, "코드1", master);
    return selection.byName ? inNameOrder(rows, "코드1", "자재명1") : rows;
}

} // namespace jaje
