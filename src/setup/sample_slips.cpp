/*
 * Generates receipt and issue slips day by day and loads them into JEGO210 in batches.
 * storeSampleSlips derives the number of days from the number of slips, slipsOfDays shares the
 * slips out among those days, and SlipMaker turns each one into a row. SlipMaker carries the stock
 * of the items from slip to slip, so the slips have to be made in order of date and number. One
 * batch is made on a second thread while the previous one is being stored; the two threads never
 * use the maker or the random source at the same time.
 */
#include "setup/sample_slips.h"

#include "platform/values/text.h"
#include "platform/values/vat.h"

#include <algorithm>
#include <future>
#include <numeric>

namespace jaje {
namespace {

constexpr int slipsPerDay = 274;
// A million slips at 274 a day fill 3650 days; beyond that the span stays the same and the days
// get fuller.
constexpr int longestSpan = 3650;
constexpr int rowsPerLoad = 20'000; // enough to keep the server busy, few enough to keep memory small

const std::vector<Field> slipFields{{"K21_DATE", Kind::Date},
                                    {"K21_SLIPNO", Kind::Number},
                                    {"K21_IO_TAG"},
                                    {"K21_GUBUN"},
                                    {"K21_12CODE"},
                                    {"K21_12COMP"},
                                    {"K21_J_DATE", Kind::Date},
                                    {"K21_J_AMT", Kind::Number},
                                    {"K21_11CODE"},
                                    {"K21_11INVE"},
                                    {"K21_11SIZE"},
                                    {"K21_UNIT"},
                                    {"K21_PRI", Kind::Number},
                                    {"K21_QTY", Kind::Number},
                                    {"K21_AMT", Kind::Number},
                                    {"K21_VAT", Kind::Number},
                                    {"K21_TIME"},
                                    {"K21_CNO"},
                                    {"K21_NAME"},
                                    {"K21_ROTA", Kind::Number},
                                    {"K21_UPRI", Kind::Number},
                                    {"U_CODE"},
                                    {"U_COMP"},
                                    {"K21_GB"},
                                    {"법인코드"},
                                    {"공장코드"}};

// Goods by the tonne or cubic metre: their receipts always name a vehicle and carry a haulage
// price.
bool isBulk(const QString &unit)
{
    return unit == "톤" || unit == "㎥";
}

// Except for cubic metres, issues are drawn from a lower range than receipts, so stock tends to
// build up. The 1 added to an issue in tonnes keeps it from being zero.
Decimal quantityOf(const QString &unit, bool isIssue, SampleRandom &random)
{
    if (unit == "톤")
        return isIssue ? random.figure(0, 9, 3) + 1 : random.figure(3, 29, 3);
    if (unit == "㎥")
        return random.figure(5, 25, 1);
    if (unit == "L")
        return random.between(isIssue ? 5 : 100, isIssue ? 200 : 2000);
    if (unit == "kg")
        return random.between(isIssue ? 5 : 20, isIssue ? 100 : 1000);
    return random.between(1, isIssue ? 20 : 100);
}

// Slips of each day, fewer on Saturdays and fewest on Sundays, adding up to the count.
std::vector<int> slipsOfDays(int slips, QDate first, int days)
{
    std::vector<int> weights;
    for (int day = 0; day < days; ++day) {
        const int weekday = first.addDays(day).dayOfWeek();
        weights.push_back(weekday == Qt::Sunday ? 1 : weekday == Qt::Saturday ? 5 : 10);
    }
    const qint64 total = std::accumulate(weights.begin(), weights.end(), qint64(0));
    std::vector<int> counts;
    // Rounding the running total instead of each day's share makes the counts add up exactly to
    // slips. Ten slips from a Friday on have the weights 10, 5 and 1; the running totals are 6, 9
    // and 10, so the days get 6, 3 and 1.
    qint64 before = 0;
    qint64 given = 0;
    for (const int weight : weights) {
        before += weight;
        // The product needs 64 bits: a million slips times the weights of ten years, about 29,000,
        // is far beyond an int.
        const qint64 upTo = qint64(slips) * before / total;
        counts.push_back(int(upTo - given));
        given = upTo;
    }
    return counts;
}

// Makes one row per call of add and keeps the stock that later issues may draw on. It refers to
// the masters and the random source without owning them, so both must outlive it.
class SlipMaker
{
public:
    SlipMaker(const SampleMasters &masters, SampleRandom &random)
        : m(masters), random(random), m_stock(masters.items.size()), m_placeInStock(masters.items.size(), -1)
    {
        for (int item = 0; item < int(masters.items.size()); ++item) {
            // Items are added in rising order, which the binary search in move relies on.
            if (item != masters.vat && std::ranges::find(masters.rebar, item) == masters.rebar.end())
                m_issued.push_back(item);
        }
        // The 1440 times of a day, indexed by minute, so that add can look one up instead of
        // formatting it.
        for (int minute = 0; minute < 24 * 60; ++minute)
            m_times.push_back(zeroPadded(minute / 60, 2) + u':' + zeroPadded(minute % 60, 2));
    }

