/*
 * Builds a customer's ledger: the period's sales and collections by day, the year's earlier ones
 * behind them, and the debt carried in. ledgerWork starts readings of the year and of the years
 * before it on readers beside the books, adds the carry-over at first use, and cuts the year's
 * rows at the period's first day. 거래원장 groups those tables into ledger rows and totals the opening
 * receivable; 거래처미수 runs both steps and then drops the rows without a sale. Codes are trimmed and
 * collections of kind "3" made negative before rows are combined, and the later grouping and sums
 * rely on both.
 */
#include "sales/transaction_ledger.h"

#include "platform/sql/select.h"
#include "sales/statements.h"
#include "workstation/data_access.h"
#include "workstation/reading_beside.h"

namespace jaje {
namespace {

// The layout of MISU_NUGE and MISU_NUGE1. Sales and collections each bring part of these columns,
// in another order, so a column renamed here must be renamed in the reads and groupings too. A
// sale brings no D32_DATE and a collection no D31_DATE.
const std::vector<Field> workFields{{"D11_CODE"},
                                    {"D11_CNAME"},
                                    {"D16_CODE"},
                                    {"D16_CNAME"},
                                    {"D31_DATE", Kind::Date},
                                    {"D32_DATE", Kind::Date},
                                    {"D14_CODE"},
                                    {"D14_NAME"},
                                    {"D31_QTY", Kind::Number},
                                    {"D31_PRI", Kind::Number},
                                    {"D31_AMT", Kind::Number},
                                    {"D31_VAT", Kind::Number},
                                    {"D32_AMT", Kind::Number},
                                    {"D32_VAT", Kind::Number},
                                    {"D32_DC", Kind::Number},
                                    {"입금구분"},
                                    {"TT_AMT00", Kind::Number},
                                    {"D15_CODE"},
                                    {"D15_NAME"}};

// The rows of the ledger and of the year before it group by these; a day's specifications and prices
// stay apart, so that each row's quantity times its price is its amount.
const QStringList dayKeys{"D11_CODE", "D31_DATE", "D32_DATE", "D14_CODE", "단가"};

// True for an empty code as well, since all_of holds over no characters. "000" and " 0 " are
// blank, while "0012" is a real code because of its 1 and 2.
bool isBlankCode(const QString &code)
{
    return std::all_of(code.begin(), code.end(), [](QChar c) { return c == u'0' || c.isSpace(); });
}

Sql readyMixSales()
{
    // Without the COALESCE a sale whose d31_chgb is NULL would be lost, because NULL NOT IN (...)
    // is not true in SQL.
    return Sql("COALESCE(d31_chgb, '') NOT IN (?, ?)", {"3", "4"});
}

// A collection of kind "3" takes back what was collected.
Expr signedCollection(const Source &figure)
{
    // Reads d32_cgubun from the row, so the table it is applied to must still have that column. A
    // figure of 50,000 stays 50,000 for kinds "1" and "2" and becomes -50,000 for kind "3".
    return when(col("d32_cgubun") == Expr("3"), Expr(Decimal(0)) - figure, figure);
}

Expr collectionKindName()
{
    // A kind other than these three, including the empty text that a NULL kind is read as, gets an
    // empty name.
    return when(col("d32_cgubun") == Expr("1"), Expr("현금"),
                when(col("d32_cgubun") == Expr("2"), Expr("어음"),
                     when(col("d32_cgubun") == Expr("3"), Expr("반제"), Expr(""))));
}

// The server sums the lines of each customer, site, day, specification and price, or of each customer,
// site, day and kind of collection; a group's names are its highest. The day comes first among the keys, so
// that a server reading by the date index sorts each day's lines alone.
Table soldIn(Books &books, const Sql &scope, Declared declared)
{
    // The period must already be in the scope, for nothing here limits the days. Codes are grouped
    // as stored; workOf trims them afterwards.
    return books.nhnd1().read(Select(salesTable)
                                  .column({"D11_CODE"}, "d11_code")
                                  .column({"D16_CODE"}, "d16_code")
                                  .column({"D31_DATE", Kind::Date}, "d31_date")
                                  .column({"D14_CODE"}, "d14_code")
                                  .column({"D31_PRI", Kind::Number}, "d31_pri")
                                  .column({"D11_CNAME"}, "MAX(d11_cname)")
                                  .column({"D16_CNAME"}, "MAX(d16_cname)")
                                  .column({"D14_NAME"}, "MAX(d14_name)")
                                  .column({"D15_CODE"}, "MAX(d15_code)")
                                  .column({"D15_NAME"}, "MAX(d15_name)")
                                  .sum("D31_QTY", "d31_qty", 2, declared)
                                  .sum("D31_AMT", "d31_amt", 0, declared)
                                  .sum("D31_VAT", "d31_vat", 0, declared)
                                  .where(scope && readyMixSales())
                                  .groupBy("d31_date, d11_code, d16_code, d14_code, d31_pri"));
}

Table collectedIn(Books &books, const Sql &scope, Declared declared)
{
    // The kind stays among the keys because the sign depends on it: once kinds were summed
    // together, a reversal could no longer be taken off. The same COALESCE stands in the column
    // and in the grouping, so NULL and empty kinds form one group.
    return books.nhnd1().read(Select(collectionTable)
                                  .column({"D11_CODE"}, "d11_code")
                                  .column({"D16_CODE"}, "d16_code")
                                  .column({"D32_DATE", Kind::Date}, "d32_date")
                                  .column({"d32_cgubun"}, "COALESCE(d32_cgubun, '')")
                                  .column({"D11_CNAME"}, "MAX(d11_cname)")
                                  .column({"D16_CNAME"}, "MAX(d16_cname)")
                                  .column({"D15_CODE"}, "MAX(d15_code)")
                                  .column({"D15_NAME"}, "MAX(d15_name)")
                                  .sum("amt", "d32_amt", 0, declared)
                                  .sum("vat", "d32_vat", 0, declared)
                                  .sum("dc", "d31_dc", 0, declared)
                                  .where(scope)
                                  .groupBy("d32_date, d11_code, d16_code, COALESCE(d32_cgubun, '')"));
}

// Whether the sums of each table go without a cast; asked of one connection, whose answer is kept.
struct ExactSums {
    Declared sales;
    Declared collections;
};

ExactSums exactSums(Books &books)
{
    // ledgerWork asks once and hands the answer to the readings by value. The columns listed are
    // the ones that soldIn, collectedIn and owedOver sum with it, so a new sum that uses the
    // answer needs its column listed here.
    return {books.nhnd1().declared(salesTable, {"d31_qty", "d31_amt", "d31_vat"}),
            books.nhnd1().declared(collectionTable, {"d32_amt", "d32_vat", "d31_dc"})};
}

Table workOf(Books &books, const LedgerRange &range, Period days, ExactSums exact)
{
    Table work(workFields);
    // Can happen when the range starts on 1 January and ends before that: ledgerWork then asks for
    // 1 January to 31 December of the year before. The empty table still has its columns, so it
    // can be appended like the others.
    if (days.last < days.first)
        return work;
    const Sql scope = 법인_구분(books) && range.onServer("d11_code", "d16_code");
    work.appendRows(soldIn(books, scope && during("d31_date", days), exact.sales)
                        .with({{"D11_CODE", trimmed("D11_CODE")},
                               {"D16_CODE", trimmed("D16_CODE")},
                               {"D14_CODE", trimmed("D14_CODE")}}));
    // The amounts get their sign here, so the ledger can simply add them up and a reversal lowers
    // what was collected on its day.
    work.appendRows(collectedIn(books, scope && during("d32_date", days), exact.collections)
                        .select({{"D11_CODE", trimmed("D11_CODE")},
                                 "D11_CNAME",
                                 {"D16_CODE", trimmed("D16_CODE")},
                                 "D16_CNAME",
                                 "D32_DATE",
                                 {"D32_AMT", signedCollection("amt")},
                                 {"D32_VAT", signedCollection("vat")},
                                 {"D32_DC", signedCollection("dc")},
                                 {"입금구분", collectionKindName()},
                                 "D15_CODE",
                                 "D15_NAME"}));
    return work;
}

// What the customers and sites in the range bought and paid in the days given, as amounts owed: the sales
// less the collections. Where no site is chosen only a customer's whole debt counts: the server then sums by
// customer alone, which spares it sorting years of lines by site.
Table owedOver(Books &books, const LedgerRange &range, Period days, ExactSums exact)
{
    // With no site chosen the site column is a constant empty text and is left out of the
    // grouping, as a column that is neither grouped nor aggregated could not be selected.
    const bool bySite = range.namesSite();
    const Sql site = bySite ? Sql("d16_code") : Sql("''");
    const QString groups = bySite ? "d11_code, d16_code" : "d11_code";
    const Sql scope = 법인_구분(books) && range.onServer("d11_code", "d16_code");
    const Table sold = books.nhnd1().read(Select(salesTable)
                                              .column({"D11_CODE"}, "d11_code")
                                              .column({"D16_CODE"}, site)
                                              .sum("amt", "d31_amt", 0, exact.sales)
                                              .sum("vat", "d31_vat", 0, exact.sales)
                                              .where(scope && readyMixSales() && during("d31_date", days))
                                              .groupBy(Sql(groups)));
    // Sales raise the debt by their amount with VAT; the collections appended below lower it, and
    // nothing is netted until carryIntoYear sums the rows.
    Table owed = sold.select({{"D11_CODE", trimmed("D11_CODE")},
                              {"D16_CODE", trimmed("D16_CODE")},
                              {"전월이월", col("amt") + col("vat")}});
    const Table collected = books.nhnd1().read(Select(collectionTable)
                                                   .column({"D11_CODE"}, "d11_code")
                                                   .column({"D16_CODE"}, site)
                                                   .column({"d32_cgubun"}, "COALESCE(d32_cgubun, '')")
                                                   .sum("amt", "d32_amt", 0, exact.collections)
                                                   .sum("vat", "d32_vat", 0, exact.collections)
                                                   .sum("dc", "d31_dc", 0, exact.collections)
                                                   .where(scope && during("d32_date", days))
                                                   .groupBy(Sql(groups + ", COALESCE(d32_cgubun, '')")));
    // A discount settles debt just as money does. A collection of 100 with 10 VAT and 5 discount
    // becomes -115; the same figures under kind "3" become 0 - (-115) = 115, so the debt comes
    // back.
    owed.appendRows(collected.select(
        {{"D11_CODE", trimmed("D11_CODE")},
         {"D16_CODE", trimmed("D16_CODE")},
         {"전월이월", Expr(Decimal(0)) - signedCollection(col("amt") + col("vat") + col("dc"))}}));
    return owed;
}

// The carry-over at first use of the customers and sites in the range, with their names.
struct CarryOver {
    Table owed;
    Table customers;
    Table sites;
};

CarryOver carryOverOf(Books &books, const LedgerRange &range)
{
    const Sql codes = range.onServer("d11_code", "d16_code");
    // Has the same three columns as the tables of owedOver, which carryIntoYear appends to it.
    Table owed({{"D11_CODE"}, {"D16_CODE"}, {"전월이월", Kind::Number}});
    owed.appendRows(readRows(books, carryOverTable, codes, "d11_code, d16_code, D_AMT000")
                        .select({{"D11_CODE", trimmed("d11_code")},
                                 {"D16_CODE", trimmed("d16_code")},
                                 {"전월이월", "D_AMT000"}}));
    // The customer list is read without a site column, so a chosen site narrows the sites and the
    // carry-over but not the customers. The sites are keyed by both codes, as "001234|01", and
    // carryIntoYear must build its lookup key the same way.
    return {std::move(owed),
            readRows(books, customerTable, range.onServer("d11_code", {}), "d11_code, d11_cname")
                .select({{"d11_code", trimmed("d11_code")}, {"d11_cname", trimmed("d11_cname")}}),
            // Sites are numbered within their customer.
            readRows(books, siteTable, codes, "d11_code, d16_code, d16_cname")
                .select({{"key", trimmed("d11_code") + Expr("|") + trimmed("d16_code")},
                         {"d16_cname", trimmed("d16_cname")}})};
}

// What each customer or site owed on 1 January: the carry-over with what it owed over the years since.
// Each row stands at its highest site.
Table carryIntoYear(CarryOver carry, const LedgerRange &range, std::vector<ReadingBeside<Table>> &years)
{
    for (ReadingBeside<Table> &part : years)
        carry.owed.appendRows(part.take());
    const QStringList owner =
        range.namesSite() ? QStringList{"D11_CODE", "D16_CODE"} : QStringList{"D11_CODE"};
    // The sort must come before the grouping, which keeps the last row's site. If a customer has
    // carry-over rows at sites "01" and "03" and later debt at a blank site, the blank sorts first
    // and the one total stands at "03". A code missing from the lists gets an empty name.
    return std::move(carry.owed)
        .orderBy({"D11_CODE", "D16_CODE"})
        .groupBy(owner, {"D11_CODE", "D16_CODE", sum("전월이월")})
        .select({"D11_CODE",
                 {"거래처명", lookedUp("D11_CODE", carry.customers, "d11_code", "d11_cname", Expr(""))},
                 "D16_CODE",
                 {"현장명", lookedUp(col("D11_CODE") + Expr("|") + col("D16_CODE"), carry.sites, "key",
                                     "d16_cname", Expr(""))},
                 "전월이월"});
}

Expr sold()
{
    return col("D31_AMT") + col("D31_VAT");
}

// Leaves the discount out, because the ledger shows it in a column of its own; a balance has to
// subtract D32_DC as well.
Expr collected()
{
    return col("D32_AMT") + col("D32_VAT");
}

} // namespace

Sql LedgerRange::onServer(const QString &customerColumn, const QString &siteColumn) const
{
    // Stays empty when both codes are blank, and callers join it to their other conditions with
    // &&. With a width of 6, "001234" is compared for equality, while "0012" selects the codes
    // that begin with it.
    Sql condition;
    const QString customer = s_11code.trimmed();
    // A code as long as the column can begin no other: one customer's lines are then one group, which the
    // server sums as it reads them instead of sorting them by customer first.
    if (namesCustomer())
        condition = customer.size() >= customerCodeWidth ? Sql(customerColumn + " = ?", {customer})
                                                         : startingWith(customerColumn, customer);
    // Callers pass an empty site column for a table that has no sites. A site code is matched by
    // its beginning whatever its length.
    if (!siteColumn.isEmpty() && !isBlankCode(s_16code))
        condition = condition && startingWith(siteColumn, s_16code.trimmed());
    return condition;
}

// The same choice as onServer, made on rows already read. A blank code turns into an empty prefix,
// with which every code begins; the row's codes are trimmed so that padding does not spoil the
// match.
Condition LedgerRange::over(const Source &customerCode, const Source &siteCode) const
{
    const QString customer = isBlankCode(s_11code) ? QString() : s_11code.trimmed();
    const QString site = isBlankCode(s_16code) ? QString() : s_16code.trimmed();
    return beginsWith(trimmed(customerCode), customer) && beginsWith(trimmed(siteCode), site);
}

bool LedgerRange::namesCustomer() const
{
    return !isBlankCode(s_11code);
}

// owedOver and carryIntoYear both group by this answer and have to agree: debts summed by customer
// alone cannot be divided among sites later.
bool LedgerRange::namesSite() const
{
    return !isBlankCode(s_16code);
}

LedgerWork ledgerWork(Books &books, const LedgerRange &range, QDate ssday)
{
    // The year is that of the period's first day, even if the period runs into the next: 20
    // December 2023 to 10 January 2024 is read from 1 January 2023.
    const QDate yearStart(range.start_date.year(), 1, 1);
    const QDate dayBefore = range.start_date.addDays(-1);
    const ExactSums exact = exactSums(books);
    // The years before this one and this year up to the period's end are read in parts, each part a
    // statement of its own on a reader beside these books, all at once; the year is cut at the period's
    // first day afterwards. A part of fewer days costs more in its statement than it saves.
    std::vector<ReadingBeside<Table>> before;
    // With a year start of 1 January 2024, an ssday of 1 March 2021 leaves 1 March 2021 to 31
    // December 2023 to be read. An ssday within the year leaves nothing earlier, and an invalid
    // one passes on a period without a valid first day.
    if (!ssday.isValid() || ssday < yearStart) {
        // The lambda copies the range, the part and the declarations, so it holds no reference to
        // this call's variables, and it reads through its own books rather than the caller's.
        for (const Period part : inParts({ssday, yearStart.addDays(-1)}, 3, 730))
            before.emplace_back(books, [=](Books &own) { return owedOver(own, range, part, exact); });
    }
    std::vector<ReadingBeside<Table>> year;
    // The reading goes at least to the day before the period. For a start of 10 March and an end
    // of 5 March it still runs to 9 March, so the opening receivable is whole although the period
    // has no rows.
    for (const Period part : inParts({yearStart, std::max(range.last_date, dayBefore)}, 2, 90))
        year.emplace_back(books, [=](Books &own) { return workOf(own, range, part, exact); });

    // Comes after the year's readings are set up, so that the carry-over is read from the caller's
    // books while they are under way.
    Table carried = carryIntoYear(carryOverOf(books, range), range, before);
    Table days(workFields);
    for (ReadingBeside<Table> &part : year)
        days.appendRows(part.take());
    // The last row of a day that a grouping keeps is that of the highest site code, on every engine.
    days = std::move(days).orderBy({"D11_CODE", "D16_CODE", "D31_DATE", "D32_DATE"});
    // A row is a sale or a collection, so one of the two dates is its day.
    const Expr day = when(notBlank("D31_DATE"), col("D31_DATE"), col("D32_DATE"));
    // The period's rows become MISU_NUGE and the earlier ones MISU_NUGE1, so no row is in both and
    // the opening receivable does not count the period itself.
    return {days.where(day >= Expr(range.start_date) && day <= Expr(range.last_date)),
            days.where(day < Expr(range.start_date)), std::move(carried)};
}

Ledger 거래원장(Books &books, const LedgerWork &work, const LedgerRange &range)
{
    // The site is not a key: sales of one specification at one price on one day at two sites
    // become a single row, under the higher site code. 전월이월 is zero in these rows because only the
    // JIWOL rows appended next carry an opening debt.
    Table JDBF1 = work.MISU_NUGE1.with({{"단가", "D31_PRI"}})
                      .groupBy(dayKeys, {"D11_CODE",
                                         {"거래처명", trimmed("D11_CNAME")},
                                         "D16_CODE",
                                         {"현장명", trimmed("D16_CNAME")},
                                         "D31_DATE",
                                         "D32_DATE",
                                         "입금구분",
                                         {"전월이월", Expr(Decimal(0))},
                                         sum("판매량", "D31_QTY"),
                                         sum("판매액", "D31_AMT"),
                                         sum("부가세", "D31_VAT"),
                                         sum("수금액", collected()),
                                         sum("할인액", "D32_DC"),
                                         "D15_CODE",
                                         "D15_NAME",
                                         "D14_CODE",
                                         "D14_NAME",
                                         "단가"})
                      .orderBy({"D11_CODE", "D16_CODE", "D31_DATE"});
    JDBF1.appendRows(work.JIWOL.where(range.over("D11_CODE", "D16_CODE")));

    Ledger ledger;
    // 미수금액 is what the row adds to the debt: sales with VAT, less collections, less discount. A
    // sale of 100,000 with 10,000 VAT gives 110,000, and a collection of 60,000 with a 5,000
    // discount gives -65,000.
    ledger.MY_DBF31 =
        work.MISU_NUGE.with({{"단가", "D31_PRI"}})
            .groupBy(dayKeys, {"D11_CODE",
                               {"거래처명", trimmed("D11_CNAME")},
                               "D16_CODE",
                               {"현장명", trimmed("D16_CNAME")},
                               sum("전월이월", "TT_AMT00"),
                               "입금구분",
                               sum("미수금액", sold() - collected() - col("D32_DC")),
                               "D14_CODE",
                               "D14_NAME",
                               sum("판매량", "D31_QTY"),
                               sum("판매액", "D31_AMT"),
                               sum("부가세", "D31_VAT"),
                               "D32_DATE",
                               "D31_DATE",
                               sum("수금액", collected()),
                               sum("할인액", "D32_DC"),
                               "단가",
                               "D15_NAME",
                               {"어음금액", Expr(Decimal(0))},
                               "D15_CODE",
                               {"일자", when(notBlank("D31_DATE"), col("D31_DATE"), col("D32_DATE"))}})
            .orderBy({"D31_DATE", "D32_DATE"});
    // Appended after the sort, so the earlier rows and the carry-over stay behind the period's
    // rows. They bring no 미수금액, 어음금액 or 일자, as JDBF1 does not have those columns.
    ledger.MY_DBF31.appendRows(JDBF1.where(range.over("D11_CODE", "D16_CODE")));
    // Taken from the first row in the order just made: one of the period's if it has any,
    // otherwise an earlier or carry-over row. With no rows at all the name stays empty.
    if (!ledger.MY_DBF31.isEmpty())
        ledger.담당자 = ledger.MY_DBF31[0]["D15_NAME"].text();
    ledger.청구처명 = make_cursour(books, range);
    // Taken over JDBF1, which holds nothing of the period itself. A carry-over of 1,000,000,
    // earlier sales of 500,000 with 50,000 VAT, 300,000 collected and 10,000 discount give
    // 1,240,000.
    ledger.G_전월이월 =
        JDBF1.total(col("전월이월") + col("판매액") + col("부가세") - col("수금액") - col("할인액"));
    return ledger;
}

QString make_cursour(Books &books, const LedgerRange &range)
{
    if (!range.namesCustomer())
        return {};
    // Statements count by issue date, not by the sales they cover, and those with a blank 청구처코드
    // are dropped.
    const Table billed =
        readRows(books, headerTable,
                 during("d31_wdate", {range.start_date, range.last_date}) &&
                     range.onServer("d11_code", "d16_code"),
                 "d31_wdate, d11_code, 청구처코드")
            .select({{"d11_code", trimmed("d11_code")}, {"청구처코드", trimmed("청구처코드")}, "d31_wdate"})
            .orderBy({"d11_code", "청구처코드", "d31_wdate"})
            .where(notBlank("청구처코드"));
    if (billed.isEmpty())
        return {};
    const QString code = billed[billed.rowCount() - 1]["청구처코드"].text();
    // The customer billed may be another than the one chosen, so the name is looked up by that
    // exact code and not through the range.
    const Table customer = readRows(books, customerTable, Sql("d11_code = ?", {code}), "d11_cname");
    return customer.isEmpty() ? QString() : customer[0]["d11_cname"].text().trimmed();
}

Ledger 거래처미수(Books &books, const LedgerRange &range, QDate ssday)
{
    Ledger ledger = 거래원장(books, ledgerWork(books, range, ssday), range);
    // Collections and carry-over rows go because they have no sales value, and so does a group
    // whose sales cancel out to zero. The year's earlier sales remain behind the period's. G_전월이월
    // was totalled before this filter and still counts the collections.
    ledger.MY_DBF31 = ledger.MY_DBF31.where(
        !beginsWith("D14_NAME", "월 계") && !beginsWith("D14_NAME", "누 계") &&
        !beginsWith("D14_NAME", "이  월") && col("판매액") + col("부가세") != Expr(Decimal(0)));
    return ledger;
}

} // namespace jaje
