/*
 * Calls the ledger, register and report queries directly, without their screens, on books stored
 * afresh for each test. books::rowsOf turns the chosen columns of a result into one text per row,
 * joined by "|", so the order of rows is checked along with the figures. Three tests pin down each
 * query by direction, view and sort order. The last two check which lines the opening counts and
 * that the three queries end at the same stock.
 */
#include "books.h"
#include "ledgers/item_ledger.h"
#include "ledgers/item_register.h"
#include "ledgers/item_report.h"

namespace jaje {
namespace {

using books::rowsOf;

const QStringList ledgerColumns{"일자",       "코드",       "자재명",     "전월이월량", "전월이월액",
                                "당일입고량", "당일입고액", "당일출고량", "당일출고액"};
const QStringList registerColumns{"일자1",      "코드1",      "자재명1",    "전월이월량", "전월이월액",
                                  "당일입고량", "당일입고액", "당일출고량", "당일출고액"};
// The report puts both quantities before both values, unlike the two lists above, so its expected
// rows read receipt, issue, receipt value, issue value.
const QStringList reportColumns{"일자1",      "코드1",      "자재명1",    "누계입고량", "누계출고량",
                                "누계입고액", "누계출고액", "당일입고량", "당일출고량", "당일입고액",
                                "당일출고액", "당월입고량", "당월출고량", "입고단가"};

class Ledgers : public testing::TestWithParam<Engine>
{
protected:
    Ledgers() { books::storeAwkward(office); }

    // Builds the query's input with a code range wide enough for the items of these books. A test
    // that needs a narrower range overwrites codes afterwards.
    Selection selection(const QString &kind, int view, bool byName = false, Period period = books::period)
    {
        return {.period = period,
                .codes = {"00000000", "99999999"},
                .kind = kind,
                .view = view,
                .byName = byName};
    }

