#pragma once

#include "frame/selection.h"
#include "reports/unpaid_amounts.h"

namespace jaje {

// 미수계산: the suppliers' payables ledger of the older local books, from the monthly slip tables and the
// partner table JEGO120 of the shared drive's DAT, by the rules of the unpaid amounts of the books on the
// server. The rows and columns are those of payablesLedger().
Table 미수계산(const QString &sharedDataFolder, const CompanyScope &scope, const Selection &selection,
               LedgerLayout layout, QDate ssday);

} // namespace jaje
