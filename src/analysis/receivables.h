#pragma once

#include "analysis/receivables_period.h"
#include "workstation/books.h"

// What the customers owe for the ready-mixed concrete they bought: worked out from the sales (pdrt310), the
// collections (pdrt320) and the carry-over at first use (pdrt0000), each summed by the server.
namespace jaje {

// The shared work tables, for any period: the inquiry's, the transaction statements' and the asphalt plant's.
struct ReceivablesWork {
    // The period's sales, a row for each customer, and its collections, a row for each customer and kind.
    // D11_CODE, D11_CNAME, D16_CODE, D16_CNAME, D31_DATE, D32_DATE, D14_NAME, D31_QTY, D31_AMT, D31_VAT,
    // D32_AMT, D32_VAT, D32_DC, D15_CODE, D15_NAME, and TT_AMT00, 입금구분, D31_PRI left empty. A row's
    // date and labels are those of its last line: the latest, then the highest site code.
    Table MISU_NUGE;
    // The same from 1 January up to the day before the period.
    Table MISU_NUGE1;
    // What each customer in the range owed at the end of the year before: D11_CODE, 거래처명, D16_CODE,
    // 현장명 and 전월이월, its carry-over at first use with every sale and collection since.
    Table JIWOL;
};

// The receivables of all customers at the last date, the globals r_이월 … r_미수.
struct ReadyMixTotals {
    Decimal r_이월;   // owed on the first of the month
    Decimal r_합계;   // the period's sales with VAT
    Decimal r_월금액; // the month's
    Decimal r_합계1;  // the period's collections with VAT and discounts
    Decimal r_월수금; // the month's
    Decimal r_미수;   // owed at the last date
};

// The server's sums of a period: the sales of each customer and kind (d31_chgb), the collections of each
// customer and kind (D32_CGUBUN), over the spans from 1 January to the first of the month (_year), from there
// to the day before the period (_month) and the period itself (_period); kind "3" of collections is not yet
// counted negative. The summary of the inquiry reads them too.
struct ReceivablesSums {
    Table sales;
    Table collections;
};

// Of the server's sums of sales: those of the ready-mixed concrete, without kinds "3" and "4".
Condition isReadyMixSale();

struct Receivables {
    ReceivablesSums sums;
    ReceivablesWork work;
    ReadyMixTotals totals;
};

// 레미콘미수. Sales of kinds "3" (임가공) and "4" (자가소비) count for nothing, a collection of kind "3"
// counts negative. The year's carry runs from the first-use date; a blank one counts every earlier day.
Receivables 레미콘미수(Books &books, const ReceivablesPeriod &period, QDate ssday);

// 미수분석: temp\MY_DBF3, the receivables of the work tables by customer and by sales and collection date,
// without the rows that owe nothing; and the sum of 누계미수. The columns: D11_CODE, 거래처명, D16_CODE,
// 현장명, 전월이월, 누계미수, 월판매총액, 당월할인액, 당월미수, 당월판매량, 당월부가세, 할인액합계,
// 당월판매액, D31_DATE, D32_DATE, D15_NAME, 당월수금액, 어음금액, D15_CODE, D14_NAME and 날자, the day it was
// made.
struct ReceivablesByCustomer {
    Table MY_DBF3;
    Decimal total;
};
ReceivablesByCustomer 미수분석(const ReceivablesWork &work, const CustomerFilter &customers, QDate today);

// 월별미수: the supply amount of every customer's sales of the year up to the last date, month by month
// (D11_CODE, 거래처명, 출하량1 … 출하량12), every kind counting; a customer with collections alone has a
// row of zeros.
Table 월별미수(Books &books, const ReceivablesPeriod &period);

} // namespace jaje
