#pragma once

#include "workstation/books.h"

// g1_data, one row: which item stands for each rebar size, and to whom the consumption is booked.
namespace jaje {

struct RebarSize {
    QString slot;   // the prefix of the slot's columns
    QString label;  // as the screen shows it
    QString figure; // the sister firm's column of rebar per piece
};

// From 10 to 29 mm.
const std::vector<RebarSize> &rebarSizes();

// The row as stored; a blank one where the table has none.
Record readRebarMapping(Books &books);
// Writes the items of every slot back, divisors and the slots that are not shown included. The partner is not
// stored: it holds only for as long as the screen is open.
void 일괄등록(Books &books, const Record &mapping);

// Every partner, by name.
Table rebarPartners(Books &books);
// The firm's items of the major class 1, by code, as p_code, p_name and p_unit.
Table rebarItems(Books &books);

} // namespace jaje
