#pragma once

#include "ledgers/curing_oil.h"

// The rebar of one month, of every company: lines named "10mm" to "29mm", one column for each diameter.
namespace jaje {

inline const QStringList rebarDiameters{"10", "13", "16", "19", "22", "25", "29"};

// The month's receipts by day and supplier: k21_date, K21_12COMP and qt10 to qt29 (none where the row has
// no line of the diameter).
Select rebarReceiptDays(Period month);
// What each direction moved of each diameter before the day: k21_io_tag and qtbs10 to qtbs29.
Select rebarBefore(QDate day);
// The month's issues by day: k21_date and qt10 to qt29.
Select rebarIssueDays(Period month);

// The receipts with gu10 to gu29, without rows of other items alone; the balances qtb10 to qtb29 before the
// month and the month's receipts qtbsm10 to qtbsm29.
MonthlyReport rebarReceipts(const Table &receiptDays, const Table &before, Period month);
// Every day of the month, with its issues.
MonthlyReport rebarIssues(const Table &issueDays, Period month);

} // namespace jaje
