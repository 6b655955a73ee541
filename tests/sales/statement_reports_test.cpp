/*
 * Checks the lists and the correction report printed from a month's statements, working from plain
 * functions up to the clerk's buttons. The first two tests need no database: they try the ranges
 * on single codes and the pairing on tables built in memory from line(). The StatementLists tests
 * store rows in an office, read a month back through the data functions, and then drive the screen
 * and read the text of its prints. Header figures and line figures disagree there on purpose, so a
 * total shows which of the two tables a list was summed from.
 */
#include "../masters/printed_text.h"
#include "platform/ui/date_box.h"
#include "sales/statement_reports.h"
#include "sales/statement_screen.h"
#include "statement_books.h"
#include "support/clerk.h"
#include "workstation/data_access.h"

#include <QCheckBox>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;
using testing::HasSubstr;

// The issue date of the stored headers. line() puts the 15th into baldate as well, so headers and
// lines of March meet on the same day.
const QDate march(2026, 3, 15);

// The serial comes before the line number in the arguments, and both may be 0 for a sale that is
// on no statement. The amount is quantity × price and the VAT a tenth on top: 3 at 60,000 gives
// 180,000 and 18,000. The issue date is the 15th of the month of the sale, whatever its day, so a
// sale of February 10 belongs to the February statements.
Record line(QDate day, int serial, int seri, const char *customer, const char *specification, int quantity,
            int price, int sujun = 0)
{
    return {{"d31_date", day},
            {"d11_code", customer},
            {"d11_cname", customer},
            {"d16_code", "0001"},
            {"d16_cname", "하양 창고"},
            {"d14_code", specification},
            {"d14_name", QString(specification) == "1001" ? "폐콘" : "25-21-150"},
            {"d31_qty", quantity},
            {"d31_pri", price},
            {"d31_amt", quantity * price},
            {"d31_vat", quantity * price / 10},
            {"seri", seri},
            {"d52_si", serial},
            {"sujun", sujun},
            {"baldate", QDate(day.year(), day.month(), 15)}};
}

TEST(StatementRanges, CompareCustomersAsTextAndSpecificationsByTheirLeadingNumber)
{
    // The limits and the code are given as typed; holds is the answer expected for that code.
    struct Case {
        const char *first, *last, *code;
        bool holds;
    };
    // Text order decides here: "100001" lies between "0000" and "Z999", while a small "a" sorts
    // after "Z" and falls outside. "299999" is longer than the limit "2999" and would sort after
    // it in a plain comparison, yet the range holds it, so the last limit also covers the codes
    // that begin with it.
    for (const Case &c : std::vector<Case>{{"0000", "Z999", "100001", true},
                                           {"0000", "Z999", "A00001", true},
                                           {"0000", "Z999", "a00001", false},
                                           {"a000", "z999", "a00001", false},
                                           {"a000", "z999", "B00001", true},
                                           {"2000", "2999", "200001", true},
                                           {"2000", "2999", "299999", true},
                                           {"2000", "2999", "300001", false},
                                           {"2000", "2999", "199999", false}}) {
        SCOPED_TRACE(std::string(c.first) + "-" + c.last + " " + c.code);
        EXPECT_EQ(CustomerRange(c.first, c.last).holds(c.code), c.holds);
    }
    // The limits are turned into capitals but the code is not. That is why "a000" to "z999" takes
    // "B00001" and refuses "a00001" above.
    EXPECT_EQ(CustomerRange("a000", "z999").first, "A000");
    // Numbers decide here: "A150" has no leading number and counts as 0, inside 0 to 9999 but
    // outside 100 to 199. "10000" would lie between "0000" and "9999" as text; as a number it is
    // above the last limit.
    for (const Case &c : std::vector<Case>{{"0100", "0199", "0100", true},
                                           {"0100", "0199", "0199", true},
                                           {"0100", "0199", "0200", false},
                                           {"0100", "0199", "A150", false},
                                           {"0000", "9999", "A150", true},
                                           {"0000", "9999", "10000", false}}) {
        SCOPED_TRACE(std::string(c.first) + "-" + c.last + " " + c.code);
        EXPECT_EQ(SpecificationRange(c.first, c.last).holds(c.code), c.holds);
    }
}

