/*
 * Works out both figures from quantity times price: a gross of 11000 gives 10000 and 1000 under
 * class "2", and 11000 and 1100 under any other.
 */
#include "workstation/sale_figures.h"

namespace jaje {

LineFigures lineFigures(Decimal quantity, Decimal price, const QString &supplyClass)
{
    const Decimal gross = quantity * price;
    if (supplyClass.trimmed() == "2") {
        const Decimal vat = gross.dividedBy(11, 0);
        return {(gross - vat).rounded(), vat};
    }
    return {gross.rounded(), gross.dividedBy(10, 0)};
}

} // namespace jaje
