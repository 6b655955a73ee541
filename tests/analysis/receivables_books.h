#pragma once

#include "support/office.h"

namespace jaje {

// Three years of a customer of each class, worked out by hand: first used on 2024.06.01, the inquiry on
// 2026.03.15 (the office's yesterday). Sales of every kind, collections of every kind, a discount and a
// reversal; a sale before first use, one of another company and one of today, which count nowhere.
QDate furnishReceivables(Office &office);

} // namespace jaje
