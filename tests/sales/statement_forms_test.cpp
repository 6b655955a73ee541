/*
 * Checks the tax invoice, the transaction statement and the whole-month statement as data, before
 * anything is laid out or printed. A header record, a table of lines and a table of customers go
 * in; a form with rows and named variables comes out. The rows matter as much as the figures,
 * because totals, summaries and blank rows are added to the lines and sorted in by date. A last
 * test covers how a range of serials picks statements from a list. The tables are built in memory,
 * so no books or screen are involved.
 */
#include "sales/statement_forms.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

// The last day of the month, so the day after it, which dates the blank rows, is 1 April.
const QDate issued(2026, 3, 31);

// These totals differ from the sums of the lines used below, so a result shows its source:
// 1,234,567 can come only from here, 961,000 only from the lines.
const Record header{{"d52_si", 7},
                    {"d11_code", "200001"},
                    {"d31_wdate", issued},
                    {"qty1", 12},
                    {"amt1", 1234567},
                    {"vat1", 123456},
                    {"d_gono", "G-2026-15"},
                    {"s_date", QDate(2026, 3, 1)},
                    {"e_date", QDate(2026, 3, 31)}};

// Built by a function called on the spot, which lets the table be filled row by row and still be
// constant. The values of a row follow the order of the columns.
const Table customers = [] {
    Table table({{"d11_code"},
                 {"d11_cno"},
                 {"d11_jmno"},
                 {"d11_cname"},
                 {"d11_name"},
                 {"d11_addr"},
                 {"d11_uptae"},
                 {"d11_jong"}});
    table.appendValues({"100001", "504-81-11111", "", "한빛건설(주)", "김한빛", "경산시", "건설업", "토목"});
    table.appendValues({"200001", "504-83-22222", "", "경산교육지원청", "박교육", "경산시 중앙로", "", ""});
    return table;
}();

// Lines of a statement, each "day code name price quantity" with an amount of price × quantity and a tenth of
// it as VAT.
Table linesOf(const std::vector<std::tuple<int, const char *, const char *, int, int>> &lines)
{
    Table table({{"d31_date", Kind::Date},
                 {"d11_code"},
                 {"d11_cname"},
                 {"d16_code"},
                 {"d16_cname"},
                 {"d14_code"},
                 {"d14_name"},
                 {"d31_qty", Kind::Number},
                 {"d31_pri", Kind::Number},
                 {"d31_amt", Kind::Number},
                 {"d31_vat", Kind::Number},
                 {"d52_yo"},
                 {"d52_si", Kind::Number}});
    // Price comes before quantity in the tuple but after it in the row. For {3, "0104",
    // "25-30-150", 60000, 2} the amount is 120,000 and the VAT 12,000.
    for (const auto &[day, code, name, price, quantity] : lines)
        table.appendValues({QDate(2026, 3, day), "200001", "경산교육지원청", "0001", "하양 창고", code, name,
                            quantity, price, price * quantity, price * quantity / 10, "청구", 7});
    return table;
}

// Gives lines of one piece at 50,000 that share name and price, so they form a single summary
// group.
Table sameLines(int count, const char *code = "0101", const char *name = "25-21-150")
{
    std::vector<std::tuple<int, const char *, const char *, int, int>> lines;
    // Days run from 1 to 28 and start over: index 27 gives the 28th, index 28 the 1st again. All
    // stay before the issue date, so the lines sort ahead of the totals.
    for (int line = 0; line < count; ++line)
        lines.emplace_back(1 + line % 28, code, name, 50000, 1);
    return linesOf(lines);
}

