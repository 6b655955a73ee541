#pragma once

#include "platform/values/decimal.h"

#include <QString>

namespace jaje {

// A sum of money in Korean words, as a statement writes its total: 1,234,567 is 일백이십삼만사천오백육십칠.
// Every 1 keeps its 일, a group of ten thousand with no digit leaves out its 만, 0 is blank and a negative
// amount begins with 마이너스. Fractions of a won are rounded off first.
QString amountInWords(Decimal amount);

} // namespace jaje