    Office office{GetParam()};
};

TEST_P(Ledgers, LedgerListsEachSlipWithTheStockBeforeIt)
{
    struct Case {
        const char *what;
        QString kind;
        bool byName;
        QStringList rows;
    };
    // Names give the item by letter, with 0 for its opening row. The ledger dates an opening the
    // day before the period starts, here 9 March, whatever the date of the last slip.
    const QString a0 = "2025.03.09|01010001|시멘트|7.5|803|0|0|0|0";
    const QString a1 = "2025.03.10|01010001|시멘트(구)|7.5|803|2|221|0|0";
    // The stock before a slip includes the earlier slips of the same day: 7.5 + 2 = 9.5 and 803 +
    // 221 = 1024.
    const QString a2 = "2025.03.10|01010001|시멘트|9.5|1024|0|0|1.5|165";
    // This item has no slip before the period, so it gets no opening row and its first slip starts
    // from 0.
    const QString b1 = "2025.03.12|01020002|모래|0|0|3|1000|0|0";
    const QString c0 = "2025.03.09|01020003|모래|15|310|0|0|0|0";
    const QString c1 = "2025.03.20|01020003|모래|15|310|0|0|2|44";
    const QString m0 = "2025.03.09|09990009|잡자재|1|55|0|0|0|0";
    const QString m1 = "2025.03.11|09990009|잡자재|1|55|0|0|1|55";
    // The direction filters the slips but not the opening, which stays 7.5 for receipts alone.
    // "03" filters nothing, while "1" matches no slip and leaves just the openings. By name,
    // 시멘트(구) stays with 시멘트, and the two items called 모래 follow each other in code order.
    for (const Case &run : std::vector<Case>{
             {"receipts, whose opening still counts the issues", "01", false, {a0, a1, b1, c0, m0}},
             {"both directions", "", false, {a0, a1, a2, b1, c0, c1, m0, m1}},
             {"a kind of neither direction", "03", false, {a0, a1, a2, b1, c0, c1, m0, m1}},
             {"by name, each item together", "", true, {b1, c0, c1, a0, a1, a2, m0, m1}},
             {"by name, under the latest name", "01", true, {b1, c0, a0, a1, m0}},
             {"\"1\" is no stored direction", "1", false, {a0, c0, m0}},
         }) {
        EXPECT_EQ(
            rowsOf(itemLedger(office.ws, selection(run.kind, 2, run.byName), books::firstUse), ledgerColumns),
            run.rows)
            << run.what;
    }
    Selection someCodes = selection("", 2);
    someCodes.codes = {"01020000", "01029999"};
    EXPECT_EQ(rowsOf(itemLedger(office.ws, someCodes, books::firstUse), ledgerColumns),
              QStringList({b1, c0, c1}))
        << "a range of codes, which the opening keeps to as well";
    // The opening would be dated 20 March in any case, as the day before the start. Item 01020002
    // now has an opening, since its receipt lies before the start, and 09990009 is listed even
    // though its stock has come down to 0.
    const Selection laterStart = selection("", 1, false, {QDate(2025, 3, 21), books::period.last});
    EXPECT_EQ(
        rowsOf(itemLedger(office.ws, laterStart, books::firstUse), ledgerColumns),
        QStringList({"2025.03.20|01010001|시멘트|8|859|0|0|0|0", "2025.03.20|01020002|모래|3|1000|0|0|0|0",
                     "2025.03.20|01020003|모래|13|266|0|0|0|0", "2025.03.20|09990009|잡자재|0|0|0|0|0|0"}))
        << "a start after the end shows the opening alone, up to the end date";
}

TEST_P(Ledgers, RegisterCarriesTheStockFromDayToDay)
{
    struct Case {
        const char *what;
        QString kind;
        int view;
        bool byName;
        QStringList rows;
    };
    // The register dates an opening row by the item's last slip before the period, where the
    // ledger takes the day before the start.
    const QString a0 = "2025.02.03|01010001|시멘트|7.5|803|0|0|0|0";
    // One row holds the whole day, receipt and issue together, under the name on the later slip.
    // With receipts alone that slip drops out, and the row in the last case below is named 시멘트(구).
    const QString a1 = "2025.03.10|01010001|시멘트|7.5|803|2|221|1.5|165";
    const QString b1 = "2025.03.12|01020002|모래|0|0|3|1000|0|0";
    const QString c0 = "2024.12.31|01020003|모래|15|310|0|0|0|0";
    const QString c1 = "2025.03.20|01020003|모래|15|310|0|0|2|44";
    const QString m0 = "2025.01.05|09990009|잡자재|1|55|0|0|0|0";
    const QString m1 = "2025.03.11|09990009|잡자재|1|55|0|0|1|55";
    // View 2 folds an item into one row, with the opening in its 전월이월 columns. An opening row of
    // its own appears there just for items without a matching slip in the period, as c0 and m0 do
    // when receipts alone are asked for.
    for (const Case &run : std::vector<Case>{
             {"by item and day", "", 1, false, {a0, a1, b1, c0, c1, m0, m1}},
             {"by item and day, by name", "", 1, true, {b1, c0, c1, a0, a1, m0, m1}},
             {"by item", "", 2, false, {a1, b1, c1, m1}},
             {"by item, by name", "", 2, true, {b1, c1, a1, m1}},
             {"by item, receipts",
              "01",
              2,
              false,
              {"2025.03.10|01010001|시멘트(구)|7.5|803|2|221|0|0", b1, c0, m0}},
         }) {
        EXPECT_EQ(rowsOf(itemRegister(office.ws, selection(run.kind, run.view, run.byName), books::firstUse),
                         registerColumns),
                  run.rows)
            << run.what;
    }
}

TEST_P(Ledgers, ReportGivesCumulativeMonthAndPeriodFigures)
{
    struct Case {
        const char *what;
        int view;
        bool byName;
        QStringList rows;
    };
    // Cumulative figures stop before the period: 12.5 - 5 = 7.5 and 1353 - 550 = 803, the opening
    // that the ledger and register show.
    const QString a = "2025.03.10|01010001|시멘트|12.5|5|1353|550|2|1.5|221|165|2|1.5|111";
    const QString b = "2025.03.12|01020002|모래|0|0|0|0|3|0|1000|0|0|0|333";
    // In view 1 the cumulative and month figures stand on the item's row for the start date. The
    // month's issue of 2 is therefore here, while c1, the row of the slip itself, has zeros in
    // those columns.
    const QString c = "2025.03.10|01020003|모래|15|0|310|0|0|0|0|0|0|2|20";
    const QString c1 = "2025.03.20|01020003|모래|0|0|0|0|0|2|0|44|0|0|20";
    // An item with stock but no slip in the period. The report lists it, although the ledger and
    // register do not.
    const QString e = "2025.03.10|03010005|골재|4|0|28|0|0|0|0|0|0|0|7";
    const QString m = "2025.03.10|09990009|잡자재|1|0|55|0|0|0|0|0|0|1|50";
    const QString m1 = "2025.03.11|09990009|잡자재|0|0|0|0|0|1|0|55|0|0|50";
    // In view 3 a later row of an item adds its earlier days to the cumulative figures: on 15
    // March 12.5 + 2 = 14.5 and 1353 + 221 = 1574. By name, each item has a single row dated at
    // the start of the period in all three views, and view 3 keeps those rows in code order.
    for (const Case &run : std::vector<Case>{
             {"by item and day", 1, false, {a, b, c, c1, e, m, m1}},
             {"by item",
              2,
              false,
              {"2025.03.15|01010001|시멘트|12.5|5|1353|550|2|1.5|221|165|2|1.5|111",
               "2025.03.12|01020002|모래|0|0|0|0|3|0|1000|0|3|0|333",
               "2025.03.20|01020003|모래|15|0|310|0|0|2|0|44|0|2|20", e,
               "2025.03.11|09990009|잡자재|1|0|55|0|0|1|0|55|0|1|50"}},
             {"by day and item, carried",
              3,
              false,
              {a, c, e, m, "2025.03.11|09990009|잡자재|1|0|55|0|0|1|0|55|0|0|50", b,
               "2025.03.15|01010001|시멘트|14.5|6.5|1574|715|0|0|0|0|0|0|100",
               "2025.03.20|01020003|모래|15|0|310|0|0|2|0|44|0|0|20"}},
             {"by name, one row for each item",
              2,
              true,
              {e, "2025.03.10|01020002|모래|0|0|0|0|3|0|1000|0|3|0|333",
               "2025.03.10|01020003|모래|15|0|310|0|0|2|0|44|0|2|20", a,
               "2025.03.10|09990009|잡자재|1|0|55|0|0|1|0|55|0|1|50"}},
             {"by name, by item and day as well",
              1,
              true,
              {e, "2025.03.10|01020002|모래|0|0|0|0|3|0|1000|0|3|0|333",
               "2025.03.10|01020003|모래|15|0|310|0|0|2|0|44|0|2|20", a,
               "2025.03.10|09990009|잡자재|1|0|55|0|0|1|0|55|0|1|50"}},
             {"by name, by day and item in code order",
              3,
              true,
              {a, "2025.03.10|01020002|모래|0|0|0|0|3|0|1000|0|3|0|333",
               "2025.03.10|01020003|모래|15|0|310|0|0|2|0|44|0|2|20", e,
               "2025.03.10|09990009|잡자재|1|0|55|0|0|1|0|55|0|1|50"}},
         }) {
        // The kind is "01" throughout, yet the expected rows contain issues: the direction does
        // not narrow the report.
        EXPECT_EQ(rowsOf(itemReport(office.ws, selection("01", run.view, run.byName), books::firstUse),
                         reportColumns),
                  run.rows)
            << run.what;
    }
}

TEST_P(Ledgers, OpeningCountsTheFirmsLinesOfTheSpanAlone)
{
    // Items of their own beside the awkward books: one whose slips all lie before the period, among lines of
    // VAT and of another corporation on either side of it; one used only before the first-use date; one only
    // after the period.
    const QString x = "04010001";
    // For 04010001 just the first and fourth lines may count: 10 received for 1000 + 100 and 4
    // issued for 400 + 40, which leaves 6 worth 660. The last two items must give no row at all.
    books::storeLines(office, {{QDate(2024, 8, 1), 1, "01", x, "자갈", "10", "100", "1000", "100"},
                               {QDate(2024, 9, 1), 1, "01", x, "부 가 세", "1", "0", "0", "500"},
                               {QDate(2024, 10, 1), 1, "01", x, "자갈", "100", "100", "10000", "1000", "106"},
                               {QDate(2025, 1, 20), 1, "02", x, "자갈", "4", "100", "400", "40"},
                               {QDate(2025, 4, 2), 1, "01", x, "부 가 세", "1", "0", "0", "300"},
                               {QDate(2025, 4, 3), 1, "02", x, "자갈", "7", "100", "700", "70", "106"},
                               {QDate(2023, 2, 1), 2, "01", "04010002", "옛모래", "5", "100", "500", "50"},
                               {QDate(2025, 4, 1), 1, "01", "04010003", "새자갈", "3", "100", "300", "30"}});
    // Keeps the rows of the 0401 codes, so the awkward books stay out of the comparison, while an
    // unwanted row for 04010002 or 04010003 would still show up.
    const auto ownItems = [](const Table &rows, const QString &code, const QStringList &columns) {
        return rowsOf(rows.where(beginsWith(code, "0401")), columns);
    };
    EXPECT_EQ(ownItems(itemLedger(office.ws, selection("", 2), books::firstUse), "코드", ledgerColumns),
              QStringList({"2025.03.09|04010001|자갈|6|660|0|0|0|0"}));
    // The opening takes its date from the issue of 20 January 2025, the last counted slip. The
    // later lines of April do not move it.
    EXPECT_EQ(ownItems(itemRegister(office.ws, selection("", 2), books::firstUse), "코드1", registerColumns),
              QStringList({"2025.01.20|04010001|자갈|6|660|0|0|0|0"}));
    EXPECT_EQ(ownItems(itemReport(office.ws, selection("", 2), books::firstUse), "코드1", reportColumns),
              QStringList({"2025.03.10|04010001|자갈|10|4|1100|440|0|0|0|0|0|0|100"}));
}

TEST_P(Ledgers, TheThreeScreensAgreeOnTheStockAtTheEnd)
{
    const QStringList closing{"01010001|8|859", "01020002|3|1000", "01020003|13|266", "09990009|0|0"};
    // Takes the last row of each item as its closing state, so it relies on the query returning an
    // item's rows in date order.
    const auto closingOf = [](const Table &rows, const QString &code, const Expr &quantity,
                              const Expr &value) {
        return rowsOf(rows.groupBy({code}, {last("코드", code), last("량", quantity), last("액", value)}),
                      {"코드", "량", "액"});
    };
    // Serves both the ledger and the register, which share these column names. For 01010001 the
    // last ledger row gives 9.5 + 0 - 1.5 = 8 and 1024 + 0 - 165 = 859.
    const Expr ledgerQuantity = col("전월이월량") + col("당일입고량") - col("당일출고량");
    const Expr ledgerValue = col("전월이월액") + col("당일입고액") - col("당일출고액");
    EXPECT_EQ(closingOf(itemLedger(office.ws, selection("", 1), books::firstUse), "코드", ledgerQuantity,
                        ledgerValue),
              closing);
    EXPECT_EQ(closingOf(itemRegister(office.ws, selection("", 1), books::firstUse), "코드1", ledgerQuantity,
                        ledgerValue),
              closing);
    // View 3 is needed because its last row carries the full cumulative figures: 15 - 2 = 13 for
    // 01020003. In view 1 that item's last row has zeros there. Item 03010005 is dropped because
    // the other two queries do not list it.
    EXPECT_EQ(
        closingOf(itemReport(office.ws, selection("", 3), books::firstUse).where(col("코드1") != "03010005"),
                  "코드1", stockQuantity(), stockValue()),
        closing);
}

} // namespace

ON_BOTH_ENGINES(Ledgers);

} // namespace jaje
