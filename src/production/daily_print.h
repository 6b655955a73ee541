#pragma once

#include "workstation/books.h"

#include <QDate>

namespace jaje {

// What the daily production document prints besides the lines of its document.
struct DailyPrint {
    Record staffing; // the day's row of 생산_인원
    Record oil;      // the document's row of oil_inout
    Table vehicles;  // 차번호, 성명 and 출고 of each vehicle fuelled that day, in order
    Table status; // 구분, 전일재고, 입고, 출고, 재고 and 금액 of the day's raw-material status
    Record cost; // 원자재총액, 원자재단가, 유류총액, 유류단가, 운반비총액, 운반비단가, 총금액, 총단가
};

// What the books hold of the day of a document, read as the production screen last worked it out: the
// staffing row of the day and the document's diesel row as stored, the vehicles fuelled that day, and the
// raw-material status and cost of every line of the day. Nothing is written.
DailyPrint dailyPrintOf(Books &books, QDate day, const QString &docuno);

// The figures under the names of the layout SENGSAN, which has no lists: the vehicles as car1 … car28,
// name1 … and ch1 …, the status rows as 구분1 … 구분12, 전일재고1 … and so on. Every name is there, blank
// where the day has nothing, so that the form prints whatever is missing as empty. The asphalt plant's names
// are there too, blank, and leave its part of the form out.
Record dailyPrintVariables(const DailyPrint &day);

} // namespace jaje
