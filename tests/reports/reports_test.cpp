/*
 * Calls the report calculations directly, without screens, and compares their rows and panel
 * figures with sums worked out from the stored books. Every test starts from the same purchases on
 * each engine, and two of them add slips of their own. A Selection carries period, code range,
 * kind and view into a report; rowsOf and linesOf turn the results into text joined by bars. The
 * last test ties the reports together by asking four of them for the same total.
 */
#include "purchase_books.h"
#include "reports/daily_purchases.h"
#include "reports/haulage.h"
#include "reports/monthly_purchases.h"
#include "reports/supplier_movements.h"
#include "reports/unit_prices.h"
#include "reports/unpaid_amounts.h"

namespace jaje {
namespace {

using books::rowsOf;

const Period march{QDate(2025, 3, 10), QDate(2025, 3, 20)};
// Reaches back into a second calendar month and takes in the slip of 20 February, which march
// leaves out.
const Period lateFebruary{QDate(2025, 2, 20), QDate(2025, 3, 20)};

// A box without a value becomes "-", which keeps it apart from a box holding 0.
QStringList linesOf(const PanelFigures &figures)
{
    QStringList lines;
    for (const PanelLine &line : figures.lines) {
        QStringList boxes;
        for (const std::optional<Decimal> &box : {line.amount, line.vat, line.total})
            boxes << (box ? box->toString() : "-");
        lines << boxes.join("|");
    }
    return lines;
}

class Reports : public testing::TestWithParam<Engine>
{
protected:
    Reports() { books::storePurchases(office); }

    // The default range suits supplier codes of four digits; reports that select by item are given
    // ranges of eight digits.
    static Selection selection(Period period, const QString &kind, int view, bool byName = false,
                               CodeRange codes = {"0000", "9999"})
    {
        return {.period = period, .codes = codes, .kind = kind, .view = view, .byName = byName};
    }

    // Takes the books from their first use, so that balances include what was bought before the
    // period.
    Table unpaid(const Selection &selection)
    {
        return unpaidAmounts(office.ws, selection, books::firstUse, office.now.date());
    }

