/*
 * Prices a day's materials, diesel and haulage and sums them into the day's cost. Each part takes
 * its unit price from wonga by name through firstPrice, and the material, haulage and overall
 * totals are also divided by the shipped volume. Nothing is read from or written to the books.
 */
#include "production/daily_cost.h"

namespace jaje {
namespace {

constexpr int perCubicMetrePlaces = 2;

// The haulage counts of the diesel row, each with the word that names its price.
constexpr std::array<std::pair<const char *, const char *>, 6> haulage{{{"mulcha", "물차"},
                                                                        {"debul", "대불"},
                                                                        {"gibon", "기본"},
                                                                        {"abhedo", "압해도"},
                                                                        {"ilde", "일대"},
                                                                        {"hoijun", "회전"}}};

Decimal firstPrice(const Table &wonga, const std::function<bool(const QString &)> &names)
{
    // The first match in table order wins, so the order of the price rows matters when several
    // names fit.
    for (const TableRow row : wonga)
        if (names(row["구분"].text().trimmed()))
            return row["단가"].number();
    return {};
}

Decimal perCubicMetre(Decimal amount, Decimal d_m3)
{
    // Guards the division on a day without shipments; 6,000,000 over 100 m³ gives 60,000.
    return d_m3.isZero() ? Decimal() : amount.dividedBy(d_m3, perCubicMetrePlaces);
}

} // namespace

DailyCost 원가계산(const Table &status, const Table &wonga, const std::optional<Record> &oilOfDay,
                   Decimal d_m3, Decimal t_chul)
{
    DailyCost cost;
    cost.status = status;
    Decimal materials;
    for (const TableRow row : status) {
        const QString name = row["구분"].text().trimmed();
        const Decimal price =
            firstPrice(wonga, [&](const QString &priced) { return priced.startsWith(name); });
        const Decimal amount = price * row["출고"].number();
        // Set on the copy in `cost`; the caller's table stays unchanged.
        cost.status.set(row.index(), "금액", amount);
        materials += amount;
    }
    const Decimal diesel = firstPrice(wonga, [](const QString &priced) { return priced.contains("경유"); });
    Decimal hauled;
    for (const auto &[count, word] : haulage) {
        const QString item = word;
        const Decimal price = firstPrice(wonga, [&](const QString &priced) { return priced.contains(item); });
        // Three runs at a price of 50,000 add 150,000; a missing row or price adds 0.
        hauled += price * (oilOfDay ? oilOfDay->valueOr(QString(count), 0).number() : Decimal());
    }
    cost.원자재총액 = materials;
    cost.원자재단가 = perCubicMetre(materials, d_m3);
    cost.유류총액 = diesel * t_chul;
    // The unit price itself, not a cost per m³ like the other two.
    cost.유류단가 = diesel;
    cost.운반비총액 = hauled;
    cost.운반비단가 = perCubicMetre(hauled, d_m3);
    // Materials of 5,000,000, diesel of 300,000 and haulage of 700,000 make 6,000,000.
    cost.총금액 = materials + cost.유류총액 + hauled;
    cost.총단가 = perCubicMetre(cost.총금액, d_m3);
    return cost;
}

Record DailyCost::figures() const
{
    return {{"원자재총액", 원자재총액}, {"원자재단가", 원자재단가}, {"유류총액", 유류총액},
            {"유류단가", 유류단가},     {"운반비총액", 운반비총액}, {"운반비단가", 운반비단가},
            {"총금액", 총금액},         {"총단가", 총단가}};
}

} // namespace jaje
