#pragma once

#include "platform/values/decimal.h"

namespace jaje {

// Value-added tax: a tenth of the supply amount.

struct AmountAndVat {
    Decimal amount; // the supply amount, without VAT
    Decimal vat;
};

// The VAT on a supply amount, unrounded: the books keep it as worked out, and a form rounds where it must.
Decimal vatOf(Decimal amount);
// The supply amount and the VAT in a total that includes VAT: the VAT is an eleventh of the total, to the
// won, and the supply amount the rest, so that the two always add up to the total.
AmountAndVat vatIncludedIn(Decimal total);

} // namespace jaje
