#pragma once

#include "workstation/books.h"

#include <QDate>

#include <optional>

namespace jaje {

// What was shipped on a day, in its whole month and in its whole year, later days included.
struct Shipped {
    Decimal day, month, year;
};

// d_m3, m_m3 and y_m3 over the deliveries of song (date, lube).
Shipped shippedVolume(const Table &song, QDate day);

// 인원_생산량: the staffing row of the day, added when there is none, with 현재원 = 총원 − the absences and,
// when given, the day's shipped volume as its first production line. Returns the row as stored.
Record 인원_생산량(Books &books, QDate day, const std::optional<Shipped> &shipped);

} // namespace jaje
