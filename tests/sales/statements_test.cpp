/*
 * Calls the functions that make, change and name statements directly, with no screen between, and
 * reads the tables back. May's sales are issued in June, so a serial taken from the wrong month
 * shows at once. Each test stores its own headers and sales and starts from bulk(), narrowed to
 * one customer or site where needed. The last test checks the split of amount and VAT by itself,
 * without a database.
 */
#include "platform/values/failure.h"
#include "sales/statements.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

const Period may{QDate(2026, 5, 1), QDate(2026, 5, 31)};
const QDate issued(2026, 6, 5);

// The VAT is a tenth on top for class 2 as well, unlike real public prices. Registering must carry
// the stored figures over unchanged: 2 × 55,000 of class 2 arrives as 110,000 and 11,000, not
// split again.
Record sale(QDate day, const QString &customer, const QString &site, int quantity, int price,
            const QString &supplyClass = "1")
{
    return {{"d31_date", day},
            {"d31_mgcode", supplyClass},
            {"d11_code", customer},
            {"d11_cname", customer.isEmpty() ? "" : "상호" + customer},
            {"d16_code", site},
            {"d16_cname", "현장" + site},
            {"d14_code", "0101"},
            {"d14_name", "25-21-150"},
            {"d31_code", supplyClass},
            {"d31_qty", quantity},
            {"d31_pri", price},
            {"d31_amt", quantity * price},
            {"d31_vat", quantity * price / 10}};
}

// Has no customer name, which the naming test relies on.
Record header(QDate issuedOn, int serial, const QString &customer = "100001")
{
    return {{"d31_wdate", issuedOn}, {"d52_si", serial}, {"d11_code", customer}, {"d52_yo", "청구"}};
}

QStringList shownHeaders(const Table &headers)
{
    return lines(headers.select({"d52_si", "d11_code", "d11_cname", "d16_code", "d52_yo", "qty1", "amt1",
                                 "vat1", "d_gubun", "d_gono", "s_date", "e_date", "d31_wdate"}));
}

QStringList shownLines(const Table &statementLines)
{
    return lines(statementLines.select({"seri", "d52_si", "d11_code", "d16_code", "d31_date", "d31_qty",
                                        "d31_amt", "d31_vat", "d52_yo", "baldate"}));
}

class Statements : public OfficeOnEngine
{
protected:
    // Names no customer and no site, which suits a run over all of them. Tests of one statement
    // fill these in on a copy.
    NewStatement bulk() const
    {
        return {.period = may, .issued = issued, .issueKind = "1", .deliveryNumber = "조달-77"};
    }
};
ON_BOTH_ENGINES(Statements);

TEST_P(Statements, ABulkRunMakesOneStatementPerCustomerNumberedOnFromTheIssueMonthsHighest)
{
    // May's 57 is the higher serial but belongs to another month. June's highest is 12, so the run
    // starts at 13.
    office.store(headerTable, {header(QDate(2026, 5, 31), 57), header(QDate(2026, 6, 1), 12)});
    // 200001 sells first (4 May), then 100002, then 100001; 100001 at two sites; one sale has no customer.
    office.store(salesTable, {sale(QDate(2026, 5, 20), "100001", "0002", 3, 60000),
                              sale(QDate(2026, 5, 4), "200001", "0001", 2, 55000, "2"),
                              sale(QDate(2026, 5, 9), "100001", "0001", 1, 61000),
                              sale(QDate(2026, 5, 6), "100002", "0001", 5, 57000),
                              sale(QDate(2026, 5, 7), "", "0001", 9, 50000),
                              sale(QDate(2026, 4, 30), "100002", "0001", 1, 1),
                              sale(QDate(2026, 5, 8), "100003", "0001", 1, 1).with({{"법인코드", "001"}})});

    const std::vector<int> serials = registerAll(ws, bulk(), salesOf(ws, may));

    EXPECT_THAT(serials, ElementsAre(13, 14, 15));
    const Table june = statementsOfMonth(ws, issued);
    EXPECT_THAT(
        shownHeaders(june.where(col("d52_si") > 12)),
        ElementsAre("13|200001|상호200001||청구|2|110000|11000|1|조달-77|2026.05.01|2026.05.31|2026.06.05",
                    "14|100002|상호100002||청구|5|285000|28500|1|조달-77|2026.05.01|2026.05.31|2026.06.05",
                    "15|100001|상호100001||청구|4|241000|24100|1|조달-77|2026.05.01|2026.05.31|2026.06.05"));
    // Lines are numbered from 1 with May 9 before May 20, though the sales were stored the other
    // way round. Together they make the header's 61,000 + 180,000 = 241,000.
    EXPECT_THAT(shownLines(linesOf(ws, {issued, 15})),
                ElementsAre("1|15|100001|0001|2026.05.09|1|61000|6100|청구|2026.06.05",
                            "2|15|100001|0002|2026.05.20|3|180000|18000|청구|2026.06.05"));
    EXPECT_THAT(shownLines(linesOf(ws, {issued, 14})),
                ElementsAre("1|14|100002|0001|2026.05.06|5|285000|28500|청구|2026.06.05"));
    EXPECT_EQ(statementsOfMonth(ws, QDate(2026, 5, 1)).rowCount(), 1) << "May keeps its one statement";
}

