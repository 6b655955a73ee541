#pragma once

#include "platform/table/edit_buffer.h"
#include "sales/statements.h"

// A statement's lines as a clerk corrects them: edited in a buffer, then stored with the header's totals.
namespace jaje {

// What a statement's header totals.
struct StatementTotals {
    Decimal quantity; // qty1
    Decimal amount;   // amt1
    Decimal vat;      // vat1
};

// Whether the two hold the same lines, in whatever order.
bool sameLines(const Table &a, const Table &b);

// The sums of the lines.
StatementTotals totalsOf(const Table &lines);

// The line's amount and VAT worked out again from its quantity and unit price, by its supply class.
Record refigured(const TableRow &line);

// Replaces the statement's stored lines by the buffer's kept ones and totals them into its header, with the
// values besides that `alsoSet` makes of the header as stored, in one transaction. Refused, with nothing
// stored, when the statement has gone or its lines are no longer those that the buffer read.
StatementTotals storeLines(Books &books, StatementKey statement, const EditBuffer &lines,
                           const std::function<Record(const TableRow &header)> &alsoSet = {});

// The correction's write-back: the lines stored as storeLines() stores them; the header takes the customer
// (d11_code, d11_cname) given, when one is, the 영수 or 청구 of the first kept line, and the issue kind 2
// (수정발행) unless it is 3 (임의발행) or 5 (선발행). With every line gone it keeps its customer and kind.
StatementTotals correctStatement(Books &books, StatementKey statement, const EditBuffer &lines,
                                 const std::optional<Record> &customer);

// The remark of the statement's lines sold on that day.
void remarkLines(Books &books, StatementKey statement, QDate day, const QString &remark);

} // namespace jaje
