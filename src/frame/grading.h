#pragma once

#include "platform/values/decimal.h"

namespace jaje {

// Of a gravel and a sand (counted from 1), the share of the sand that is gravel-sized and the share of the
// gravel that is sand-sized. Together they must stay below 100, or the pair has no field mix.
void requireSoundPair(int gravel, int sand, Decimal retained, Decimal passing);

} // namespace jaje