TEST_P(Statements, LinesThatALostHeaderLeftBehindGiveWayAndThoseOfAHeaderStay)
{
    office.store(headerTable, {header(QDate(2026, 6, 1), 12)});
    const auto line = [](int serial, int seri) {
        return Record{
            {"baldate", QDate(2026, 6, 2)}, {"d52_si", serial}, {"seri", seri}, {"d11_code", "300001"}};
    };
    // Only serial 12 has a header. The lines of 13 would clash with the new statement of that
    // number, and the one of 20 has to go as well, though the run ends at 14.
    office.store(lineTable, {line(12, 1), line(13, 1), line(13, 2), line(20, 1)});
    office.store(salesTable, {sale(QDate(2026, 5, 4), "200001", "0001", 2, 55000),
                              sale(QDate(2026, 5, 6), "100002", "0001", 5, 57000)});

    // Serials count on from the headers: the stray line of 20 does not push the first one to 21.
    EXPECT_THAT(registerAll(ws, bulk(), salesOf(ws, may)), ElementsAre(13, 14));

    EXPECT_THAT(lines(readRows(ws, lineTable).select({"d52_si", "seri", "d11_code"}).orderBy({"d52_si"})),
                ElementsAre("12|1|300001", "13|1|200001", "14|1|100002"));

    NewStatement single = bulk();
    single.customerCode = "200001";
    // A single registration clears strays too. Were this line to stay, statement 15 would have two
    // lines numbered 1.
    office.store(lineTable, {line(15, 1)});
    EXPECT_EQ(registerStatement(ws, single, linesFromSales(salesOf(ws, may), single)), 15);
    EXPECT_THAT(lines(linesOf(ws, {issued, 15}).select({"seri", "d11_code"})), ElementsAre("1|200001"));
}

TEST_P(Statements, TheFirstStatementOfAMonthIsOneAndAStatementForASiteTakesOnlyItsSales)
{
    // Only May has a statement, so June begins at 1 and not at 58.
    office.store(headerTable, {header(QDate(2026, 5, 31), 57)});
    office.store(salesTable, {sale(QDate(2026, 5, 9), "100001", "0001", 1, 61000),
                              sale(QDate(2026, 5, 20), "100001", "0002", 3, 60000)});
    NewStatement single = bulk();
    single.customerCode = "100001";
    single.customerName = "상호100001";
    single.siteCode = "0002";
    single.siteName = "현장0002";
    // Makes the statement read 영수 in place of 청구, on the header and on its lines.
    single.isReceipt = true;

    // The same request picks the sales and fills the header, so customer and site must be set
    // before both calls. The sale at site 0001 stays out.
    EXPECT_EQ(registerStatement(ws, single, linesFromSales(salesOf(ws, may), single)), 1);

    EXPECT_THAT(
        shownHeaders(statementsOfMonth(ws, issued)),
        ElementsAre(
            "1|100001|상호100001|0002|영수|3|180000|18000|1|조달-77|2026.05.01|2026.05.31|2026.06.05"));
    EXPECT_THAT(shownLines(linesOf(ws, {issued, 1})),
                ElementsAre("1|1|100001|0002|2026.05.20|3|180000|18000|영수|2026.06.05"));
}

