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

// The days whose lines count for a period: from the first-use date through the day before the start, even
// past the end.
Period unpaidSpan(const Period &period, QDate firstUse);

// How the ledger's rows stand.
struct LedgerLayout {
    bool perDay = true;  // a row per supplier, item and day; else one per supplier and company label
    bool byCode = false; // the suppliers in the order of their codes; else of their names
};

// The ledger from the days of the suppliers' lines, in the columns above with 비고1 and 미지급액 left out,
// a paid purchase counted once and a payment on its own; and from the suppliers of the range: 코드, 이름 and
// K2_MISU00. Each supplier's rows stand together, its opening first, its name that of the supplier table
// (else of its latest line), and carry the running unpaid balance.
Table payablesLedger(Table days, const Table &suppliers, QDate firstUse, const CompanyScope &scope,
                     LedgerLayout layout);

} // namespace jaje
