#pragma once

#include "setup/sample_random.h"

#include <QDate>

namespace jaje {

// Mix designs of three series, one of them with gaps in its codes and series 9 without any, the column map
// of the field correction, a week of mix-cost documents, the people, destinations and sampling places of the
// quality documents, and a week of the daily surface-water report.
void storeSampleQuality(const QString &directory, QDate today, SampleRandom &random);

} // namespace jaje
