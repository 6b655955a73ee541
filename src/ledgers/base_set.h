#pragma once

#include "frame/selection.h"
#include "workstation/reading_beside.h"

// What the three item screens start from. Lines of "부 가 세" never enter it.
namespace jaje {

// The firm's lines of the period for the item range, by date and slip number. Columns: 일자, 순번, 코드,
// 자재명, 규격, 단위, 단가, K21_IO_TAG, K21_12COMP, 회사구분, and the measures 입고량, 출고량, 입고액 and
// 출고액.
Table itemLines(Books &books, Period period, const CodeRange &codes, const Sql &direction = {});

// One row for each item that has lines from the first-use date up to the period, in code order, with the
// same columns: the measures are summed by the server in both directions, the rest is the latest line's.
Table openingMovements(Books &books, const Selection &selection, QDate firstUse);

// The item master's rows of the range: 코드, 자재명, 규격, 단위, 단가, 초기수량 and its value 초기금액.
Table initialStock(Books &books, const CodeRange &codes);

// The item master's rows of the range and the firm's lines of the span, as initialStock() and itemLines()
// give them.
struct MasterAndLines {
    Table master;
    Table lines;
};

// Reads them beside the opening sums, which keep the server far longer than they do.
ReadingBeside<MasterAndLines> masterAndLinesBeside(Books &books, Period span, const CodeRange &codes,
                                                   const Sql &direction = {});

// Turns rows in item and date order into a running stock. 전월이월량 and 전월이월액 of an item's first row
// gain its initial stock; those of every further row become the stock after the row before it.
Table withRunningStock(Table rows, const QString &codeColumn, const Table &initial);

// Orders rows that are in code order by item name, each item's rows staying together under its latest name.
Table inNameOrder(const Table &rows, const QString &codeColumn, const QString &nameColumn);

} // namespace jaje