TEST(TaxInvoice, CarriesTheWholeStatementOnTheFirstItemLineUnderTheLowestSpecification)
{
    // Seven lines but six specifications: 0101 occurs twice, and its lines are joined to 11 pieces
    // and 605,000. That is why the count below is 6.
    const Table statementLines = linesOf({{3, "0104", "25-30-150", 60000, 2},
                                          {4, "0101", "25-21-150", 55000, 10},
                                          {5, "0103", "25-27-150", 58000, 1},
                                          {6, "0102", "25-24-150", 56000, 1},
                                          {7, "0106", "40-35-150", 70000, 1},
                                          {8, "0105", "25-18-150", 52000, 1},
                                          {9, "0101", "25-21-150", 55000, 1}});
    const PrintedForm six = taxInvoiceOf(header, statementLines, customers);
    const Record &values = six.variables;
    EXPECT_EQ(values["TotCount"].integer(), 6);
    // The row is that of 0101, the lowest code, although 0104 comes first among the lines.
    EXPECT_THAT(lines(six.rows.select({"d14_code", "수량", "금액"})), ElementsAre("0101|11|605000"))
        << "one form: the first row only";
    EXPECT_EQ(values["bae1"].text(), "25-21-150");
    EXPECT_EQ(values["pri1"].number(), 55000);
    // 120,000 + 605,000 + 58,000 + 56,000 + 70,000 + 52,000
    EXPECT_EQ(values["qty1"].number(), 17);
    EXPECT_EQ(values["amt1"].number(), 961000);
    EXPECT_EQ(values["vat1"].number(), 96100);
    EXPECT_EQ(values["합계금액"].number(), 961000);
    // With the whole sum on the first item line, the other item lines stay blank.
    for (const char *empty : {"bae2", "bae4"})
        EXPECT_EQ(values[empty].text(), "") << empty;
    EXPECT_EQ(values["amt4"].number(), 0);

    // The digit boxes and the header's totals.
    EXPECT_EQ(values["TOTAMT"].number(), 1234567);
    EXPECT_EQ(values["STRLEN"].integer(), 7);
    // Three blanks stand before the digits whatever their number: the amount takes ten characters
    // and the VAT nine, so the text is not padded to a fixed width.
    EXPECT_EQ(values["T_AMT"].text(), "   1234567");
    EXPECT_EQ(values["T_VAT"].text(), "   123456");
    EXPECT_EQ(values["H_HYUN"].text(), "G-2026-15") << "a public body's delivery number";
    EXPECT_EQ(values["S31_11NAME"].text(), "경산교육지원청");
    EXPECT_EQ(values["PRTDAY"].date(), issued);

    // A copy of the header with another customer; the delivery number is still in it.
    Record privateCustomer = header;
    privateCustomer.set("d11_code", "100001");
    const PrintedForm two = taxInvoiceOf(
        privateCustomer, linesOf({{3, "0102", "25-24-150", 56000, 1}, {4, "0101", "25-21-150", 55000, 2}}),
        customers);
    EXPECT_EQ(two.variables["TotCount"].integer(), 2);
    // 56,000 and twice 55,000 make 166,000.
    EXPECT_EQ(two.variables["amt1"].number(), 166000);
    // For this customer the delivery number is left out and a single blank stands in its place.
    EXPECT_EQ(two.variables["H_HYUN"].text(), " ");
    EXPECT_EQ(two.variables["S31_CNO"].text(), "504-81-11111");
}

TEST(TaxInvoice, OfACustomerMissingFromTheListHasNoBuyer)
{
    // The buyer's particulars are looked up in the customer table and stay empty when the code is
    // not there. The code itself comes from the header and is still printed.
    Record unknown = header;
    unknown.set("d11_code", "900009");
    const PrintedForm form = taxInvoiceOf(unknown, sameLines(1), customers);
    for (const char *name :
         {"S31_CNO", "S31_11NAME", "S31_NAME", "S31_ADDR", "S31_UPTAE", "S31_JONG", "s31_jm"})
        EXPECT_EQ(form.variables[name].text(), "") << name;
    EXPECT_EQ(form.variables["S11_CODE"].text(), "900009");
}

