#pragma once

#include "platform/table/table.h"

// The transaction statement on paper: the ledger's rows, the total row, the summary by specification and
// price, and the total again, with the customer's particulars and the total in words.
namespace jaje {

constexpr int transactionRowsPerPage = 21;

// What the picker shows and the query found, as the print takes them.
struct TransactionChoice {
    QString 코드;   // the customer's code, trimmed
    QString 코드1;  // the site's
    QString 거래명; // the customer's name
    QString 현장명; // the site's
    QDate last_date;
    QString 담당자;
    QString 청구처명;
};

struct TransactionPrint {
    Table list_mydbf;
    Record variables;
};

// The ledger's rows, less those of monthly and running totals, are the statement rows; the layout fills
// the last page with blank rows. The customer is its row of pdrt110, empty when it has none.
TransactionPrint transactionPrint(const Table &ledger, const Record &customer,
                                  const TransactionChoice &choice);

} // namespace jaje