TEST(CorrectionReport, PairsByMonthSerialAndLineAndNumbersRunsOfOneLine)
{
    // The third header below has no period, so its two dates come out blank at the end of the
    // third report row.
    const std::vector<Field> headerFields{
        {"d31_wdate", Kind::Date}, {"d52_si", Kind::Number}, {"s_date", Kind::Date}, {"e_date", Kind::Date}};
    const Table headers = tableOf(
        headerFields,
        {{{"d31_wdate", QDate(2026, 2, 15)},
          {"d52_si", 1},
          {"s_date", QDate(2026, 2, 1)},
          {"e_date", QDate(2026, 2, 14)}},
         {{"d31_wdate", march}, {"d52_si", 1}, {"s_date", QDate(2026, 3, 1)}, {"e_date", QDate(2026, 3, 14)}},
         {{"d31_wdate", march}, {"d52_si", 2}}});
    // The field names and kinds are taken from a sample line, so they stay in step with line()
    // when a column is added there. The sample's zeros and blanks are never stored.
    std::vector<Field> lineFields;
    for (const auto &[name, value] : line(march, 0, 0, "", "", 0, 0))
        lineFields.push_back({name, value.kind()});
    const Table corrected =
        tableOf(lineFields, {line(QDate(2026, 3, 3), 1, 2, "200001", "0101", 2, 55000, 2),
                             line(QDate(2026, 3, 3), 1, 1, "200001", "0101", 10, 55000, 2),
                             line(QDate(2026, 3, 4), 2, 1, "100001", "0101", 3, 60000, 2),
                             line(QDate(2026, 3, 4), 2, 2, "100001", "0101", 1, 60000),
                             line(QDate(2026, 2, 10), 1, 2, "100001", "0101", 1, 58000, 2),
                             line(QDate(2026, 4, 1), 3, 1, "100001", "0101", 1, 58000, 2)});
    // As first issued: March 1 line 2, March 2 line 1 and February 1 line 2, at other prices; nothing for
    // March 1 line 1, and nothing but a header is missing for April.
    const Table asIssued = tableOf(lineFields, {line(QDate(2026, 3, 3), 1, 2, "200001", "0101", 2, 56000),
                                                line(QDate(2026, 3, 4), 2, 1, "100001", "0101", 3, 61000),
                                                line(QDate(2026, 2, 10), 1, 2, "100001", "0101", 1, 59000),
                                                line(QDate(2026, 4, 1), 3, 1, "100001", "0101", 1, 59000)});

    const Table report = correctionPairs(headers, corrected, asIssued);
    EXPECT_THAT(lines(report.select({"번호", "순번", "차례", "거래코드", "단가", "금액", "순번1", "차례1",
                                     "단가1", "금액1", "시작일", "종료일"})),
                ElementsAre("1|1|2|100001|58000|58000|1|2|59000|59000|2026.02.01|2026.02.14",
                            "1|1|2|200001|55000|110000|1|2|56000|112000|2026.03.01|2026.03.14",
                            "2|2|1|100001|60000|180000|2|1|61000|183000||"));
    EXPECT_EQ(report.fields().size(), 27U);
    EXPECT_TRUE(correctionPairs(headers, corrected.where(col("sujun") != 2), asIssued).isEmpty());
}

// The March statements of furnishStatements(), a third of a customer whose name sorts first, and lines of
// March besides: one more on statement 2, one on no statement yet, of another specification.
class StatementLists : public OfficeOnEngine
{
protected:
    StatementLists()
    {
        furnishStatements(office);
        // Its serial is the highest and its name the first, so ordering by name and ordering by
        // serial give different lists. It has a header but no lines, so it counts in the status
        // list and not in the sums of lines.
        office.store(headerTable, {{{"d31_wdate", march},
                                    {"d52_si", 3},
                                    {"d11_code", "200002"},
                                    {"d11_cname", "가람건설"},
                                    {"qty1", 5},
                                    {"amt1", 250000},
                                    {"vat1", 25000}}});
        // The headers are not raised for these two lines. Statement 2 keeps 3 in its header while
        // its lines add up to 4. The status list therefore totals 12 + 3 + 5 = 20, the customer
        // list 12 + 4 = 16, and the specification list, which also takes the line without a
        // serial, 17.
        office.store(lineTable, {line(QDate(2026, 3, 4), 2, 2, "100001", "0101", 1, 60000),
                                 line(QDate(2026, 3, 4), 0, 0, "100001", "1001", 1, 10000)});
    }

    QString printed(const PrintJob &job) { return QString::fromStdString(printedText(job, pdf)); }

