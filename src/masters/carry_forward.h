#pragma once

#include "platform/values/record.h"

#include <array>

namespace jaje {

// Where a master row keeps its month figures: an opening column, and twelve columns each way whose names
// end in the month's two digits.
struct MonthColumns {
    QString opening;
    QString receipts; // "K1_I_QTY" for K1_I_QTY01 … K1_I_QTY12
    QString issues;
};

// A master row's figures for the month of the work date.
struct CarryForward {
    Decimal brought; // the opening and every month before
    Decimal previousReceipts;
    Decimal previousIssues;
    Decimal receipts;
    Decimal issues;
    Decimal closing;
    std::array<Decimal, 12> monthlyReceipts;
    std::array<Decimal, 12> monthlyIssues;
};

// In January the month before shows 0. A column that the row lacks counts as 0.
CarryForward carryForward(const Record &row, const MonthColumns &columns, int month);

} // namespace jaje
