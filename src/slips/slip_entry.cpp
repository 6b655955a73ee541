/*
 * Works out what one box of a slip puts into another, from the values passed in alone.
 */
#include "slips/slip_entry.h"

namespace jaje {

AmountAndVat amountAndVat(Decimal price, Decimal quantity)
{
    const Decimal value = price * quantity;
    return {value.rounded(), vatOf(value)};
}

AmountAndVat amountAndVat(Decimal price, Decimal quantity, bool vatIncluded)
{
    // Rounded before the VAT is taken, unlike above: 10.4 times 2 gives 20.8, and the VAT is
    // worked out from 21.
    const Decimal amount = (price * quantity).rounded();
    return vatIncluded ? vatIncludedIn(amount) : AmountAndVat{amount, vatOf(amount)};
}

Decimal storedQuantity(Decimal quantity, Decimal unitWeight)
{
    // A number equal to its absolute value is not negative. With a weight of 40, 1000 becomes 25;
    // with 0 or -40 it stays 1000.
    const bool isAboveZero = !unitWeight.isZero() && unitWeight.abs() == unitWeight;
    return isAboveZero ? quantity.dividedBy(unitWeight, 0) : quantity;
}

std::optional<int> kindOfPartner(const Table &kinds, const QString &partnerKind)
{
    const QString sought = partnerKind.trimmed();
    return kinds.find(
        holds("거래처구분", [&](const Value &name) { return name.text().trimmed().startsWith(sought); }));
}

} // namespace jaje
