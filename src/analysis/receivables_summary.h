#pragma once

#include "analysis/receivables.h"

// 미수집계표시1: the receivables of the private (민수, codes from "1") and the public customers (관수, from
// "2") over the day, the month and the year that end on the last date of a one-day period.
namespace jaje {

struct ReceivablesSummary {
    // 구분, 이월금액, 출하량, 판매합계, 공급가액, 세액, 현금, 어음, 입금합계, 차감액, 누계미수액: a row for
    // each class and span and a total row " 합계 " for each span. The day leaves out sales of kinds "3" and
    // "4"; the month and the year count them.
    Table MISU_DISP;
    // What the sales report prints from: the receivables by customer, their total row "111111", then a row
    // of headings and the summary's rows as whole-number texts (출하량 in hundredths).
    Table MY_PDBF;
};

ReceivablesSummary 미수집계표시1(const Receivables &receivables, const CustomerFilter &customers,
                                 const Table &MY_DBF3);

// The rows of MY_PDBF from its row of headings on: those that the sales report prints.
Table salesReportRows(const Table &MY_PDBF);

} // namespace jaje