TEST_P(Statements, NoLinesOrASerialAbove999IsRefusedAndStoresNothing)
{
    office.store(salesTable, {sale(QDate(2026, 5, 9), "100001", "0001", 1, 61000)});
    NewStatement nobody = bulk();
    nobody.customerCode = "199999";
    // Tried while serials are still free, so the lack of lines is the only ground for the refusal.
    EXPECT_THROW(registerStatement(ws, nobody, linesFromSales(salesOf(ws, may), nobody)), Refusal);

    // The next serial would be 1000.
    office.store(headerTable, {header(issued, 999)});
    EXPECT_THROW(registerAll(ws, bulk(), salesOf(ws, may)), Refusal);

    EXPECT_THAT(lines(statementsOfMonth(ws, issued).select({"d52_si"})), ElementsAre("999"));
    EXPECT_TRUE(readRows(ws, lineTable).isEmpty());
}

TEST_P(Statements, AChangeReachesTheStatementOfItsMonthOnlyAndIsRefusedWhenItHasGone)
{
    office.store(headerTable, {header(QDate(2026, 5, 31), 3), header(QDate(2026, 6, 1), 3)});

    // The key is the month and the serial: June 20 finds the statement issued on June 1, and the
    // May statement with the same serial is left alone.
    changeStatement(ws, {QDate(2026, 6, 20), 3}, {{"d5b_remk", "6월분"}});

    EXPECT_THAT(lines(statementsOfMonth(ws, QDate(2026, 6, 1)).select({"d52_si", "d5b_remk"})),
                ElementsAre("3|6월분"));
    EXPECT_THAT(lines(statementsOfMonth(ws, QDate(2026, 5, 1)).select({"d52_si", "d5b_remk"})),
                ElementsAre("3|"));
    // July has no serial 3. A change that meets no row must throw, so that the caller does not
    // take it for stored.
    EXPECT_THROW(changeStatement(ws, {QDate(2026, 7, 1), 3}, {{"d5b_remk", "없음"}}), Refusal);
}

TEST_P(Statements, AHeaderWithoutANameTakesItsCustomersAndKeepsIt)
{
    office.store(customerTable, {{{"d11_code", "100001"}, {"d11_cname", "한빛건설(주)"}}});
    office.store(headerTable, {header(issued, 1), header(issued, 2, "100009")});

    // The name goes into the returned table and into the stored header, so the second check reads
    // the month anew. 100009 is not among the customers and stays blank.
    const Table named = namedFromCustomers(ws, statementsOfMonth(ws, issued), readRows(ws, customerTable));

    EXPECT_THAT(lines(named.select({"d52_si", "d11_cname"})), ElementsAre("1|한빛건설(주)", "2|"));
    EXPECT_THAT(lines(statementsOfMonth(ws, issued).select({"d52_si", "d11_cname"})),
                ElementsAre("1|한빛건설(주)", "2|"));
}

TEST(LineFigures, SplitTheVatOutOfPublicPricesAndAddItToOthersInWholeWon)
{
    struct Case {
        Decimal quantity;
        Decimal price;
        const char *supplyClass;
        Decimal amount;
        Decimal vat;
    };
    // Worked by hand: 2 × 550 = 1100; 1100 / 11 = 100. 0.5 × 11 = 5.5; 5.5 / 11 = 0.5 → 1, 5.5 − 1 = 4.5 → 5.
    // 1.5 × 333 = 499.5 → 500 and 49.95 → 50. 3 × 7 = 21; 21 / 11 = 1.909… → 2.
    for (const Case &line :
         {Case{2, 550, "2", 1000, 100}, Case{2, 550, "1", 1100, 110}, Case{0.5_d, 11, "2", 5, 1},
          Case{1.5_d, 333, "1", 500, 50}, Case{1.5_d, 333, " ", 500, 50}, Case{3, 7, "2", 19, 2}}) {
        // For class 2 the VAT is rounded first and taken from the unrounded total, and the rest is
        // rounded after that. The two may therefore exceed the total: 5.5 gives 1 and 5. A blank
        // class is reckoned like class 1, with the VAT on top.
        const LineFigures figures = lineFigures(line.quantity, line.price, line.supplyClass);
        EXPECT_EQ(figures.amount, line.amount)
            << (line.quantity.toString() + " × " + line.price.toString()).toStdString();
        EXPECT_EQ(figures.vat, line.vat)
            << (line.quantity.toString() + " × " + line.price.toString()).toStdString();
    }
}

} // namespace
} // namespace jaje
