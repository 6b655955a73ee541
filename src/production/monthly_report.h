#pragma once

#include "platform/table/table.h"

namespace jaje {

// 생산월보: a month of the concrete plant's production log. For each material the stock at the start of the
// month, what came in, what was used and what is left; the month's volume, hours and power; and what each
// run of one mix type used, in the order of the mix codes.
struct MonthOfProduction {
    QString month; // MO: yyyymm
    Decimal MM3;   // volume
    Decimal HH;    // operating hours
    Decimal VV;    // power
    Table IMPAN;   // the month's rows of the log, by mix code
    Table MPAN;    // a row for each run of one type in IMPAN: tdate, type, m3 and the fourteen consumptions

    // mmh and wwh: m³ an hour and power a m³, in six with three decimals; 0 where there is nothing to divide.
    QString mmh() const;
    QString wwh() const;
    // What the monthly form prints: MO, MM3, HH, VV, mmh, wwh and, for each material, JU…, IB…, CU… and JE….
    Record variables() const;

    struct Stock {
        Decimal opening, receipts, consumption;
        Decimal closing() const { return (receipts - consumption + opening).rounded(2); }
    };
    std::vector<Stock> stocks; // one for each of monthlyMaterials, in its order
};

// The fourteen materials of the monthly form in its order, with the endings of their figures' names.
struct MonthlyMaterial {
    const char *code;   // of productionMaterials
    const char *ending; // JU25 is the opening stock of G1
};
extern const std::array<MonthlyMaterial, 14> monthlyMaterials;

// The month as yyyymm; anything else is refused.
MonthOfProduction 생산월보(const Table &log, const QString &month);

// The rows that the monthly form prints: those of MPAN, then blank ones up to sixteen.
Table monthlyPrintRows(const Table &MPAN);

} // namespace jaje
