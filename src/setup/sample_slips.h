#pragma once

#include "setup/sample_masters.h"

#include <functional>

namespace jaje {

using Progress = std::function<void(int done, int total)>;

// So many receipt and issue slips over the days up to today, about 270 a working day: ten years for a
// million. Each day is numbered from 1, with vehicles on deliveries and now and then a payment. No slip
// issues more of an item than the slips before it have received.
void storeSampleSlips(Connection &materials, const SampleMasters &masters, int slips, QDate today,
                      SampleRandom &random, const Progress &progress);

} // namespace jaje
