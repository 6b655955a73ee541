#pragma once

#include "platform/table/table.h"

#include <QDate>

namespace jaje {

// 소모량엑셀데이타작성: the raw-material status of a day, twelve rows in the daily report's order, each
// summed over every log line of the day: 구분, 전일재고, 입고, 출고 and 재고 = 전일재고 + 입고 − 출고. 금액
// is the cost step's, kept apart from the stock and 0 here.
Table 소모량엑셀데이타작성(const Table &log, QDate day);

} // namespace jaje
