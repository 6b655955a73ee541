/*
 * Checks the figures behind the receivables without a screen, on books that the fixture fills in
 * the database. 검색범위확인 turns a day into a period with a customer choice. 레미콘미수 reads the books for
 * it into work tables, the period's movements, those earlier in the year and the carry-over, and
 * adds up totals. 미수분석 merges these tables into one list of balances, from which 미수집계표시1 and
 * salesReportRows make class sums and report rows. Totals and list reach the closing balance
 * separately, and some tests compare the two.
 */
#include "analysis/receivables.h"
#include "analysis/receivables_books.h"
#include "analysis/receivables_summary.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReceivablesOfBooks : public OfficeOnEngine
{
protected:
    // Filling the books is a side effect of this initialiser, which also yields the first-use date
    // that 레미콘미수 is given.
    const QDate firstUse = furnishReceivables(office);
    const QDate yesterday{2026, 3, 15};
};
ON_BOTH_ENGINES(ReceivablesOfBooks);

TEST_P(ReceivablesOfBooks, FillTheWorkTablesFromTheFirstUseDateOn)
{
    const Receivables receivables = 레미콘미수(ws, 검색범위확인(yesterday, 2), firstUse);
    // A sale fills the D31 columns and leaves D32_DATE empty, a collection the reverse, so the
    // date present tells the kind of row.
    const auto work = [](const Table &rows) {
        return lines(rows.select({"D11_CODE", "D11_CNAME", "D16_CODE", "D31_DATE", "D32_DATE", "D31_QTY",
                                  "D31_AMT", "D31_VAT", "D32_AMT", "D32_VAT", "D32_DC", "D15_NAME"}));
    };
    // The day: the kind "4" sale and the other company's count for nothing; the reversal counts negative.
    EXPECT_THAT(work(receivables.work.MISU_NUGE),
                ElementsAre("100001|상호100001|0002|2026.03.15||6.5|390000|39000|0|0|0|김영수",
                            "300001|상호300001|0001|2026.03.15||2|100000|10000|0|0|0|김영수",
                            "100001|상호100001|0001||2026.03.15|0|0|0|300000|0|2000|",
                            "100001|상호100001|0002||2026.03.15|0|0|0|-10000|0|0|",
                            "200001|상호200001|0001||2026.03.15|0|0|0|50000|0|0|"));
    // From 1 January to the day before, without a salesperson on the collections.
    EXPECT_THAT(work(receivables.work.MISU_NUGE1),
                ElementsAre("100001|상호100001|0001|2026.01.15||3|200000|20000|0|0|0|김영수",
                            "200001|상호200001|0001|2026.03.05||4|240000|24000|0|0|0|김영수",
                            "100001|상호100001|0001||2026.02.10|0|0|0|200000|20000|0|",
                            "100002|상호100002|0001||2026.01.20|0|0|0|30000|0|0|",
                            "200001|상호200001|0001||2026.03.10|0|0|0|100000|0|1000|"));
    // The first-use carry-over with 2024 and 2025, the kind "3" sale left out and the reversal added back;
    // the sale before first use and the customer of no class count for nothing.
    EXPECT_THAT(lines(receivables.work.JIWOL), ElementsAre("100001|한빛건설|0001|하양 물류창고|1310000",
                                                           "200001|경산시청|0001|압량 도로|610000"));

    // 1,890,000 is the balance on 1 March: carry 1,310,000 + 610,000, plus 220,000 sold, less
    // 220,000 and 30,000 collected. The day sells 539,000 (429,000 + 110,000) and collects 342,000
    // (300,000 - 10,000 + 50,000, and 2,000 discount). With the earlier days of March that makes
    // 803,000 and 443,000, and 1,890,000 + 803,000 - 443,000 = 2,250,000.
    const ReadyMixTotals &totals = receivables.totals;
    EXPECT_EQ(totals.r_이월, Decimal(1890000));
    EXPECT_EQ(totals.r_합계, Decimal(539000));
    EXPECT_EQ(totals.r_합계1, Decimal(342000));
    EXPECT_EQ(totals.r_월금액, Decimal(803000));
    EXPECT_EQ(totals.r_월수금, Decimal(443000));
    EXPECT_EQ(totals.r_미수, Decimal(2250000));
}

