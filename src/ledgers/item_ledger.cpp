/*
 * Produces the slip-by-slip ledger. The master and the period's lines are read beside the slower
 * opening sums and taken once those are there; the lines are then grouped into slips, the openings
 * are added as rows of their own, and withRunningStock() carries the stock from row to row.
 */
#include "ledgers/item_ledger.h"

#include "ledgers/base_set.h"
#include "slips/slip_lines.h"

namespace jaje {

Table itemLedger(Books &books, const Selection &selection, QDate firstUse)
{
    auto beside = masterAndLinesBeside(books, selection.period, selection.codes, 매입매출(selection.kind));
    const Table opening = openingMovements(books, selection, firstUse);
    const auto [master, lines] = beside.take();
    const Output remark{"비고", trimmed("K21_12COMP") + "(" + col("회사구분") + ")"};

    Table rows = lines.groupBy({"코드", "일자", "K21_IO_TAG", "순번"}, {"일자",
                                                                        "코드",
                                                                        "자재명",
                                                                        "순번",
                                                                        sum("당일입고량", "입고량"),
                                                                        {"입고단가", ofReceipts("단가")},
                                                                        sum("당일입고액", "입고액"),
                                                                        sum("당일출고량", "출고량"),
                                                                        {"출고단가", ofIssues("단가")},
                                                                        sum("당일출고액", "출고액"),
                                                                        {"전월이월량", Expr(0)},
                                                                        {"전월이월액", Expr(0)},
                                                                        remark,
                                                                        "회사구분"});
    // Dated one day before the period, so that ordering by item and date puts the opening ahead of
    // the item's slips. With 100 received and 40 issued earlier and an initial stock of 10, the
    // opening row carries 70, and so does the first slip after it; if that slip receives 5, the
    // next one starts at 75.
    rows.appendRows(opening.select({{"일자", Expr(selection.period.first.addDays(-1))},
                                    "코드",
                                    {"자재명", lookedUp("코드", master, "코드", "자재명", col("자재명"))},
                                    "순번",
                                    {"전월이월량", col("입고량") - col("출고량")},
                                    {"전월이월액", col("입고액") - col("출고액")},
                                    remark,
                                    "회사구분"}));

    rows = withRunningStock(rows.orderBy({"코드", "일자"}), "코드", master);
    // Comes last, because inNameOrder() expects rows in code order and keeps an item's rows
    // together with their stocks already worked out.
    return selection.byName ? inNameOrder(rows, "코드", "자재명") : rows;
}

} // namespace jaje