    Office office{GetParam()};
};

const QStringList dailyColumns{"거래코드", "전표일자", "거래처코드", "품목명",  "수량",
                               "금액",     "부가세",   "합계",       "전월이월"};

TEST_P(Reports, DailyReportSumsEachViewAndCarriesEachSuppliersAmount)
{
    struct Case {
        const char *what;
        Selection selection;
        QStringList rows;
    };
    // Supplier 0002 received 10 and 5, hence 15 and 100 + 100 = 200, on a row dated by its last
    // slip. Its carried-over 700 is taken once and not per slip. By day, 10 March adds 10, 4 and 2
    // of three suppliers to 16, but shows the 300 of 0012 alone, the supplier the row is named
    // after.
    for (const Case &run : std::vector<Case>{
             {"by supplier, both directions",
              selection(march, "03", 5),
              {"01|2025.03.12|0001|모래|6|2201|20|2221|5000", "01|2025.03.14|0002|모래|15|200|20|220|700",
               "01|2025.03.10|0012|모래|4|40|4|44|300", "02|2025.03.20|0001|모래|4.5|240|24|264|5000",
               "02|2025.03.14|0002|모래|1|20|2|22|700"}},
             {"by day, the last line naming the supplier; an empty kind reads receipts",
              selection(lateFebruary, "", 2),
              {"01|2025.02.20|0002|모래|1|10|1|11|700", "01|2025.03.10|0012|모래|16|341|34|375|300",
               "01|2025.03.12|0001|모래|4|2000|0|2000|5000", "01|2025.03.14|0002|모래|5|100|10|110|700"}},
             {"a range of one supplier",
              selection(lateFebruary, "", 5, false, {"0012", "0012"}),
              {"01|2025.03.10|0012|모래|4|40|4|44|300"}},
         }) {
        EXPECT_EQ(rowsOf(dailyPurchases(office.ws, run.selection), dailyColumns), run.rows) << run.what;
    }
}

TEST_P(Reports, DailyReportOfOneMonthEndsWithTotals)
{
    const QStringList columns{"거래코드", "품목코드", "품목명", "수량", "금액", "부가세", "합계", "회사구분"};
    EXPECT_EQ(rowsOf(dailyPurchases(office.ws, selection(lateFebruary, "", 8)), columns),
              QStringList({"01|01020002|모래|1|10|1|11|태송", "|| 일   계 |1|10|1|11|", "|||0|0|0|0|",
                           "|| 총   계 |1|10|1|11|"}))
        << "the start date's month alone, of that year";
    // No slip falls in this range, yet the three closing rows still come, with zeros.
    EXPECT_EQ(rowsOf(dailyPurchases(office.ws, selection(march, "", 9, false, {"5000", "5999"})), columns),
              QStringList({"|| 일   계 |0|0|0|0|", "|||0|0|0|0|", "|| 총   계 |0|0|0|0|"}));
}

TEST_P(Reports, DailyPanelCountsEachCarriedOverAmountOnce)
{
    const Table rows = dailyPurchases(office.ws, selection(march, "03", 5));
    // The first three lines are for the name, the last three for everybody: receipts, consumptions
    // and the rest. The name covers 0002 and 0012, so its receipts come to 240 + 24 + 700 + 300 =
    // 1264. All receipts make 2441 + 44 + 6000 = 8485. The consumptions come from 0001 and 0002
    // only and carry 5700, which gives 260 + 26 + 5700 = 5986.
    EXPECT_EQ(linesOf(dailyPanel(rows, "한일건재")),
              QStringList({"240|24|1264", "20|2|722", "0|0|0", "2441|44|8485", "260|26|5986", "0|0|0"}));
    EXPECT_EQ(carriedOver(rows), 6000);
    // Kind "02" selects consumptions, so no receipt is left to add up; the 5700 is the 5000 of
    // 0001 and the 700 of 0002.
    const Table receipts = dailyPurchases(office.ws, selection(march, "02", 1));
    EXPECT_EQ(linesOf(dailyPanel(receipts, "한일건재")).at(PanelFigures::AllPurchases), "0|0|5700")
        << "consumptions alone still carry the amounts";
}

TEST_P(Reports, MonthlyReportSpreadsOverTheCalendarMonths)
{
    const QStringList columns{"거래코드", "거래처코드", "품목코드", "금액2", "금액3", "수량3", "금액4"};
    const Table lines = monthlyLines(office.ws, selection(lateFebruary, "", 1));
    // Each 금액 column is a calendar month, with VAT and with both directions added together. For
    // 0001, March is 2221 received and 264 consumed, 2485 in all. That equals the March receipts
    // of all suppliers, 2221 + 220 + 44, by coincidence only, so don't take one for the other when
    // figures change.
    EXPECT_EQ(rowsOf(monthlyPurchases(lines, selection(lateFebruary, "", 1)), columns),
              QStringList({"02|0001|01020003|0|2485|10.5|0", "02|0002|01020003|11|242|16|0",
                           "01|0012|01020002|0|44|4|0"}));
    // Two item codes named 모래 fall into one row, while 01010001 gets a row for each name it was
    // entered under.
    EXPECT_EQ(rowsOf(monthlyPurchases(lines, selection(lateFebruary, "", 3, true)),
                     {"품목명", "품목코드", "금액2", "금액3"}),
              QStringList({"모래|01020003|11|1330", "부 가 세|01010001|0|1000", "시멘트|01010001|0|165",
                           "시멘트(구)|01010001|0|221", "잡자재|09990009|0|55"}))
        << "by name, one row for each name";

    // Unlike the daily panel this one goes by supplier code, with trailing blanks ignored: 0012
    // has the same name, but its 40 stays out of 210 = 10 + 200. Nothing is carried over into the
    // totals.
    EXPECT_EQ(linesOf(monthlyPanel(lines, "0002 ", "한일건재", Shown::Amounts)),
              QStringList({"210|21|231", "20|2|22", "0|0|0", "2451|45|2496", "260|26|286", "0|0|0"}));
    // Quantities fill only the total box; the 16 is 1 in February and 15 in March.
    EXPECT_EQ(linesOf(monthlyPanel(lines, "0002", "한일건재", Shown::Quantities)).mid(0, 2),
              QStringList({"-|-|16", "-|-|1"}));
    // The first index is the line (receipts, consumptions, the rest), the second the month counted
    // from 0, so [0][1] is February's receipts.
    const auto totals = monthTotals(lines, Shown::Amounts);
    EXPECT_EQ(totals[0][1], 11);
    EXPECT_EQ(totals[0][2], 2485);
    EXPECT_EQ(totals[1][2], 286);
    EXPECT_EQ(totals[0][0] + totals[2][2], 0);
}

TEST_P(Reports, UnitPricesCarryTheOpeningQuantityIntoEachItem)
{
    const QStringList columns{"일자1",     "거래처명1", "코드1",    "자재명1",  "단가1",
                              "전월입고",  "전월출고",  "당월입고", "당월출고", "전월입고1",
                              "당월입고1", "당월출고1", "비고1"};
    const QString a0 = "2025.02.20| 대한상사|01010001|시멘트|100|2.5|0|0|0|0|0|0|이월";
    // Values are worked out from quantity and price plus a tenth, not read from the slip: 3 x 333
    // x 1.1 = 1098.9, where the slip itself says 1000. The slip of 20 February lies within the
    // period but counts under 전월, 1 for 11, because the period ends in March. Its row also takes
    // the supplier and price of the carry row.
    EXPECT_EQ(rowsOf(unitPrices(office.ws, selection(lateFebruary, "", 1, false, {"00000000", "99999999"})),
                     columns),
              QStringList({a0, "2025.03.10| 대한상사|01010001|시멘트|100|0|0|2|1.5|0|220|165|",
                           "2025.03.12| 대한상사|01010001|부 가 세|0|0|0|1|0|0|0|0|",
                           "2025.03.15| 대한상사|01010001|시멘트|100|0|0|0|0|0|0|0|",
                           "2025.02.20| 대한상사|01020002|모래|333|1|0|0|0|11|0|0|이월",
                           "2025.03.10|한일건재|01020002|모래|10|0|0|14|0|0|154|0|",
                           "2025.03.12| 대한상사|01020002|모래|333|0|0|3|0|0|1098.9|0|",
                           "2025.02.20| 대한상사|01020003|모래|20|10|0|0|0|0|0|0|이월",
                           "2025.03.14|한일건재|01020003|모래|20|0|0|5|1|0|110|22|",
                           "2025.03.20| 대한상사|01020003|모래|20|0|0|0|2|0|0|44|",
                           "2025.02.20| 대한상사|09990009|잡자재|50|0|0|0|0|0|0|0|이월",
                           "2025.03.11| 대한상사|09990009|잡자재|50|0|0|0|1|0|0|55|"}))
        << "by item and day; the carry row merges into a row of the start date";
    // One row for each item now: 14 + 3 = 17 received, worth 154 + 1098.9 = 1252.9, still under
    // the labels of the carry row.
    EXPECT_EQ(rowsOf(unitPrices(office.ws, selection(lateFebruary, "", 2, false, {"01020002", "01020003"})),
                     columns),
              QStringList({"2025.02.20| 대한상사|01020002|모래|333|1|0|17|0|11|1252.9|0|이월",
                           "2025.02.20| 대한상사|01020003|모래|20|10|0|5|3|0|110|66|이월"}));
    // The 15 is the opening quantity of 10 and the 5 received on 31 December, whose value is the
    // 110; the opening quantity brings no value along.
    const Period newYear{QDate(2024, 12, 20), QDate(2025, 1, 10)};
    EXPECT_EQ(
        rowsOf(unitPrices(office.ws, selection(newYear, "", 2, false, {"00000000", "99999999"})), columns),
        QStringList({"2024.12.20| 대한상사|01020003|모래|20|15|0|0|0|110|0|0|이월",
                     "2024.12.20| 대한상사|09990009|잡자재|50|0|0|1|0|0|55|0|이월"}))
        << "December is the month before January";
}

TEST_P(Reports, UnitPricesByPriceKeepTwoItemsOfOnePriceApart)
{
    // Gives fineSand a slip at 333, the price sand already has. As both items also share their
    // name, only the item code can keep the rows apart.
    office.store("JEGO210", {{{"K21_DATE", QDate(2025, 3, 12)},
                              {"K21_SLIPNO", 3},
                              {"K21_IO_TAG", "01"},
                              {"K21_12CODE", "0002"},
                              {"K21_11CODE", books::fineSand},
                              {"K21_11INVE", "모래"},
                              {"K21_QTY", 1},
                              {"K21_PRI", 333}}});
    // The rows of 10 March with quantity 0 at 333 and 20 are carry rows, placed on the first day
    // of the period at the price they carry.
    EXPECT_EQ(
        rowsOf(unitPrices(office.ws, selection(march, "", 3, false, {books::sand, books::fineSand})),
               {"코드1", "단가1", "일자1", "당월입고"}),
        QStringList({"01020002|10|2025.03.10|14", "01020002|333|2025.03.10|0", "01020002|333|2025.03.12|3",
                     "01020003|20|2025.03.10|0", "01020003|20|2025.03.14|5", "01020003|20|2025.03.20|0",
                     "01020003|333|2025.03.12|1"}));
}

TEST_P(Reports, HaulageSumsWhatEachVehicleCarried)
{
    const QStringList columns{"일자1",  "거래처명1", "차번호1", "입고량",   "금액", "부가세",
                              "회전수", "운반단가",  "운반액",  "운반세액", "코드2"};
    const CodeRange items{"00000000", "99999999"};
    // The vehicle 12가3456 made two hauls that day: 10 + 4 = 14, trips 2 + 1 = 3, haulage 14 x 5 =
    // 70 and a tenth of it as tax. The row shows U2, the hauler of the later slip. The vehicle
    // 56다1234 carried a consumption only, so its row stays but counts nothing.
    EXPECT_EQ(rowsOf(haulage(office.ws, selection(march, "", 1, false, items)), columns),
              QStringList({"2025.03.10|한일건재 : 01020002 : 모래|12가3456|14|140|14|3|5|70|7|U2",
                           "2025.03.14|한일건재 : 01020003 : 모래|34나7890|5|100|10|1|2469|12345|1234.5|U1",
                           "2025.03.14|한일건재 : 01020003 : 모래|56다1234|0|0|0|0|0|0|0|"}));
    // Grouping by hauler splits the same day's 70 into 50 for U1 and 20 for U2. A slip without a
    // hauler keeps a row under a blank name.
    EXPECT_EQ(rowsOf(haulage(office.ws, selection(march, "", 4, false, items)), columns),
              QStringList({"2025.03.14||56다1234|0|0|0|0|0|0|0|",
                           "2025.03.10|우리운수|12가3456|10|100|10|2|5|50|5|U1",
                           "2025.03.14|우리운수|34나7890|5|100|10|1|2469|12345|1234.5|U1",
                           "2025.03.10|나라운수|12가3456|4|40|4|1|5|20|2|U2"}))
        << "by haulage company";
}

TEST_P(Reports, SupplierReportSetsPurchasesBesideConsumptions)
{
    const QStringList columns{"거래처코드", "거래처명", "매입수량", "매출수량", "매입액", "매출액",
                              "매입부가",   "매출부가", "매입금액", "매출금액", "재고량", "재고액"};
    const CodeRange items{"00000000", "99999999"};
    const Table bySupplier = supplierMovements(office.ws, selection(march, "", 5), items);
    // Stock is receipts less consumptions, in value with VAT: for 0001, 6 - 4.5 = 1.5 and 2221 -
    // 264 = 1957.
    EXPECT_EQ(rowsOf(bySupplier, columns),
              QStringList({"0001| 대한상사|6|4.5|2201|240|20|24|2221|264|1.5|1957",
                           "0002|한일건재|15|1|200|20|20|2|220|22|14|198",
                           "0012|한일건재|4|0|40|0|4|0|44|0|4|44"}));
    EXPECT_EQ(rowsOf(supplierMovements(office.ws, selection(march, "", 5, true), items), columns),
              QStringList({"0001| 대한상사|6|4.5|2201|240|20|24|2221|264|1.5|1957",
                           "0002|한일건재|19|1|240|20|24|2|264|22|18|242"}))
        << "two suppliers of one name share a row";
    // Summed by item across suppliers: the 5 were received from 0002 and the 3 are 1 and 2 of
    // both. The row bears the name of 0001, whose slip of 20 March is the latest.
    EXPECT_EQ(
        rowsOf(supplierMovements(office.ws, selection(march, "", 8), {"01020003", "01020003"}), columns),
        QStringList({"0001| 대한상사|5|3|100|60|10|6|110|66|2|44"}));
    // Taken by name, so 220 of 0002 and 44 of 0012 make 264. No carried-over amount enters here,
    // and the third line of each half stays empty instead of showing 0.
    EXPECT_EQ(linesOf(supplierPanel(bySupplier, "한일건재")),
              QStringList({"240|24|264", "20|2|22", "-|-|-", "2441|44|2485", "260|26|286", "-|-|-"}));
}

TEST_P(Reports, UnpaidAmountsRunFromTheOpeningBalance)
{
    EXPECT_EQ(unpaid(selection(march, "", 1)).fields().size(), 17U);
    const QStringList columns{"일자1",    "거래코드1", "거래명1",  "품목코드1", "합계금액",
                              "지급합계", "전년이월",  "미지급액", "회사구분"};
    // Each supplier starts from its opening row, dated the first use of the books, and every day
    // adds its receipts and takes off its payments: 123456789012 + 110 - 50 = 123456789072.
    // Consumptions don't count, so 0002 has 110 on 14 March and not 132. Supplier 0003 appears
    // with its opening sum alone, while 0012, which owed nothing, has no opening row. Days before
    // the period are listed too.
    EXPECT_EQ(rowsOf(unpaid(selection(march, "", 1)), columns),
              QStringList({"2023.03.01|0001|대한상사||0|0|100000|100000|    ",
                           "2023.06.01|0001| 대한상사|01010001|1100|0|0|101100|태송",
                           "2024.12.31|0001| 대한상사|01020003|110|0|0|101210|태송",
                           "2025.01.05|0001| 대한상사|09990009|55|0|0|101265|태송",
                           "2025.03.10|0001| 대한상사|01010001|221|0|0|101486|태송",
                           "2025.03.12|0001| 대한상사|01010001|1000|0|0|102486|태송",
                           "2025.03.12|0001| 대한상사|01020002|1000|0|0|103486|태송",
                           "2023.03.01|0003|동양운수||0|0|-500|-500|    ",
                           "2023.03.01|0002|한일건재||0|0|123456789012|123456789012|    ",
                           "2025.02.20|0002|한일건재|01020002|11|11|0|123456789012|태송",
                           "2025.03.10|0002|한일건재|01020002|110|110|0|123456789012|태송",
                           "2025.03.14|0002|한일건재|01020003|110|50|0|123456789072|태송",
                           "2025.03.10|0012|한일건재|01020002|44|0|0|44|태송"}));
    // With a start on 10 March the rows run through 9 March, which takes in 20 February and leaves
    // out the slips of 10 March itself.
    EXPECT_EQ(
        rowsOf(unpaid(selection({QDate(2025, 3, 10), QDate(2025, 3, 1)}, "", 1, false, {"0002", "0002"})),
               columns),
        QStringList({"2023.03.01|0002|한일건재||0|0|123456789012|123456789012|    ",
                     "2025.02.20|0002|한일건재|01020002|11|11|0|123456789012|태송"}))
        << "a start after the end still reaches the day before the start";
}

TEST_P(Reports, UnpaidAmountsTakeTheLabelsOfEachDaysLastSlip)
{
    // Every slip is paid in full, so the day adds 90 and takes off 90 and the balance stays at 44.
    // Only the labels can then tell which slip was used.
    const auto line = [](int slip, const char *name, int price, QDate paid) {
        return Record{{"K21_DATE", QDate(2025, 3, 18)},
                      {"K21_SLIPNO", slip},
                      {"K21_IO_TAG", "01"},
                      {"K21_12CODE", "0012"},
                      {"K21_12COMP", name},
                      {"K21_11CODE", books::sand},
                      {"K21_11INVE", "모래"},
                      {"K21_QTY", 1},
                      {"K21_PRI", price},
                      {"K21_AMT", price},
                      {"K21_J_DATE", paid},
                      {"K21_J_AMT", price}};
    };
    // The last slip is stored between the others, so that neither the first nor the last row stored stands
    // for it.
    office.store("JEGO210",
                 {line(1, "한일건재(구)", 50, QDate(2025, 3, 19)), line(3, "한일건재", 10, QDate()),
                  line(2, "한일건재(신)", 30, QDate(2025, 3, 20))});
    // Name, price and payment date all come from slip 3, whose date is null; the empty date must
    // not be filled from slips 1 and 2.
    EXPECT_EQ(rowsOf(unpaid(selection(march, "", 1, false, {"0012", "0012"})),
                     {"일자1", "거래명1", "단가1", "합계금액", "지급일", "지급합계", "미지급액"}),
              QStringList({"2025.03.10|한일건재|10|44||0|44", "2025.03.18|한일건재|10|90||90|44"}));
}

TEST_P(Reports, UnpaidAmountsTakeADaysPaymentDateFromItsPaidSlips)
{
    // Each day a paid slip, then one that is not, whose payment date is only the day it was entered.
    const auto line = [](QDate day, int slip, int price, QDate paidOn, int paid) {
        return Record{{"K21_DATE", day},      {"K21_SLIPNO", slip},       {"K21_IO_TAG", "01"},
                      {"K21_12CODE", "0012"}, {"K21_12COMP", "한일건재"}, {"K21_11CODE", books::sand},
                      {"K21_QTY", 1},         {"K21_PRI", price},         {"K21_AMT", price},
                      {"K21_J_DATE", paidOn}, {"K21_J_AMT", paid}};
    };
    // One day before the period and one within it, as the report lists both and has to treat them
    // alike.
    const QDate before(2025, 3, 5);
    const QDate within(2025, 3, 18);
    office.store("JEGO210",
                 {line(before, 1, 20, before.addDays(1), 20), line(before, 2, 40, before.addDays(2), 0),
                  line(within, 1, 50, within.addDays(1), 50), line(within, 2, 30, within.addDays(7), 0)});
    // The later slip of each day is unpaid, so the date comes from the first, and the price with
    // it: 20 and 50, not 40 and 30. The balance runs 60 - 20 = 40, then 40 + 44 = 84, then 84 + 80
    // - 50 = 114.
    EXPECT_EQ(rowsOf(unpaid(selection(march, "", 1, false, {"0012", "0012"})),
                     {"일자1", "단가1", "합계금액", "지급일", "지급합계", "미지급액"}),
              QStringList({"2025.03.05|20|60|2025.03.06|20|40", "2025.03.10|10|44||0|84",
                           "2025.03.18|50|80|2025.03.19|50|114"}));
}

TEST_P(Reports, ThePurchaseReportsAgreeOnThePeriod)
{
    // Adds amount and VAT instead of taking the panel's total, which would include the
    // carried-over amounts. The name "x" matches no supplier and doesn't matter, since only the
    // line for all purchases is read.
    const Decimal daily = dailyPanel(dailyPurchases(office.ws, selection(march, "01", 1)), "x")
                              .lines[PanelFigures::AllPurchases]
                              .amount.value() +
                          dailyPanel(dailyPurchases(office.ws, selection(march, "01", 1)), "x")
                              .lines[PanelFigures::AllPurchases]
                              .vat.value();
    const Table lines = monthlyLines(office.ws, selection(march, "01", 1));
    Decimal monthly;
    // All twelve months are added, so that a sum put into a wrong month would still show up here.
    for (int m = 1; m <= 12; ++m)
        monthly += monthlyPurchases(lines, selection(march, "01", 1)).total(QString("금액%1").arg(m));
    const Decimal bySupplier =
        supplierMovements(office.ws, selection(march, "01", 5), {"00000000", "99999999"}).total("매입금액");
    // This report starts at the first use of the books, so its rows are cut down to the period
    // before they are added.
    const Decimal sinceFirstUse =
        unpaid(selection(march, "", 1)).where(within("일자1", march)).total("합계금액");
    EXPECT_EQ(daily, 2485);
    EXPECT_EQ(monthly, 2485);
    EXPECT_EQ(bySupplier, 2485);
    EXPECT_EQ(sinceFirstUse, 2485);
}

} // namespace

ON_BOTH_ENGINES(Reports);

} // namespace jaje
