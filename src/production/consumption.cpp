/*
 * Works out one log line's consumption and stock from its mix and volume. hsujung supplies the
 * corrected mix, `consumed` turns each material's share into a quantity, and 소모량계산 rolls the stock
 * with it. Nothing is stored here; the caller writes the returned values.
 */
#include "production/consumption.h"

#include "production/materials.h"
#include "quality/field_mix.h"

namespace jaje {
namespace {

// In the order of FieldMix::multiples, to which they are matched by index.
constexpr std::array<const char *, 4> dilutionFactors{"HMULT", "HMULT1", "HMULT2", "HMULT3"};
// The log keeps tonnes to the kilogram, so that the line rolls the figure that it stores.
constexpr int tonnePlaces = 3;

// In m³ of aggregate by the line's unit mass, or in tonnes.
Decimal consumed(const Material &material, const FieldMix &mix, const Record &row)
{
    const Decimal volume = row.valueOr(u"m3", 0).number();
    // A design of 350 kg per m³ over 6 m³ gives 2100 / 1000 = 2.100 t.
    if (!material.isAggregate)
        return (mix.specified[material.mixSlot] * volume).dividedBy(1000, tonnePlaces);
    const Decimal kilograms = mix.weighed[material.mixSlot] * volume;
    const Decimal unitMass = row.valueOr(QString(material.unitMass), 0).number();
    // Avoids dividing by an unset unit mass; otherwise 4800 kg at 1600 gives 3.00 m³.
    if (kilograms.isZero() || unitMass <= 0)
        return {};
    return kilograms.dividedBy(unitMass, 2);
}

} // namespace

ConsumedRow 소모량계산(Books &books, const Record &row, const std::optional<Record> &rowBefore)
{
    const FieldMix mix = hsujung(books, row);
    ConsumedRow result{{}, mix.missingCode};
    for (int index = 0; index < concreteMaterials; ++index) {
        const Material &material = productionMaterials[index];
        const Record &stockFrom = rowBefore ? *rowBefore : row;
        const QString previousFrom = rowBefore ? material.balance : material.previous;
        const Decimal previous = stockFrom.valueOr(previousFrom, 0).number();
        const Decimal consumption = consumed(material, mix, row);
        const Decimal receipt = row.valueOr(QString(material.receipt), 0).number();
        result.values.set(material.previous, previous);
        result.values.set(material.consumption, consumption);
        // With 120.50 carried over, 30 received and 3 consumed, the balance is 147.50.
        result.values.set(material.balance, (receipt - consumption + previous).rounded(2));
    }
    for (int factor = 0; factor < int(dilutionFactors.size()); ++factor)
        result.values.set(dilutionFactors[factor], mix.multiples[factor]);
    return result;
}

} // namespace jaje
