#pragma once

#include "setup/sample_masters.h"

// What the daily materials workbook reads besides the slips.
namespace jaje {

// Deliveries of concrete and of waste from 1 January up to today, a few each working day.
void storeSampleSales(Connection &sales, QDate today, SampleRandom &random);
// The cell map of the plain daily workbook: its three item rows and two products.
void storeSampleCellMap(const QString &directory, const SampleMasters &masters);

} // namespace jaje