// Rows: the lines, the total, one for each name and price, then blank rows to whole pages of 26.
TEST(TransactionStatement, FillsWholePagesOfTwentySixRows)
{
    // A pair is a distinct name and price, which earns one summary row. The last figure counts the
    // filled rows on the last page, without the blank ones.
    struct Case {
        int lines;
        int pairs;
        int rows;
        int onLastPage;
    };
    // 20 lines, a total and 3 summaries make 24 rows on one page. 25 + 1 + 1 = 27 puts one row on
    // a second page. 24 + 1 + 1 = 26 fills a page exactly and adds no blank one, and 27 + 1 + 1 =
    // 29 leaves 3 for the second.
    for (const auto &[count, pairs, rows, onLastPage] :
         std::vector<Case>{{20, 3, 26, 24}, {25, 1, 52, 1}, {24, 1, 26, 26}, {27, 1, 52, 3}}) {
        Table statementLines = sameLines(count);
        for (int line = 1; line < pairs; ++line)
            statementLines.set(line, "d31_pri", 50000 + line * 1000);
        const PrintedForm form = transactionStatementOf(header, statementLines, customers);
        EXPECT_EQ(form.rows.rowCount(), rows) << count;
        EXPECT_EQ(form.variables["TOTCOUNT1"].integer(), onLastPage) << count;
        EXPECT_EQ(form.variables["TOTCOUNT2"].integer(), count + 1 + pairs) << count;
    }
}

TEST(TransactionStatement, TotalsEachNameAndPriceAndWritesTheTotalInWords)
{
    // 25-21-150 is sold at two prices, so it gets two summary rows; with 25-24-150 that makes
    // three.
    const Table statementLines = linesOf({{2, "0102", "25-24-150", 56000, 1},
                                          {3, "0101", "25-21-150", 55000, 10},
                                          {5, "0101", "25-21-150", 55000, 2},
                                          {31, "0101", "25-21-150", 54000, 1}});
    const PrintedForm form = transactionStatementOf(header, statementLines, customers);
    // Four lines, the total, three summaries and the first blank row. The summaries go by name and
    // then price, not by date. Total and summaries bear the issue date and the blank row the day
    // after, which keeps them in this order when sorted. The total's 14 pieces are 1 + 10 + 2 + 1,
    // and its price is that of the last line.
    EXPECT_THAT(lines(form.rows.picked({0, 1, 2, 3, 4, 5, 6, 7, 8})
                          .select({"d31_date", "d11_code", "d16_cname", "d14_name", "D31_QTY", "D31_PRI",
                                   "D31_AMT", "s_date"})),
                ElementsAre("2026.03.02|200001|하양 창고|25-24-150|1|56000|56000|2026.03.01",
                            "2026.03.03|200001|하양 창고|25-21-150|10|55000|550000|2026.03.01",
                            "2026.03.05|200001|하양 창고|25-21-150|2|55000|110000|2026.03.01",
                            "2026.03.31|200001|하양 창고|25-21-150|1|54000|54000|2026.03.01",
                            "2026.03.31|200001|하양 창고|합    계|14|54000|770000|2026.03.01",
                            "2026.03.31|type|규격별집계|25-21-150|1|54000|54000|2026.03.01",
                            "2026.03.31|200001|규격별집계|25-21-150|12|55000|660000|2026.03.01",
                            "2026.03.31|200001|규격별집계|25-24-150|1|56000|56000|2026.03.01",
                            "2026.04.01||||0|0|0|"));
    EXPECT_EQ(form.variables["TOTAMT"].number(), 770000);
    EXPECT_EQ(form.variables["TOTVAT"].number(), 77000);
    // 770,000 and 77,000 of VAT. The words below are for the same 847,000.
    EXPECT_EQ(form.variables["합계"].text(), "847000");
    EXPECT_EQ(form.variables["합계1"].text(), "팔십사만칠천");
    EXPECT_EQ(form.variables["ss_date"].date(), QDate(2026, 3, 1));
}

