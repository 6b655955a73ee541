#pragma once

#include "workstation/books.h"

// 거래원장: a customer's sales of a period day by day, as a transaction statement lists them, with the
// year's earlier sales after them and the receivable carried in. Each screen works out its own.
namespace jaje {

constexpr char collectionTable[] = "pdrt320";
constexpr char carryOverTable[] = "pdrt0000";

// 검색범위확인: the codes as the picker gives them, trimmed, and the period of sale dates.
struct LedgerRange {
    QString s_11code;
    QString s_16code; // empty for every site
    QDate start_date;
    QDate last_date;

    // A code selects every code that begins with it; only a blank code, or one of zeros, means all. A code
    // that begins with a letter is a customer like any other.
    Sql onServer(const QString &customerColumn, const QString &siteColumn) const;
    Condition over(const Source &customerCode, const Source &siteCode) const;
    bool namesCustomer() const;
    bool namesSite() const;
};

// The receivables work tables of a range. MISU_NUGE and MISU_NUGE1 hold the sales (d31_chgb "3" and "4" left
// out) of each customer, site, day, specification and price, and the collections (kind "3" negative) of each
// customer, site, day and kind, each row a sale or a collection: D11_CODE, D11_CNAME, D16_CODE, D16_CNAME,
// D31_DATE, D32_DATE, D14_CODE, D14_NAME, D31_QTY, D31_PRI, D31_AMT, D31_VAT, D32_AMT, D32_VAT, D32_DC,
// 입금구분, TT_AMT00, D15_CODE and D15_NAME.
struct LedgerWork {
    Table MISU_NUGE;  // the period
    Table MISU_NUGE1; // 1 January up to the day before the period
    // What each customer and site owed on 1 January: D11_CODE, 거래처명, D16_CODE, 현장명 and 전월이월, its
    // carry-over at first use with every sale and collection since, summed by the server. With no site
    // chosen, one row for each customer, at its highest site.
    Table JIWOL;
};

LedgerWork ledgerWork(Books &books, const LedgerRange &range, QDate ssday);

struct Ledger {
    // MY_DBF31: D11_CODE, 거래처명, D16_CODE, 현장명, 전월이월, 입금구분, 미수금액, D14_CODE, D14_NAME,
    // 판매량, 판매액, 부가세, D32_DATE, D31_DATE, 수금액, 할인액, 단가, D15_NAME, 어음금액, D15_CODE and
    // 일자.
    Table MY_DBF31;
    QString 담당자;
    QString 청구처명;
    Decimal G_전월이월; // the receivable on the first day of the period
};

// The ledger step: the period's rows by date, each day's sales kept apart by specification and price,
// then the year's earlier rows and the carry-over.
Ledger 거래원장(Books &books, const LedgerWork &work, const LedgerRange &range);
// The name of the customer billed for the last statement of the period that names one; empty when no
// customer is chosen or the code is nobody's.
QString make_cursour(Books &books, const LedgerRange &range);
// 거래처미수: the ledger of the range, keeping the sales alone.
Ledger 거래처미수(Books &books, const LedgerRange &range, QDate ssday);

} // namespace jaje
