/*
 * Checks how a ledger table is turned into the rows and variables of the printed statement.
 * transactionPrint appends a total, a summary by specification and price, and the total again, and
 * it counts the rows for a page of 21. One case lays the result out with the real layout file, so
 * that the row counts and the form are held to the same page size. The ledgers are made by hand
 * here, without an office or a database.
 */
#include "platform/print/document.h"
#include "sales/transaction_print.h"
#include "support/printers.h"
#include "workstation/settings.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

const std::vector<Field> ledgerFields{{"D11_CODE"},
                                      {"D31_DATE", Kind::Date},
                                      {"현장명"},
                                      {"D14_CODE"},
                                      {"D14_NAME"},
                                      {"판매량", Kind::Number},
                                      {"판매액", Kind::Number},
                                      {"부가세", Kind::Number},
                                      {"단가", Kind::Number}};

// Rows of one quantity each, cycling through the pairs of specification and price.
Table ledgerOf(int rows, const std::vector<std::pair<QString, int>> &pairs)
{
    Table ledger(ledgerFields);
    // The pairs repeat in turn, so each of them occurs once there are at least as many rows as
    // pairs. The number of summary rows is then the number of pairs.
    for (int row = 0; row < rows; ++row) {
        const auto &[code, price] = pairs[row % pairs.size()];
        ledger.append({{"D11_CODE", "100001"},
                       {"현장명", "하양"},
                       {"D14_CODE", code},
                       {"D14_NAME", "규격" + code},
                       {"판매량", 1},
                       {"판매액", price},
                       {"부가세", price / 10},
                       {"단가", price}});
    }
    return ledger;
}

TEST(TransactionPrint, TheRowsAreTheStatementThenTheTotalTheSummaryByPairAndTheTotalAgain)
{
    struct Case {
        int rows;
        std::vector<std::pair<QString, int>> pairs;
        int printed;
        int onTheLastPage;
    };
    // 20 rows, a total, 3 summary rows and the total again make 25, which leaves 4 on the second
    // page. The second case fills one page exactly, 17 + 1 + 2 + 1 = 21, and has to count 21 on
    // the last page, not 0.
    for (const Case &given :
         std::vector<Case>{{20, {{"0101", 60000}, {"0101", 62000}, {"0102", 60000}}, 25, 4},
                           {17, {{"0101", 60000}, {"0102", 60000}}, 21, 21}}) {
        const TransactionPrint print = transactionPrint(ledgerOf(given.rows, given.pairs), {}, {});
        EXPECT_EQ(print.list_mydbf.rowCount(), given.printed);
        EXPECT_EQ(print.variables["TOTCOUNT2"].integer(), given.printed);
        EXPECT_EQ(print.variables["TOTCOUNT1"].integer(), given.onTheLastPage);
        EXPECT_EQ(print.variables["TotCount"].integer(), given.rows);
    }

    Table ledger = ledgerOf(3, {{"0102", 60000}, {"0101", 62000}, {"0101", 60000}});
    // The monthly total must neither be printed nor counted: the sum stays 60000 + 62000 + 60000 =
    // 182000, without the 999. mid(3) below skips just the three sales, so a fourth ledger row
    // would show up as a mismatch.
    ledger.append({{"D14_NAME", "월 계"}, {"판매액", 999}});
    const TransactionPrint print = transactionPrint(ledger, {}, {});
    const QStringList printed = lines(
        print.list_mydbf.select({"D11_CODE", "현장명", "D14_CODE", "D14_NAME", "단가", "판매량", "판매액"}));
    // The lower price first, the specifications in code order; the first summary row is marked.
    EXPECT_THAT(printed.mid(3), ElementsAre("100001|하양||합    계|60000|3|182000",
                                            "type|규격별집계|0101|규격0101|60000|1|60000",
                                            "100001|규격별집계|0101|규격0101|62000|1|62000",
                                            "100001|규격별집계|0102|규격0102|60000|1|60000",
                                            "100001|하양||합    계|60000|3|182000"));
}

TEST(TransactionPrint, ItsFormHoldsTwentyOneRowsAPage)
{
    // Two pairs add 4 rows to the ledger's own. 17 rows thus fill one page with 21, 20 rows need a
    // second with 24, and 60 rows make 64, one more than three pages hold.
    for (const auto &[rows, pages] : std::vector<std::pair<int, int>>{{17, 1}, {20, 2}, {60, 4}}) {
        const TransactionPrint print =
            transactionPrint(ledgerOf(rows, {{"0101", 60000}, {"0102", 60000}}), {}, {});
        const printout::Document document(PrintJob{QString(SOURCE_DIR) + "/layouts/거래명세서.layout",
                                                   print.list_mydbf,
                                                   Firm{}.variables().with(print.variables)});
        EXPECT_EQ(document.pageCount(), pages) << rows;
    }
}

TEST(TransactionPrint, TheCustomerBlockAndTheTotalInWords)
{
    Table ledger(ledgerFields);
    // Quantity times price would give 10, so the total in words can only come from amount and VAT:
    // 1122334 + 112233 = 1234567.
    ledger.append(
        {{"D14_CODE", "0101"}, {"판매량", 10}, {"판매액", 1122334}, {"부가세", 112233}, {"단가", 1}});
    // The name given as 거래명 differs from the one in the customer's record, and the record's has to
    // be printed. A blank registration number becomes ten spaces.
    const TransactionPrint print = transactionPrint(
        ledger, {{"d11_code", "100001"}, {"D11_CNO", " "}, {"D11_CName", "한빛건설(주)"}},
        {.코드 = "100001", .거래명 = "한빛", .last_date = QDate(2026, 3, 16), .청구처명 = "대성토건"});
    EXPECT_EQ(print.variables["합계1"].text(), "일백이십삼만사천오백육십칠");
    EXPECT_EQ(print.variables["S31_CNO"].text(), QString(10, u' '));
    EXPECT_EQ(print.variables["S31_11NAME"].text(), "한빛건설(주)");
    EXPECT_EQ(print.variables["PRTDAY"].date(), QDate(2026, 3, 16));
    EXPECT_EQ(print.variables["청구처명"].text(), "대성토건");

    // An empty customer record has to leave the name empty as well; the print is still made.
    const TransactionPrint nobody = transactionPrint(ledger, {}, {});
    EXPECT_EQ(nobody.variables["S31_11NAME"].text(), "");
}

} // namespace
} // namespace jaje