// Sorted by date: a line after the issue date follows the totals, and one two days after the blank rows too.
TEST(TransactionStatement, LinesDatedAfterTheIssueFollowTheTotals)
{
    // Issued on the 20th: the line of the 19th comes before the totals, those of the 21st and 23rd
    // after them.
    Record early = header;
    early.set("d31_wdate", QDate(2026, 3, 20));
    const PrintedForm form = transactionStatementOf(
        early, linesOf({{19, "0101", "a", 100, 1}, {21, "0101", "b", 100, 1}, {23, "0101", "c", 100, 1}}),
        customers);
    const QStringList rows = lines(form.rows.select({"d14_name", "d16_cname"}));
    EXPECT_EQ(rows.indexOf("a|하양 창고"), 0);
    EXPECT_EQ(rows.indexOf("합    계|하양 창고"), 1);
    // Index 0 is the first line, 1 the total and 2 to 4 the summaries.
    EXPECT_EQ(rows.indexOf("b|하양 창고"), 5) << "after the three summary rows";
    // Three lines, the total and three summaries are 7 rows, so 19 blank ones fill the page of 26.
    // They take indexes 6 to 24, behind the line of the same day.
    EXPECT_EQ(rows.indexOf("c|하양 창고"), 25) << "after the 19 blank rows, dated the 21st";
}

TEST(WholeMonthStatement, HasTheLinesTheTotalAndBlankRowsToPagesOfTwentyTwo)
{
    // 23 lines and the total are 24 rows: one full page of 22 and 2 rows on the next, filled up to
    // 44. This form has no summary rows.
    const PrintedForm form = wholeMonthStatementOf(header, sameLines(23), customers);
    EXPECT_EQ(form.rows.rowCount(), 44);
    EXPECT_EQ(form.variables["TotCount"].integer(), 23);
    EXPECT_EQ(form.variables["TOTCOUNT1"].integer(), 2);
    EXPECT_EQ(form.variables["TOTAMT"].number(), 23 * 50000);
    EXPECT_EQ(form.variables["합계1"].text(), "일백이십육만오천") << "1,150,000 and its VAT";
    // Rows count from 0, so the total directly follows the 23 lines.
    EXPECT_EQ(form.rows[23]["d14_name"].text(), "합    계");
    EXPECT_EQ(form.rows[23]["d31_amt"].number(), 23 * 50000);
    // The last blank row, dated the day after the issue so that it sorts behind the total.
    EXPECT_EQ(form.rows[43]["d31_date"].date(), issued.addDays(1));
}

TEST(StatementRange, TakesTheFirstOfEachSerialAndPassesOverThoseMissing)
{
    Table list({{"d52_si", Kind::Number}, {"d11_code"}});
    // Out of order and with serial 3 twice, so that sorting and the choice between equal serials
    // both show.
    for (const auto &[serial, code] :
         std::vector<std::pair<int, const char *>>{{3, "A"}, {1, "B"}, {5, "C"}, {3, "D"}})
        list.appendValues({serial, code});
    // The bounds are passed as text, with or without leading blanks, the way the screen's boxes
    // hold them.
    const auto codes = [&](const char *first, const char *last) {
        QStringList found;
        for (const Record &header : statementsInRange(list, first, last))
            found << header["d11_code"].text();
        return found;
    };
    // Results go by serial, not by place in the list. Serials 2 and 4 do not exist and are
    // skipped, and of the two with serial 3 the one listed first, A, is taken.
    EXPECT_THAT(codes("  1", "  5"), ElementsAre("B", "A", "C"));
    EXPECT_THAT(codes("3", "3"), ElementsAre("A"));
    // A range whose end lies before its start yields nothing; the bounds are not swapped.
    EXPECT_THAT(codes("5", "1"), ElementsAre());
    EXPECT_THAT(codes("", "9"), ElementsAre("B", "A", "C"));
}

} // namespace
} // namespace jaje
