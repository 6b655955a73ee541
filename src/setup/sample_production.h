#pragma once

#include "setup/sample_masters.h"

namespace jaje {

// The sister firm's products with their rebar per piece, and a month of production up to today: the
// firm's own and, beside it, the sister firm's.
void storeSampleProduction(Connection &shipping, const QString &salesDatabase,
                           const QString &shippingDatabase, QDate today, SampleRandom &random);
// Maps the seven rebar sizes to the rebar items, the kilograms of a ton as divisor, and books the
// consumption to the production workshop.
void storeSampleRebarMapping(Connection &materials, const SampleMasters &masters);

} // namespace jaje
