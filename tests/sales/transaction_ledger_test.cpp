/*
 * Checks the receivables ledger of a customer against the furnished books, on both database
 * engines. Most cases go through 거래처미수, which gives the finished statement: its rows, the amount
 * carried in, the person in charge and the billing customer. The last case takes the two steps
 * apart, building the work tables with ledgerWork and handing them with the same range to 거래원장,
 * where rows missing from the finished statement can still be seen.
 */
#include "sales/statements.h"
#include "sales/transaction_books.h"
#include "sales/transaction_ledger.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QStringList shown(const Table &ledger)
{
    return lines(ledger.select({"일자", "D31_DATE", "D11_CODE", "D16_CODE", "D14_CODE", "단가", "판매량",
                                "판매액", "부가세", "미수금액"}));
}

class TransactionLedger : public OfficeOnEngine
{
protected:
    TransactionLedger() { furnishTransactions(office); }

    // Reads the ledger for the March period with first use on 1 January 2025. Without a site the
    // customer is read as a whole, which also brings in collections stored with no site.
    Ledger of(const QString &customer, const QString &site = {}) const
    {
        return 거래처미수(ws, {customer, site, march.first, march.last}, firstUse);
    }
};
ON_BOTH_ENGINES(TransactionLedger);

// The first row adds 3 sold at site 0001 to 2 sold at 0002, 5 at 60000 in all. The February sale
// is listed with an empty 일자 and a receivable of 0, because its 67100 is already part of the
// amount carried in.
TEST_P(TransactionLedger,
       ListsTheCustomersSalesByDayKeepingSpecificationsAndPricesApartThenTheYearsEarlierOnes)
{
    const Ledger ledger = of("100001");

    // Two sites on 3 March at one price make one row, under the higher site; another specification stays
    // apart; the collection, the donation and the monthly total are gone.
    EXPECT_THAT(shown(ledger.MY_DBF31),
                ElementsAre("2026.03.03|2026.03.03|100001|0002|0101|60000|5|300000|30000|330000",
                            "2026.03.03|2026.03.03|100001|0001|0102|65000|1|65000|6500|71500",
                            "2026.03.05|2026.03.05|100001|0001|0101|62000|1|62000|6200|68200",
                            "|2026.02.10|100001|0002|0101|61000|1|61000|6100|0"));
    // 1,000,000 carried at first use, + 132,000 sold in 2025, − 100,000 − 2,000 collected, + 10,000 taken
    // back; then + 67,100 sold and − 55,000 collected in February.
    EXPECT_EQ(ledger.G_전월이월, Decimal(1052100));
    EXPECT_EQ(ledger.담당자, "김영업");
    EXPECT_EQ(ledger.청구처명, "대성토건");
}

// The February sale belongs to site 0002 and the February collection to no site, so neither counts
// here: 1052100 − 67100 + 55000 leaves 1040000. For the same reason no earlier row of the year
// follows the March ones.
TEST_P(TransactionLedger, OnASiteListsThatSiteAloneAndCarriesInItsOwnReceivable)
{
    const Ledger ledger = of("100001", "0001");

    EXPECT_THAT(shown(ledger.MY_DBF31),
                ElementsAre("2026.03.03|2026.03.03|100001|0001|0101|60000|3|180000|18000|198000",
                            "2026.03.03|2026.03.03|100001|0001|0102|65000|1|65000|6500|71500",
                            "2026.03.05|2026.03.05|100001|0001|0101|62000|1|62000|6200|68200"));
    EXPECT_EQ(ledger.G_전월이월, Decimal(1040000));
    EXPECT_EQ(ledger.청구처명, "") << "the statement was made for the customer as a whole";
}

TEST_P(TransactionLedger, ACodeSelectsTheCustomersThatBeginWithItAndOnlyABlankOneSelectsEvery)
{
    const auto customers = [&](const QString &code) {
        // Gathers the distinct customer codes of the rows and sorts them, so the expectations
        // don't depend on the order of the ledger.
        QStringList codes;
        for (const TableRow &row : of(code).MY_DBF31)
            if (!codes.contains(row["D11_CODE"].text()))
                codes << row["D11_CODE"].text();
        codes.sort();
        return codes;
    };
    EXPECT_THAT(customers("A00001"), ElementsAre("A00001")) << "a letter is no blank";
    EXPECT_THAT(customers("A0000"), ElementsAre("A00001"));
    // A whole code is compared as stored on every engine: the period's sales and the year's alike.
    EXPECT_THAT(customers("a00001"), IsEmpty());
    // The carry-over has to follow the same comparison as the sales: matching without regard to
    // case would bring in the 500000 of A00001.
    EXPECT_EQ(of("a00001").G_전월이월, Decimal(0));
    EXPECT_THAT(customers("10"), ElementsAre("100001", "100002"));
    EXPECT_THAT(customers(""), ElementsAre("100001", "100002", "A00001"));
    EXPECT_THAT(customers("000000"), ElementsAre("100001", "100002", "A00001"));
    EXPECT_EQ(of("A00001").G_전월이월, Decimal(500000));
    EXPECT_EQ(of("").청구처명, "") << "no customer, no billing";
}

// With first use moved to 1 January 2026, the sale of 132000, the collection of 102000 and the
// 10000 taken back in 2025 all drop out. February still counts, which leaves 1012100.
TEST_P(TransactionLedger, BeforeTheFirstUseDateNothingButTheCarryOverCounts)
{
    const Ledger ledger = 거래처미수(ws, {"100001", {}, march.first, march.last}, QDate(2026, 1, 1));
    EXPECT_EQ(ledger.G_전월이월, Decimal(1000000 + 67100 - 55000));
}

TEST_P(TransactionLedger, TheWorkTablesHoldEachSaleAndCollectionWithTheLedgersRowsBeforeCleaningUp)
{
    // The range opens on 1 January instead of 1 March, so February's sale and collection become
    // rows of the ledger. The carry-over therefore stops at 1040000, the state at the end of 2025.
    const LedgerRange range{"100001", {}, QDate(2026, 1, 1), march.last};
    const LedgerWork work = ledgerWork(ws, range, firstUse);
    EXPECT_THAT(work.MISU_NUGE1.rowCount(), 0) << "the period starts on 1 January";
    EXPECT_THAT(lines(work.JIWOL.select({"D11_CODE", "거래처명", "D16_CODE", "현장명", "전월이월"})),
                ElementsAre("100001|한빛건설(주)|0001|하양 물류창고|1040000"));

    const Ledger ledger = 거래원장(ws, work, range);
    // The collections come first, by date; a collection and a sale of one day are two rows; the carry-over
    // comes last.
    EXPECT_THAT(
        lines(ledger.MY_DBF31.select({"일자", "입금구분", "전월이월", "판매액", "수금액", "미수금액"})),
        ElementsAre("2026.02.20|어음|0|0|55000|-55000", "2026.03.03|현금|0|0|100000|-100000",
                    "2026.02.10||0|61000|0|67100", "2026.03.03||0|300000|0|330000",
                    "2026.03.03||0|65000|0|71500", "2026.03.03||0|1000|0|1100", "2026.03.05||0|62000|0|68200",
                    "2026.03.06||0|0|0|0", "||1040000|0|0|0"));
}

} // namespace
} // namespace jaje