TEST_P(ReceivablesOfBooks, AreTotalledByCustomerAndDateWithTheDiscountTakenOnce)
{
    const ReceivablesPeriod period = 검색범위확인(yesterday, 2);
    const ReceivablesByCustomer owed =
        미수분석(레미콘미수(ws, period, firstUse).work, period.customers, office.now.date());
    // The day's collections of 100001 at sites 0001 and 0002 become one row, shown under 0002. Its
    // 292,000 is 300,000 - 10,000 + 2,000: the discount is already inside, so 당월할인액 must not be
    // subtracted again. Movements before the period count in 전월이월 as well as in 누계미수.
    EXPECT_THAT(
        lines(owed.MY_DBF3.select({"D11_CODE", "거래처명", "D16_CODE", "D31_DATE", "D32_DATE", "전월이월",
                                   "누계미수", "월판매총액", "당월할인액", "당월미수", "당월수금액"})),
        ElementsAre("100001|한빛건설|0001|||1310000|1310000|0|0|0|0",
                    "100001|상호100001|0001||2026.02.10|-220000|-220000|0|0|0|0",
                    "100001|상호100001|0001|2026.01.15||220000|220000|0|0|0|0",
                    "100001|상호100001|0002||2026.03.15|0|-292000|0|2000|-292000|292000",
                    "100001|상호100001|0002|2026.03.15||0|429000|429000|0|429000|0",
                    "100002|상호100002|0001||2026.01.20|-30000|-30000|0|0|0|0",
                    "200001|경산시청|0001|||610000|610000|0|0|0|0",
                    "200001|상호200001|0001||2026.03.10|-101000|-101000|0|0|0|0",
                    "200001|상호200001|0001||2026.03.15|0|-50000|0|0|-50000|50000",
                    "200001|상호200001|0001|2026.03.05||264000|264000|0|0|0|0",
                    "300001|상호300001|0001|2026.03.15||0|110000|110000|0|110000|0"));
    EXPECT_EQ(owed.total, Decimal(2250000));
    EXPECT_EQ(owed.MY_DBF3[0]["날자"].date(), office.now.date());
}

TEST_P(ReceivablesOfBooks, SumUpByClassForTheDayTheMonthAndTheYear)
{
    const ReceivablesPeriod period = 검색범위확인(yesterday, 2);
    const Receivables receivables = 레미콘미수(ws, period, firstUse);
    const Table MY_DBF3 = 미수분석(receivables.work, period.customers, office.now.date()).MY_DBF3;
    const ReceivablesSummary summary = 미수집계표시1(receivables, period.customers, MY_DBF3);
    // Each line balances: 민수일계 is 1,280,000 + 429,000 - 300,000 - 2,000 = 1,407,000. The private
    // month has a volume of 1 and 55,000 of sales more than the day, which the work tables do not
    // list, so it ends at 1,462,000.
    EXPECT_THAT(lines(summary.MISU_DISP),
                ElementsAre("민수일계|1280000|6.5|429000|390000|39000|300000|0|300000|2000|1407000",
                            "관수일계|773000|0|0|0|0|0|50000|50000|0|723000",
                            " 합계 |2053000|6.5|429000|390000|39000|300000|50000|350000|2000|2130000",
                            "민수월계|1280000|7.5|484000|440000|44000|300000|0|300000|2000|1462000",
                            "관수월계|610000|4|264000|240000|24000|0|150000|150000|1000|723000",
                            " 합계 |1890000|11.5|748000|680000|68000|300000|150000|450000|3000|2185000",
                            "민수년계|1310000|10.5|704000|640000|64000|550000|0|550000|2000|1462000",
                            "관수년계|610000|4|264000|240000|24000|0|150000|150000|1000|723000",
                            " 합계 |1920000|14.5|968000|880000|88000|550000|150000|700000|3000|2185000"));

    const Table printed = salesReportRows(summary.MY_PDBF);
    // The detail rows come first, then one total row at index MY_DBF3.rowCount(), then ten report
    // rows: a heading and nine sums.
    EXPECT_EQ(summary.MY_PDBF.rowCount(), MY_DBF3.rowCount() + 1 + 10);
    const TableRow total = summary.MY_PDBF[MY_DBF3.rowCount()];
    // 합계1 is the discount of 2,000 here, unlike r_합계1, which is 342,000 with the collections. The
    // row still balances with the latter: 2,053,000 + 539,000 - 342,000 = 2,250,000.
    EXPECT_EQ(lines(summary.MY_PDBF.picked({MY_DBF3.rowCount()})
                        .select({"D11_CODE", "거래처명", "전월이월", "합계", "합계1", "누계미수"})),
              QStringList{"111111|합 계|2053000|539000|2000|2250000"});
    EXPECT_TRUE(total["구분"].text().isEmpty());
    const QStringList texts{"구분", "이월금액", "출하량",   "공급가액", "세액",      "판매합계",
                            "현금", "어음",     "입금합계", "차감액",   "누계미수액"};
    // Volumes stand as hundredths without a point, 6.5 as 650; the printed report shows 6.50.
    EXPECT_THAT(
        lines(printed.select({texts.begin(), texts.end()})).mid(0, 3),
        ElementsAre("구분|이월금액|출하량|공급가액|세액|판매합계|현금|어음|입금합계|차감액|누계미수액",
                    "민수일계|1280000|650|390000|39000|429000|300000|0|300000|2000|1407000",
                    "관수일계|773000|0|0|0|0|0|50000|50000|0|723000"));
    EXPECT_EQ(printed.rowCount(), 10);
}

