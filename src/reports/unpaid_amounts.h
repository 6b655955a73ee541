#pragma once

#include "frame/selection.h"
#include "workstation/books.h"

// 거래처수불상세: what was bought from each supplier and paid to it since the first-use date, with a running
// unpaid balance from its opening one.
namespace jaje {

// One row per supplier, item and day: 일자1, 거래코드1, 거래명1, 품목코드1, 품목명1, 단위1, 단가1, 수량계,
// 금액계, 부가세계, 합계금액, 지급일, 지급합계, 전년이월, 미지급액, 비고1 and 회사구분. A supplier with an
// opening balance has a row of it, dated the first-use date, without an item. Each supplier's rows stand
// together by date, the suppliers in the order of their names. Today bounds only how the years are read.
Table unpaidAmounts(Books &books, const Selection &selection, QDate firstUse, QDate today);

} // namespace jaje
