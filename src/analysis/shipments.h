#pragma once

#include "workstation/books.h"

namespace jaje {

// The summaries of the delivery slips, under the codes that prt_chk keeps.
enum class ShipmentView { Customer = 2, Receipt = 3, Mix = 4, Vehicle = 5, Detail = 6, Hour = 7, Month = 9 };

// Copies the slips of 송장 dated from the first day to the last into song, in place of what it held; an end
// before the start leaves song empty. Returns how many were copied.
int refillSong(Books &books, QDate first, QDate last);
Table readSong(Books &books);

// One row for each group of the view, ordered by its keys. A slip is normal unless CHEK says it was deleted
// (1) or is a returned load (5); which rows count where is the view's own.
Table shipmentSummary(const Table &song, ShipmentView view);
// The total beside the summary: over the normal slips for the hour and detail views, else over all.
Decimal lubeTotal(const Table &song, ShipmentView view);
// The volume of the public-sector customers, whose code begins with 2 after its leading blanks.
Decimal gaTotal(const Table &song);

// The days that 송장 holds slips of, as FNAME texts in order.
Table shipmentDates(Books &books);

} // namespace jaje
