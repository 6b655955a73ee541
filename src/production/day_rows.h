#pragma once

#include "workstation/books.h"

#include <QDate>

namespace jaje {

// What a clerk types into the rows that stand beside the production log for a working day. Each is written
// under its table's lock, with what follows from it in the same save, so that no half of it is kept.

// Into the staffing row of the day, which is added when there is none. An absence or a production figure
// recounts those present (현재원 = 총원 − the absences); the two counts themselves recount nothing.
// Returns the row as stored.
Record storeStaffing(Books &books, QDate day, const Record &typed);
// Into the diesel row of the document, which is added with its day when there is none; the day's receipt
// also sets the day's stock, the previous stock and the issue as they stand. Returns the row as stored.
Record storeDiesel(Books &books, const QString &docuno, QDate day, const Record &typed);
// Into the unit price of the named item; an item that is gone is refused.
void storePrice(Books &books, const QString &item, Decimal price);

} // namespace jaje
