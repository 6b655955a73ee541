#pragma once

#include "platform/table/table.h"
#include "platform/values/vat.h"

// How the boxes of a slip fill one another.
namespace jaje {

// What haulage costs a vehicle's trip, whatever the vehicle.
constexpr int haulageUnitPrice = 4500;

// On leaving the quantity: the amount to the won, and a tenth of price times quantity as VAT, unrounded.
AmountAndVat amountAndVat(Decimal price, Decimal quantity);
// On a click of the VAT option: a tenth of the amount, or, where the price includes VAT, an eleventh of it,
// taken out of the amount.
AmountAndVat amountAndVat(Decimal price, Decimal quantity, bool vatIncluded);

// What K21_QTY stores: the quantity in units of the unit weight, to a whole number, where there is one.
Decimal storedQuantity(Decimal quantity, Decimal unitWeight);

// The first kind of kind4 whose name begins with the partner's kind name; a blank name takes the first kind.
std::optional<int> kindOfPartner(const Table &kinds, const QString &partnerKind);

} // namespace jaje
