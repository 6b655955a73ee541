#pragma once

#include "sales/statements.h"

// The lists that the statement screen prints over the work month's statements, and the correction report.
namespace jaje {

// Customer codes from one bound to the other, both included, compared as texts as far as each bound
// reaches. A bound is its box's first letter in capitals and the three characters after it.
struct CustomerRange {
    CustomerRange(const QString &firstBox, const QString &lastBox);
    bool holds(const QString &code) const;

    QString first; // ds_code
    QString last;  // de_code
};

// Specification codes whose leading digits make a number between the boxes' numbers, both included; a code
// that begins with no digit counts as 0.
struct SpecificationRange {
    SpecificationRange(const QString &firstBox, const QString &lastBox);
    bool holds(const QString &code) const;

    Decimal first;
    Decimal last;
};

enum class StatusOrder { ByName, BySerial };

// GE_PRT: one row for each serial of the month's headers, numbered in `sno` in the order asked for across the
// whole month, then narrowed to the customer range, so that a statement keeps its number in every print.
Table statusList(const Table &headers, StatusOrder order, const CustomerRange &range);

// The lines of the statements issued in the month (by their baldate), those not yet on one included.
Table linesOfMonth(Books &books, QDate month);
// GER_PRT: the lines that are on a statement, within the range, summed by customer, site, sale date and
// specification, in that order.
Table linesByCustomer(const Table &lines, const CustomerRange &range);
// TYPE_PRT: the lines within the range, whatever their serial, summed by specification, sale date and
// customer, in that order.
Table linesBySpecification(const Table &lines, const SpecificationRange &range);

// PRT1: each corrected line (sujun 2) of the statements issued in the period beside its as-issued line of
// the same month, serial and line number, with its header's period. `번호` grows wherever the line number
// differs from the row above. A line without its as-issued line or its header makes no row.
Table correctionReport(Books &books, Period period);
Table correctionPairs(const Table &headers, const Table &lines, const Table &asIssued);

} // namespace jaje