    // The initialiser needs the office, which the base class has already built. All prints of a
    // test go through this one path, so take the text of one before asking for the next.
    const QString pdf = office.directory() + "/list.pdf";
};
ON_BOTH_ENGINES(StatementLists);

TEST_P(StatementLists, NumberTheMonthsStatementsBeforeTheCustomerRangeNarrowsThem)
{
    const Table headers = statementsOfMonth(ws, march);
    const CustomerRange publicBodies("2000", "2999");
    // By name the order is 가람건설, 경산교육지원청, 한빛건설(주). The range drops only the third, so no gap shows
    // in the numbers here.
    EXPECT_THAT(lines(statusList(headers, StatusOrder::ByName, publicBodies)
                          .select({"sno", "d52_si", "d11_cname", "AMT1"})),
                ElementsAre("1|3|가람건설|250000", "2|1|경산교육지원청|600000"));
    // By serial the customer left out stands in the middle. The gap between 1 and 3 proves that
    // the numbers were given to the whole month first.
    EXPECT_THAT(lines(statusList(headers, StatusOrder::BySerial, publicBodies).select({"sno", "d52_si"})),
                ElementsAre("1|1", "3|3"));
    EXPECT_THAT(lines(statusList(headers, StatusOrder::BySerial, {"0000", "Z999"}).select({"sno", "d52_si"})),
                ElementsAre("1|1", "2|2", "3|3"));
}

TEST_P(StatementLists, SumTheMonthsLinesByCustomerOnStatementsAndBySpecificationWhateverTheirSerial)
{
    const Table month = linesOfMonth(ws, march);
    // 100001 on March 4: 3 and 1 at 60,000 on statement 2; the line of no statement is left out.
    EXPECT_THAT(
        lines(linesByCustomer(month, {"0000", "Z999"})
                  .select({"d11_code", "D31_DATE", "d14_name", "수량", "금액", "부가세", "합계금액"})),
        ElementsAre("100001|2026.03.04|25-21-150|4|240000|24000|264000",
                    "200001|2026.03.03|25-21-150|10|500000|50000|550000",
                    "200001|2026.03.05|25-21-150|2|100000|10000|110000"));
    // One row per specification, day and customer, so March 4 again adds 3 and 1 to 4. The line
    // without a serial makes the 1001 row, which the narrower range below drops, leaving three of
    // four.
    EXPECT_THAT(lines(linesBySpecification(month, {"0000", "9999"})
                          .select({"D14_CODE", "D31_DATE", "d11_code", "수량", "금액"})),
                ElementsAre("0101|2026.03.03|200001|10|500000", "0101|2026.03.04|100001|4|240000",
                            "0101|2026.03.05|200001|2|100000", "1001|2026.03.04|100001|1|10000"));
    EXPECT_EQ(linesBySpecification(month, {"0100", "0199"}).rowCount(), 3);
}

