#pragma once

#include "platform/values/decimal.h"

#include <QString>

namespace jaje {

// A sale's amount and VAT, whole won with halves away from zero. Class "2" prices include the VAT.
struct LineFigures {
    Decimal amount;
    Decimal vat;
};
LineFigures lineFigures(Decimal quantity, Decimal price, const QString &supplyClass);

} // namespace jaje
