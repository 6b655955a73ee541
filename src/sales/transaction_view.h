#pragma once

#include "platform/table/table.h"

// How the transaction statement's grid lays out the ledger's rows. Only the grid follows it: the print and
// the export take the ledger in its own order.
namespace jaje {

struct LedgerView {
    // 표시방법, its first list: "거래처별" keeps each customer's rows together, "거래처및현장별" each
    // customer's and site's; blank keeps the ledger's order.
    QString grouping;
    // Its second list, the order of the sites within a customer: "현장별" by site code, "현장명별" by site
    // name; blank is by code.
    QString sites;
    // 정렬: "날자별" keeps the ledger's days within a group, "규격별" orders by specification and price.
    QString order;
};

// The ledger's row for each row of the grid, top to bottom; rows that tie keep the ledger's order.
std::vector<int> shownOrder(const Table &MY_DBF31, const LedgerView &view);

} // namespace jaje
