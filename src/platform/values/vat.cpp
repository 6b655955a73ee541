/*
 * Works VAT out both ways: a total of 10000 splits into 9091 and 909.
 */
#include "platform/values/vat.h"

namespace jaje {

Decimal vatOf(Decimal amount)
{
    return amount * 0.1_d;
}

AmountAndVat vatIncludedIn(Decimal total)
{
    const Decimal vat = total.dividedBy(11, 0);
    return {total - vat, vat};
}

} // namespace jaje
