#pragma once

#include "analysis/monthly_slips.h"

namespace jaje {

// The daily stock summary of the older system, DAT/JEGO330 of the start directory: a row per day and item,
// the day's receipts k33_i_qty and issues k33_o_qty, and the item's carried-over receipts and issues in
// K33_전입 and K33_전출.

// The tags jego330a (date as yyyy.mm.dd and item code), jego330b (item code and date) and jego330c (item
// name and date), in that order.
std::vector<SlipTag> f_t330(const Table &summary);

// The days and items that a run goes through: from the first day's items from start_code on, every item
// of the days between, to the last day's items up to last_code.
struct StockRange {
    QDate start_date;
    QDate last_date;
    QString start_code;
    QString last_code;
};

// What a run adds up over its range. There is no group break, so the sub_ sums equal the tot_ ones.
struct StockTotals {
    int custcnt = 0;
    Decimal sub_oi_qty, sub_oo_qty, sub_ni_qty, sub_no_qty, sub_nj_amt;
    Decimal tot_oi_qty, tot_oo_qty, tot_ni_qty, tot_no_qty, tot_nj_amt;
};

struct StockSummary {
    StockTotals totals;
    Table rows; // the whole summary after the run
};

// Adds the slips of the cumulative file JEGO21_NUGE, from its first through the last before one dated
// after the range's last day, to the summary, after removing the summary's rows of their days so that a
// second run gives the same figures; then fills in the carried-over quantities of the range's rows from
// the item master JEGO110 of the shared drive's DAT and adds them up. jego251p leaves the rows in record
// order, jego252p in the order of jego330a.
StockSummary jego251p(Books &books, const QString &sharedDataFolder, const StockRange &range);
StockSummary jego252p(Books &books, const QString &sharedDataFolder, const StockRange &range);

} // namespace jaje
