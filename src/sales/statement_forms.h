#pragma once

#include "platform/table/table.h"

// The forms on which a statement goes out: the tax invoice, the transaction statement of its lines, and the
// statement of the whole month's print, each as the rows and values that its layout reads.
namespace jaje {

constexpr char taxInvoiceLayout[] = "명세서";
constexpr char statementLayout[] = "거래명세서1";
constexpr char wholeMonthLayout[] = "거래명세서_월";
// Rows a page of the statement's paper and of the whole month's.
constexpr int statementRowsAPage = 26;
constexpr int wholeMonthRowsAPage = 22;

struct PrintedForm {
    Table rows;
    Record variables;
};

// The headers that a serial range prints, from the list as it stands: for each serial from the first to the
// last, the first header of that serial. Serials that the month lacks are passed over.
std::vector<Record> statementsInRange(const Table &list, const QString &first, const QString &last);

// The buyer of a statement from the customer list, blank where the list lacks the customer.
Record buyerOf(const Table &customers, const QString &customerCode);

// One form per statement: its specifications as four item lines at least, of which the first carries the
// whole statement under the lowest specification's name and price; the amount and VAT as digit strings.
PrintedForm taxInvoiceOf(const Record &header, const Table &lines, const Table &customers);
// Its lines by date with the total, the totals of each specification and price, and blank rows to whole
// pages; the total in words.
PrintedForm transactionStatementOf(const Record &header, const Table &lines, const Table &customers);
// The lines by date with the total and blank rows to whole pages of the whole month's print; the total in
// words too.
PrintedForm wholeMonthStatementOf(const Record &header, const Table &lines, const Table &customers);

} // namespace jaje