TEST_P(ReceivablesOfBooks, GiveEachCustomersSupplyAmountsMonthByMonth)
{
    // The columns 출하량1 to 출하량12 hold supply amounts, not volumes: the 200,000 in January is a sale
    // of 3.
    const Table months = 월별미수(ws, 검색범위확인(yesterday, 2));
    EXPECT_THAT(lines(months.select(
                    {"D11_CODE", "거래처명", "출하량1", "출하량2", "출하량3", "출하량4", "출하량12"})),
                ElementsAre("100001|상호100001|200000|0|440000|0|0", "100002|상호100002|0|0|0|0|0",
                            "200001|상호200001|0|0|240000|0|0", "300001|상호300001|0|0|100000|0|0"));
}

// The statements and the production reports fill the work tables for periods of their own: whatever day of
// the year a period starts on, what is owed at its end is the same.
TEST_P(ReceivablesOfBooks, OweTheSameAtThePeriodsEndWhereverItStarts)
{
    // The starts are the first day of the year, the first of a month, a day within a month and the
    // closing day itself. A later start moves sales and collections from MISU_NUGE to MISU_NUGE1;
    // one that landed in both or in neither would change the balance.
    for (const QDate start : {QDate(2026, 1, 1), QDate(2026, 2, 1), QDate(2026, 3, 2), QDate(2026, 3, 15)}) {
        ReceivablesPeriod period = 검색범위확인(start, 2);
        // Moved by hand after the range is made, so what was derived from the start stays as it
        // was.
        period.last_date = yesterday;
        const Receivables receivables = 레미콘미수(ws, period, firstUse);
        EXPECT_EQ(미수분석(receivables.work, period.customers, yesterday).total, Decimal(2250000))
            << start.toString().toStdString();
        EXPECT_EQ(receivables.totals.r_미수, Decimal(2250000)) << start.toString().toStdString();
    }
}

// The previous day's figures on 1 January: an empty period and a carry into the new year alone.
TEST_P(ReceivablesOfBooks, EndTheDayBeforeWithTheCarryIntoTheYearAlone)
{
    // With 1 as second argument the range ends before the given day, so no movement falls into it
    // and 1,310,000 + 610,000 = 1,920,000 remains.
    const ReceivablesPeriod period = 검색범위확인(QDate(2026, 1, 1), 1);
    const Receivables receivables = 레미콘미수(ws, period, firstUse);
    EXPECT_THAT(lines(receivables.work.MISU_NUGE), IsEmpty());
    EXPECT_THAT(lines(receivables.work.MISU_NUGE1), IsEmpty());
    EXPECT_EQ(receivables.totals.r_미수, Decimal(1920000));
    EXPECT_EQ(미수분석(receivables.work, period.customers, period.start_date).total, Decimal(1920000));
}

// A customer chosen after the period routine narrows the queries that run afterwards, and no more.
TEST_P(ReceivablesOfBooks, FollowTheCustomerChosenAfterThePeriodWasSet)
{
    ReceivablesPeriod period = 검색범위확인(yesterday, 2);
    const Receivables everyone = 레미콘미수(ws, period, firstUse);
    period.customers.s_11code = "2";
    // The work tables still hold everyone, so 미수분석 does this narrowing itself, taking "2" as the
    // beginning of a code: 610,000 + 264,000 - 101,000 - 50,000 = 723,000.
    EXPECT_EQ(미수분석(everyone.work, period.customers, yesterday).total, Decimal(723000));
    const Receivables publicOnly = 레미콘미수(ws, period, firstUse);
    // Run again, the query leaves the other customers out at the source: the day keeps just the
    // collection of 200001. Both ways must give the same balance.
    EXPECT_THAT(lines(publicOnly.work.MISU_NUGE.select({"D11_CODE"})), ElementsAre("200001"));
    EXPECT_EQ(미수분석(publicOnly.work, period.customers, yesterday).total, Decimal(723000));
}

} // namespace
} // namespace jaje