TEST_P(StatementLists, PrintFromTheScreenWithTheirApprovalBoxesRowsAndTotals)
{
    명세서 screen(ws, nullptr);
    open(screen);

    click(screen, "인쇄");
    ASSERT_EQ(office.printing.previewed.size(), 1U);
    EXPECT_EQ(ws.finame, "명_현황");
    PrintJob job = office.printing.previewed.back();
    EXPECT_EQ(job.variables["결재칸수"].integer(), 3);
    EXPECT_EQ(job.variables["결재33"].text(), "담  당");
    // 12 + 3 + 5 = 20; 600,000 + 180,000 + 250,000 = 1,030,000; 60,000 + 18,000 + 25,000 = 103,000
    QString text = printed(job);
    // The first print goes by name over all customers, so serial 3 comes first and serial 2 last.
    for (const char *part : {"1 2026.03.15 3 200002 가람건설", "2 2026.03.15 1 200001 경산교육지원청",
                             "3 2026.03.15 2 100001 한빛건설(주)", "20.00 1,030,000 103,000"})
        EXPECT_THAT(text.toStdString(), HasSubstr(part));

    fill(screen, "Text15", "2000");
    fill(screen, "Text16", "2999");
    click(screen, "현 황 인 쇄");
    text = printed(office.printing.previewed.back());
    // This print goes by serial and keeps the number 3 from the whole month. Its totals cover only
    // the rows shown: 12 + 5 = 17, 600,000 + 250,000 = 850,000 and 60,000 + 25,000 = 85,000.
    EXPECT_THAT(text.toStdString(), HasSubstr("3 2026.03.15 3 200002"));
    EXPECT_THAT(text.toStdString(), HasSubstr("17.00 850,000 85,000"));
    EXPECT_THAT(text.toStdString(), testing::Not(HasSubstr("한빛건설")));

    // The boxes keep what was typed, so the range must be opened again, or 100001 with its 4.00
    // would be missing from the customer list.
    fill(screen, "Text15", "0000");
    fill(screen, "Text16", "Z999");
    click(screen, "거래처별인쇄");
    EXPECT_EQ(ws.finame, "명_거래");
    text = printed(office.printing.previewed.back());
    // Customer totals, then 16, 840,000 + 84,000 = 924,000 in all.
    for (const char *part :
         {"4.00 240,000 24,000 264,000", "12.00 600,000 60,000 660,000", "16.00 840,000 84,000 924,000"})
        EXPECT_THAT(text.toStdString(), HasSubstr(part));

    click(screen, "규격별 인쇄");
    EXPECT_EQ(ws.finame, "명_규격");
    text = printed(office.printing.previewed.back());
    // The 1001 group is the single line without a serial: 10,000 + 1,000 = 11,000. It lifts the
    // customer list's 840,000 and 84,000 to 850,000 and 85,000. That these equal the status list's
    // totals above is chance.
    EXPECT_THAT(text.toStdString(), HasSubstr("1.00 10,000 1,000 11,000"));
    EXPECT_THAT(text.toStdString(), HasSubstr("17.00 850,000 85,000 935,000"));
    // The layout box edits the layout of the report last printed.
    find<QCheckBox>(screen, "인쇄위치조정").click();
    ASSERT_EQ(office.printing.edited.size(), 1U);
    EXPECT_THAT(office.printing.edited[0].layoutFile.toStdString(), HasSubstr("명_규격.layout"));

    // Unticked, the prints go straight to the printer.
    find<QCheckBox>(screen, "미리보기").click();
    EXPECT_EQ(ws.미리보기, 0);
    click(screen, "인쇄");
    EXPECT_EQ(office.printing.printed.size(), 1U);
    // The four previews are those of the four prints before the box was unticked; the fifth print
    // adds none.
    EXPECT_EQ(office.printing.previewed.size(), 4U);
}

TEST_P(StatementLists, TheCorrectionReportPrintsThePeriodsPairsOrSaysThereAreNone)
{
    // A correction needs both halves: the first issue stored here and the sujun mark set on the
    // current line below. With either one missing there would be no pair to print.
    office.store("pdrt562", {line(QDate(2026, 3, 5), 1, 2, "200001", "0101", 2, 56000)});
    updateRows(ws, lineTable, {{"sujun", 2}}, "d52_si = 1 AND seri = 2");
    명세서 screen(ws, nullptr);
    open(screen);
    find<DateBox>(screen, "시작일자").setValue(QDate(2026, 2, 1));
    // Neither the sale nor the issue of the corrected line falls in February, so the clerk gets a
    // message and no preview.
    find<DateBox>(screen, "끝일자").setValue(QDate(2026, 2, 28));
    click(screen, "정정내역인쇄");
    EXPECT_THAT(office.messages.take(), ElementsAre("해당 데이터가 없읍니다!"));
    EXPECT_TRUE(office.printing.previewed.empty());

    find<DateBox>(screen, "끝일자").setValue(QDate(2026, 3, 31));
    click(screen, "정정내역인쇄");
    ASSERT_EQ(office.printing.previewed.size(), 1U);
    EXPECT_EQ(ws.finame, "정정내역");
    // The line as corrected, 2 at 55,000, beside its first issue at 56,000.
    const QString text = printed(office.printing.previewed[0]);
    // The dates printed are the statement's own period from its header, not the period typed on
    // the screen.
    EXPECT_THAT(text.toStdString(), HasSubstr("1 1 2 2026.03.01 2026.03.14 200001"));
    // The stored line has its VAT split out of the price, 2 × 55,000 = 100,000 + 10,000, while
    // line() adds it on top for the first issue: 112,000 and 11,200.
    EXPECT_THAT(text.toStdString(),
                HasSubstr("2.00 55,000 100,000 10,000 25-21-150 2.00 56,000 112,000 11,200"));
}

} // namespace
} // namespace jaje
