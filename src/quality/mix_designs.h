#pragma once

#include "workstation/books.h"

namespace jaje {

// A series as the designs store it, in three digits. An empty series is the first: whoever leaves it blank
// means the plant's usual mixes, and a blank must not cost a line at nothing.
QString seriesKey(const QString &series);
// Whether two series texts name the same series: "1" and "001" do.
bool sameSeries(const QString &a, const QString &b);

// The first design of the series with this code, in stored order.
std::optional<Record> findDesign(Books &books, const QString &series, Decimal code);

// con_type: the type text of a design: its largest aggregate, its strength in one decimal and its slump in
// millimetres, as "25-24.0-150". A slump below 25 is in centimetres.
QString con_type(const Record &design);

} // namespace jaje
