/*
 * Works out a month's opening, movements and closing balance from the twelve monthly columns of
 * one master row.
 */
#include "masters/carry_forward.h"

namespace jaje {
namespace {

Decimal figure(const Record &row, const QString &column)
{
    const Value *value = row.find(column);
    return value ? value->number() : Decimal();
}

// Month 3 of K1_I_QTY gives K1_I_QTY03.
QString ofMonth(const QString &column, int month)
{
    return column + QString("%1").arg(month, 2, 10, QChar('0'));
}

} // namespace

// The month must be 1 to 12, since it indexes the arrays of twelve.
CarryForward carryForward(const Record &row, const MonthColumns &columns, int month)
{
    CarryForward result{.brought = figure(row, columns.opening)};
    for (int m = 1; m <= 12; ++m) {
        result.monthlyReceipts[m - 1] = figure(row, ofMonth(columns.receipts, m));
        result.monthlyIssues[m - 1] = figure(row, ofMonth(columns.issues, m));
    }
    // For March, an opening of 100, receipts of 20 and 10 and issues of 5 and 15 bring forward
    // 110.
    for (int m = 1; m < month; ++m)
        result.brought = result.brought + result.monthlyReceipts[m - 1] - result.monthlyIssues[m - 1];
    if (month > 1) {
        result.previousReceipts = result.monthlyReceipts[month - 2];
        result.previousIssues = result.monthlyIssues[month - 2];
    }
    result.receipts = result.monthlyReceipts[month - 1];
    result.issues = result.monthlyIssues[month - 1];
    result.closing = result.brought + result.receipts - result.issues;
    return result;
}

} // namespace jaje
