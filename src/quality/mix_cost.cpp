/*
 * Costs a mix by running down one table that ties each material to its columns in the design and
 * in the line. The order of that table carries meaning: mixCost() takes the first six entries as
 * aggregates and the first nine as masses with one decimal, and texts() numbers its columns by
 * position. A material added or moved therefore touches these limits and the stored columns.
 */
#include "quality/mix_cost.h"

#include "platform/values/text.h"

namespace jaje {
namespace {

constexpr int aggregates = 6;
constexpr int massesUpTo = 9; // the rest are admixtures, weighed in finer figures

} // namespace

const std::array<MixMaterial, materialCount> materials{{
    {"G1", "g25", "g1g", "골 재1<원/㎥>", "ug1"},
    {"G2", "g40", "g2g", "골 재2<원/㎥>", "ug2"},
    {"G3", "g19", "g3g", "골 재3<원/㎥>", "ug3"},
    {"G4", "g13", "g4g", "골 재4<원/㎥>", "ug4"},
    {"S1", "sand", "s1g", "모래1<원/㎥>", "us1"},
    {"S2", "sand2", "s2g", "모  래2<원/㎥>", "us2"},
    {"C1", "cement", "c1g", "시멘트1<원/Kg>", nullptr},
    {"C2", "cement2", "c2g", "시멘트2<원/Kg>", nullptr},
    {"C3", "cement3", "c3g", "시멘트3<원/Kg>", nullptr},
    {"AD1", "adm", "ag", "혼화제1<원/Kg>", nullptr},
    {"AD2", "adm1", "ag1", "혼화제2<원/Kg>", nullptr},
    {"AD3", "adm2", "ag2", "혼화제3<원/Kg>", nullptr},
    {"AD4", "adm3", "ag3", "혼화제4<원/Kg>", nullptr},
}};

Record MixCost::texts() const
{
    Record texts;
    for (int n = 0; n < materialCount; ++n) {
        texts.set("s" + QString::number(n + 1), quantities[n]);
        texts.set("san" + QString::number(n + 1), costs[n]);
    }
    return texts;
}

MixCost mixCost(const std::optional<Record> &design, const Record &line)
{
    MixCost cost;
    for (int n = 0; n < materialCount; ++n) {
        const MixMaterial &material = materials[n];
        const int places = n < massesUpTo ? 1 : 2;
        // The cost follows the quantity as it is shown, not the design's own figure.
        const Decimal quantity = design ? (*design)[material.quantity].number().rounded(places) : Decimal();
        const Decimal price = line[material.price].number();
        Decimal amount = quantity * price;
        // With 800 kg, a price of 20,000 per m³ and a unit mass of 1,600, the cost is 16,000,000 /
        // 1,600 = 10,000. The test for zero keeps a missing unit mass from becoming a division by
        // zero.
        if (n < aggregates) {
            const Decimal mass = line[material.unitMass].number();
            amount = mass.isZero() ? Decimal() : amount.dividedBy(mass, 0);
        }
        amount = amount.rounded(0);
        cost.quantities[n] = numberText(quantity, n < massesUpTo ? 6 : 5, places);
        cost.costs[n] = numberText(amount, 9, 0);
        cost.total += amount;
    }
    return cost;
}

void yun_input(DocumentTable &document)
{
    // The number is taken from the table that append() passes in. A last line numbered 3 gives a
    // copy numbered 4; an empty table gives a bare line numbered 1.
    document.append([](const Table &stored) {
        const std::optional<Record> last = documents::lastRow(stored);
        if (!last)
            return Record{{"no", 1}};
        return copyOfRow(*last).set("no", (*last)["no"].integer() + 1);
    });
}

} // namespace jaje
