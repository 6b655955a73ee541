#pragma once

#include "workstation/books.h"

#include <array>

namespace jaje {

// The views of the production cost, under the numbers that chek keeps, and its two settings (opt3chk).
enum class CostView { MixType = 1, Day = 2, DayAndMixType = 3 };
enum class CostSetting { Amounts = 1, Quantities = 2 };

struct CostMaterial {
    const char *caption; // of its price box
    const char *price;   // in 원가
    const char *used;    // in the production log
    const char *column;  // of the result
    // The production log keeps cements and admixtures in tonnes, while their prices are per kilogram.
    bool isWeighed = false;
};

constexpr int costMaterialCount = 13;
// In the order of the screen; the last has no column on it, yet counts in every share and total.
extern const std::array<CostMaterial, costMaterialCount> costMaterials;

Table productionLog(Books &books);
// The earliest and latest production dates; a line without a date makes the first one blank.
Period productionSpan(const Table &log);

// The one row of 원가, or zeros where it has none.
Record unitPrices(Books &books);
// Stores one price into that row, which it makes when there is none.
void storeUnitPrice(Books &books, const QString &price, Decimal value);

// The first page (매입소모일보, a name that the purchase report has taken): a row for each group of the view,
// by its date, then 합계 and, for the amounts, 대비%. Cements and admixtures are counted in kilograms, as
// they are priced. An amount is rounded to whole won for each group and material. A share of a zero total is
// left blank.
Table materialUse(const Table &log, Period period, CostView view, CostSetting setting, const Record &prices);
// The second page: each group's cost, or its volume, in the columns of its calendar months whatever the year,
// then 합계 and 대비%.
Table 기간중월별(const Table &log, Period period, CostView view, CostSetting setting, const Record &prices);

} // namespace jaje
