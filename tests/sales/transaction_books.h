#pragma once

#include "support/office.h"

namespace jaje {

// The books of the transaction statements, in use since 1 January 2025, to be read over March 2026:
//   100001 한빛건설(주), sites 0001 하양 물류창고 and 0002 진량 공장, carried 1,000,000 at 0001;
//     2025: 2 at 60,000 (132,000 with VAT), collected 100,000 with 2,000 off, 10,000 taken back, and a
//     sale of own use and one of another corporation that count for nothing;
//     February 2026: sold 1 of 0101 at 61,000 at 0002 (67,100), collected 55,000;
//     March: on the 3rd 3 of 0101 at 60,000 at 0001 and 2 at 0002, 1 of 0102 at 65,000, a row "월 계"
//     of 1,000 and a collection of 100,000; on the 5th 1 of 0101 at 62,000; on the 6th a donation at 0;
//     a statement of 15 March billed to 100002;
//   100002 대성토건: on 11 March 4 of 0101 at 58,000;
//   A00001 기타상사, carried 500,000: on 10 March 1 of 0101 at 55,000.
void furnishTransactions(Office &office);

inline const Period march{QDate(2026, 3, 1), QDate(2026, 3, 16)};
inline const QDate firstUse(2025, 1, 1);

} // namespace jaje
