#pragma once

#include "platform/values/record.h"

#include <QDate>

#include <vector>

namespace jaje {

// The concrete plant's books of its last forty working days before today, made from the delivery slips: the
// production log, 1 to 3 documents a day of the mix types delivered, its stock received every few days and
// rolled as the consumption step rolls it; a staffing row a day; the vehicles' fuelling and a diesel row a
// document; and the unit prices of the daily cost.
void storeSamplePlant(const QString &directory, const std::vector<Record> &slips, QDate today);

} // namespace jaje
