#pragma once

#include "slips/rebar_mapping.h"

// Issue slips of rebar, made from the production figures of the sister firm's books.
namespace jaje {

// The firm's production of the period, with each product's rebar per piece, by date, from the sister firm's
// books that the settings name.
Table readProduction(Books &books, const Settings &settings, Period period);
// One row for each production day, in order: date, and for each size the rebar used, 철근량 times ye_m.
Table rebarTotals(const Table &production);

// Replaces, on each day of the totals, the firm's issue slips of the mapped items by one slip for each size
// that has a total, numbered after all of the day's slips. All or nothing; returns the slips written.
// A size with a total but no item refuses the whole run.
int writeRebarSlips(Books &books, const Record &mapping, const Table &totals);

} // namespace jaje
