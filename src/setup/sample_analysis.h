#pragma once

#include "platform/sql/connection.h"

#include <QDate>

namespace jaje {

// What the analyses read besides the server's books: a year of delivery slips made from the concrete sales,
// the period last summarised, the concrete plant's books of those slips, the unit prices of the production
// cost, and the older system's monthly slip tables made from the materials slips, one month of them missing.
void storeSampleAnalysis(const QString &directory, Connection &materials, Connection &sales, QDate today);

} // namespace jaje
