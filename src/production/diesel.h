#pragma once

#include "workstation/books.h"

#include <QDate>

namespace jaje {

// The diesel of a working day: each vehicle once with all it was given, their total, and the document's
// diesel row as stored.
struct DieselOfDay {
    Table vehicles; // 차번호, 성명, 전일재고1, 전일재고2, 입고, 출고, 당일재고, kilo, oildate
    Decimal t_chul;
    Record oil;
};

// The daily report lists 28 vehicles.
constexpr int listedVehicles = 28;

// The vehicles of the day from the dispensings of 주유량, each once with all it was given, by vehicle number.
Table vehiclesOf(const Table &dispensings, QDate day);
// 경유사용량: the vehicles of the day from the dispensings, by vehicle number, and the document's diesel row,
// added when there is none, with its previous stock from the row before it, the day's issue and its stock.
DieselOfDay 경유사용량(Books &books, QDate day, const QString &docuno);

// car1 … car28, name1 … name28 and ch1 … ch28 for a print: the first 28 vehicles, blank after the last.
Record vehicleLists(const Table &vehicles);

} // namespace jaje
