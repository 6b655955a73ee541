#pragma once

#include "frame/selection.h"
#include "workstation/books.h"

// 단가분석: each item's receipts and issues in the end date's month and the month before, valued at the
// slip's price plus 10%, with its opening quantity carried in.
namespace jaje {

// By item and day (view 1), by item (2), or by unit price, day and item (3), with the columns 일자1,
// 거래처명1, 코드1, 자재명1, 단위1, 단가1, 전월입고, 전월출고, 당월입고, 당월출고, the same with 1 for
// values, 비고1 and 회사구분.
Table unitPrices(Books &books, const Selection &selection);

} // namespace jaje
