#pragma once

#include "sales/statements.h"

// 매출집계: the period's shipments and the statements issued in it by kind, and the balance carried from
// month to month in the carry files DAT/K55_<yy><mm>.
namespace jaje {

struct SummaryFigures {
    Decimal quantity;
    Decimal amount;
    Decimal vat;

    friend SummaryFigures operator+(SummaryFigures a, SummaryFigures b);
    friend SummaryFigures operator-(SummaryFigures a, SummaryFigures b);
    friend bool operator==(const SummaryFigures &, const SummaryFigures &) = default;
};

struct SalesSummary {
    SummaryFigures carriedIn; // j: the previous month's closing balance
    SummaryFigures 상품출하;  // merchandise shipped
    SummaryFigures 제품출하;  // the other shipments
    SummaryFigures 선발행;    // shipments whose statement was issued in advance
    SummaryFigures 상품발행;  // statements of merchandise
    SummaryFigures 제품발행;  // the other statements, advance issues excepted
    SummaryFigures 당월선;    // statements issued in advance
    SummaryFigures 전월선;    // the previous month's statements issued in advance; shown only
    SummaryFigures closing;   // t
};

// The sales are those of the period, the headers those issued in it, the earlier ones the previous month's.
SalesSummary summarise(const Table &sales, const Table &headers, const Table &earlierHeaders,
                       SummaryFigures carriedIn);

// The file of the month's carried balance, and those of its sales and headers, under the start directory.
QString carryFileOf(QDate month);
QString salesCopyOf(QDate month);
QString headersCopyOf(QDate month);

// What a run reads: the previous month's sales and headers, which it copies, and the period's.
struct SummaryRun {
    QDate workDate;
    Period period;
    Table earlierSales;
    Table earlierHeaders;
    Table headers;
    SalesSummary summary;
};
SummaryRun readSummary(Books &books, QDate workDate, Period period);

// What the layout prints: yy, mm, gigan and the three figures of each part.
Record summaryVariables(const SummaryRun &run);

// Copies the previous month's sales and headers, makes its carry file where it has none, and keeps the
// closing balance in the first row of the work month's, all as one.
void storeSummary(Books &books, const SummaryRun &run);
// Puts back the files of a run that stopped half way.
void recoverSummary(Books &books);

} // namespace jaje
