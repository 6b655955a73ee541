#pragma once

#include "setup/sample_masters.h"

// The sales books, and what the daily materials workbook reads besides the slips.
namespace jaje {

// The first day of the sample sales: 1 January of the year before.
QDate firstSampleSale(QDate today);
// Customers in proportion to the slips, their sites, the specifications, and deliveries of concrete and of
// waste from 1 January of last year up to today, a few each working day; then the collections, the
// carry-over, a statement for each customer of every past month, and a dozen quotations.
void storeSampleSales(Connection &sales, int slips, QDate today, SampleRandom &random);
// The firm's made-up registration in the settings, where none is typed.
void storeSampleFirm(const QString &directory);
// The cell map of the plain daily workbook: its three item rows and two products.
void storeSampleCellMap(const QString &directory, const SampleMasters &masters);

} // namespace jaje