    void add(Table &rows, QDate day, int number, int ofDay)
    {
        // Spreads the day's slips evenly over ten hours from 07:30. With 274 slips the first is at
        // minute 450, 07:30, and the last at 450 + 597 = 1047, 17:27.
        const Value &time = m_times[size_t(7 * 60 + 30 + 600 * (number - 1) / std::max(ofDay, 1))];
        // Below 3 the slip carries VAT alone, from 75 up it is an issue, and in between an
        // ordinary receipt.
        const int kind = random.below(100);
        const SamplePartner &supplier = random.pick(m.suppliers);
        if (kind < 3) {
            // Price, quantity and amount are zero and just K21_VAT is filled, from 1,000 to
            // 900,000 in steps of ten. The stock is not touched. The values must stand in the
            // order of slipFields, here and in the row below.
            const SampleItem &vat = m.items[size_t(m.vat)];
            rows.appendValues({day,
                               number,
                               "01",
                               "매입",
                               supplier.code,
                               supplier.name,
                               day,
                               0,
                               vat.code,
                               vat.name,
                               "",
                               "",
                               0,
                               0,
                               0,
                               random.between(100, 90000) * 10,
                               time,
                               "",
                               "",
                               0,
                               0,
                               "",
                               "",
                               "1",
                               "105",
                               "001"});
            return;
        }
        // Only what has come in goes out; until something has, every slip is a receipt.
        const bool isIssue = kind >= 75 && !m_inStock.empty();
        // The first workshop gets 70 in 100 issues outright, and a share of the rest, which are
        // drawn from the whole list.
        const SamplePartner &partner =
            isIssue ? m.workshops[size_t(random.chance(70) ? 0 : random.below(int(m.workshops.size())))]
                    : supplier;
        // A supplier with items of its own delivers one of those; one without delivers something
        // the workshops draw.
        const int place = isIssue                 ? random.pick(m_inStock)
                          : partner.items.empty() ? random.pick(m_issued)
                                                  : random.pick(partner.items);
        const SampleItem &item = m.items[size_t(place)];
        const Decimal drawn = quantityOf(item.unit, isIssue, random);
        // An issue is cut to what is there: with 20 drawn and 7.5 in stock, 7.5 goes out, the
        // stock drops to zero and move takes the item off the list.
        const Decimal quantity = isIssue ? std::min(drawn, m_stock[size_t(place)]) : drawn;
        move(place, isIssue ? -quantity : quantity);
        const Decimal value = item.price * quantity;
        const Decimal vat = isIssue ? Decimal() : vatOf(value);

        QString vehicle;
        QString driver;
        Value trips = 0;
        Value haulage = 0;
        const SampleHauler *hauler = nullptr;
        if (!isIssue && (isBulk(item.unit) || random.chance(30))) {
            hauler = &random.pick(m.haulers);
            std::tie(vehicle, driver) = random.pick(hauler->vehicles);
            trips = random.chance(80) ? 1 : random.between(2, 3);
            haulage = isBulk(item.unit) ? 4500 : 0;
        }
        // About 8 in 100 receipts are paid in full on the day, VAT included; other slips carry a
        // payment of zero.
        const Value paid = !isIssue && random.chance(8) ? (value + vat).rounded() : Decimal();
        rows.appendValues({day,
                           number,
                           isIssue ? issue : receipt,
                           isIssue ? used : bought,
                           partner.code,
                           partner.name,
                           day,
                           paid,
                           item.code,
                           item.name,
                           item.size,
                           item.unit,
                           item.price,
                           quantity,
                           value.rounded(),
                           vat,
                           time,
                           vehicle,
                           driver,
                           trips,
                           haulage,
                           hauler ? Value(hauler->code) : none,
                           hauler ? Value(hauler->name) : none,
                           !isIssue && random.chance(70) ? issued : notIssued,
                           corporation,
                           plant});
    }

private:
    // Keeps the item's stock, and whether the workshops can draw on it.
    void move(int place, Decimal quantity)
    {
        Decimal &stock = m_stock[size_t(place)];
        stock += quantity;
        int &inStock = m_placeInStock[size_t(place)];
        // Rebar that a supplier delivers is counted in m_stock but never enters m_inStock, so no
        // issue picks it.
        const bool isIssued = std::ranges::binary_search(m_issued, place);
        if (stock > Decimal() && inStock < 0 && isIssued) {
            inStock = int(m_inStock.size());
            m_inStock.push_back(place);
        } else if (stock <= Decimal() && inStock >= 0) {
            // Removes without shifting: the last entry takes the freed position. With m_inStock at
            // 4, 9, 2 and item 4 used up, item 2 moves to position 0 and the list becomes 2, 9.
            // Setting -1 must come last, or an item that is itself the last entry would keep a
            // stale position.
            m_placeInStock[size_t(m_inStock.back())] = inStock;
            m_inStock[size_t(inStock)] = m_inStock.back();
            m_inStock.pop_back();
            inStock = -1;
        }
    }

