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

// The remark of the statement's lines sold on that day.
void remarkLines(Books &books, StatementKey statement, QDate day, const QString &remark);

} // namespace jaje