    const SampleMasters &m;
    SampleRandom &random;
    std::vector<int> m_issued;       // what the workshops draw: rebar comes from the production figures
    std::vector<Decimal> m_stock;    // received less issued, by place in the item list
    std::vector<int> m_inStock;      // the places of m_issued with stock, in no order
    std::vector<int> m_placeInStock; // where each item stands in m_inStock, or -1
    std::vector<Value> m_times;
    // Made once, since a million rows share them.
    const Value receipt{"01"};
    const Value issue{"02"};
    const Value bought{"매입"};
    const Value used{"소모"};
    const Value none{""};
    const Value issued{"1"};
    const Value notIssued{"0"};
    const Value corporation{"105"};
    const Value plant{"001"};
};

} // namespace

void storeSampleSlips(Connection &materials, const SampleMasters &masters, int slips, QDate today,
                      SampleRandom &random, const Progress &progress)
{
    // Rounds up, with at least one day: 1000 slips give 1273 / 274 = 4 days.
    const int days = std::clamp((slips + slipsPerDay - 1) / slipsPerDay, 1, longestSpan);
    // The last of the days is today itself.
    const QDate first = today.addDays(1 - days);
    const std::vector<int> counts = slipsOfDays(slips, first, days);
    SlipMaker maker(masters, random);
    // The days from the given one on, up to a load's worth of rows; returns the day after.
    const auto makeRows = [&](int day, Table &rows) {
        // The limit is checked between days, so a day is never split and a batch may exceed
        // rowsPerLoad by part of a day.
        for (; day < days && rows.rowCount() < rowsPerLoad; ++day) {
            for (int number = 1; number <= counts[size_t(day)]; ++number)
                maker.add(rows, first.addDays(day), number, counts[size_t(day)]);
        }
        return day;
    };

    // The next rows are made while the server stores the last, always in the same order.
    Table rows(slipFields);
    int day = makeRows(0, rows);
    int done = 0;
    while (true) {
        Table next(slipFields);
        // Declared after next so that it is destroyed first. If the load throws, the destructor of
        // a future from std::async waits for the thread, which is still writing into next.
        std::future<int> making;
        if (day < days)
            making = std::async(std::launch::async, makeRows, day, std::ref(next));
        materials.load({"JEGO210"}, rows);
        done += rows.rowCount();
        if (progress)
            progress(done, slips);
        // No batch was started because the days are used up, so the one just stored was the last.
        if (!making.valid())
            return;
        // Waits for the batch and rethrows what its thread threw. The maker is free again from
        // here, before the next round starts another thread.
        day = making.get();
        rows = next;
    }
}

} // namespace jaje
