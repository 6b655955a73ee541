/*
 * Checks the monthly sales summary, first as plain arithmetic on tables in memory, then by working
 * the statement screen as a clerk would. A run on the screen reads the stored sales and statement
 * headers, sends one job to the preview and leaves dBase files: copies of the month's rows and a
 * carry file with the closing balance. The next month's run starts from that carry file, so the
 * order in which months are run matters to the figures. The files are read back by a Python
 * program, independently of the code that wrote them.
 */
#include "../masters/printed_text.h"
#include "platform/files/files.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "sales/sales_summary.h"
#include "sales/statement_screen.h"
#include "statement_books.h"
#include "support/clerk.h"
#include "support/outside.h"

#include <QFile>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;
using testing::HasSubstr;

// The tax is a tenth of the amount in whole numbers, so 180000 gives 18000 and 9 would give 0. The
// quantity must be a text that parses, since its value is taken without a check. A non-zero
// advance marks a shipment whose statement went out beforehand.
Record sale(QDate day, const char *kind, const char *quantity, int amount, int advance = 0)
{
    return {{"d31_date", day},
            {"d31_gubun", kind},
            {"D31_QTY", Decimal::parse(QString(quantity)).value()},
            {"d31_amt", amount},
            {"d31_vat", amount / 10},
            {"balhaeng", advance},
            {"d11_code", "100001"}};
}

Record header(QDate issued, int serial, const char *kind, const char *quantity, int amount)
{
    return {{"d31_wdate", issued}, {"d52_si", serial},
            {"d_gubun", kind},     {"QTY1", Decimal::parse(QString(quantity)).value()},
            {"amt1", amount},      {"vat1", amount / 10},
            {"d11_code", "100001"}};
}

// The rows of a dBase file as another program reads them, one a line, their values joined by "|".
QStringList dbaseRows(const QString &path, const QString &columns)
{
    // With -c the script itself takes argv[0], so the path is argv[1] and the columns are argv[2].
    // Because lowernames turns the field names to lower case, columns have to be asked for in
    // lower case, whatever the file holds. Dates print as 2025-12-03, and a number stored with
    // decimals prints as 2.0.
    const char *script = "import dbfread, sys\n"
                         "for r in dbfread.DBF(sys.argv[1], encoding='cp949', lowernames=True):\n"
                         "    print('|'.join(str(r[c]) for c in sys.argv[2].split(',')))";
    // Dropping empty parts removes the piece after the last line break, so a file without rows
    // gives an empty list.
    return outputOf("/usr/bin/python3", {"-c", script, path, columns}).split(u'\n', Qt::SkipEmptyParts);
}

TEST(SalesSummary, AddsShipmentsTakesOffStatementsByKindAndAddsTheBalanceCarriedIn)
{
    const std::vector<Field> saleFields{{"d31_date", Kind::Date},
                                        {"d31_gubun"},
                                        {"D31_QTY", Kind::Number},
                                        {"d31_amt", Kind::Number},
                                        {"d31_vat", Kind::Number},
                                        {"balhaeng", Kind::Number},
                                        {"d11_code"}};
    const QDate day(2026, 3, 2);
    // Kind "5" counts as 상품출하, while "" and "1" count as 제품출하: 3 + 1 = 4. The row with an advance
    // is counted twice over, once in those 4 and again as the 3 of 선발행.
    const Table sales = tableOf(
        saleFields, {sale(day, "5", "2", 100000), sale(day, "", "3", 180000, 2), sale(day, "1", "1", 60000)});
    const std::vector<Field> headerFields{
        {"d31_wdate", Kind::Date}, {"d52_si", Kind::Number}, {"d_gubun"}, {"QTY1", Kind::Number},
        {"amt1", Kind::Number},    {"vat1", Kind::Number},   {"d11_code"}};
    // The kinds mean something else here than in the sales: "4" is 상품발행, "5" is a statement issued
    // in advance and goes to 당월선, and "1" and "" are 제품발행, 1 + 0.5 = 1.5.
    const Table headers =
        tableOf(headerFields, {header(day, 1, "4", "2", 100000), header(day, 2, "1", "1", 60000),
                               header(day, 3, "5", "3", 180000), header(day, 4, "", "0.5", 30000)});
    // Of the earlier headers just kind "5" is taken, as 전월선; the row of kind "1" with its 9s must
    // leave no trace.
    const Table earlier =
        tableOf(headerFields, {header(day, 1, "5", "1", 50000), header(day, 2, "1", "9", 9)});

    const SalesSummary summary = summarise(sales, headers, earlier, {10, 1000000, 100000});
    EXPECT_EQ(summary.상품출하, (SummaryFigures{2, 100000, 10000}));
    EXPECT_EQ(summary.제품출하, (SummaryFigures{4, 240000, 24000}));
    EXPECT_EQ(summary.선발행, (SummaryFigures{3, 180000, 18000}));
    EXPECT_EQ(summary.상품발행, (SummaryFigures{2, 100000, 10000}));
    EXPECT_EQ(summary.제품발행, (SummaryFigures{1.5_d, 90000, 9000}));
    EXPECT_EQ(summary.당월선, (SummaryFigures{3, 180000, 18000}));
    // Reported for information beside the balance: this 1 does not enter the closing figures
    // worked out below.
    EXPECT_EQ(summary.전월선, (SummaryFigures{1, 50000, 5000}));
    // 2 + 4 − 2 − 1.5 − 3 + 3 + 10; 100,000 + 240,000 − 100,000 − 90,000 − 180,000 + 180,000 + 1,000,000
    EXPECT_EQ(summary.closing, (SummaryFigures{12.5_d, 1150000, 115000}));
}

// December: shipments of 5 (300,000), 1 of merchandise (50,000) and 2 whose statement went out in advance
// (120,000), a waste sale of another corporation; statements of 5 (300,000, ordinary), 1 (50,000,
// merchandise) and 2 (120,000, in advance); November's statement of 4 (200,000) issued in advance.
// January: shipments of 3 (180,000) and 1 (60,000); a statement of 3 (180,000).
class MonthlySummary : public OfficeOnEngine
{
protected:
    MonthlySummary()
    {
        office.store(salesTable,
                     {sale(QDate(2025, 12, 3), "", "5", 300000), sale(QDate(2025, 12, 10), "5", "1", 50000),
                      sale(QDate(2025, 12, 20), "", "2", 120000, 2), sale(QDate(2026, 1, 5), "", "3", 180000),
                      sale(QDate(2026, 1, 20), "", "1", 60000)});
        // The quantity of 100 stands far above the others, so counting this row by mistake would
        // turn December's 제품출하 of 7 into 107.
        office.store(
            salesTable,
            {sale(QDate(2025, 12, 5), "", "100", 1).with({{"법인코드", "001"}, {"d11_code", "900001"}})});
        office.store(headerTable, {header(QDate(2025, 11, 30), 1, "5", "4", 200000),
                                   header(QDate(2025, 12, 31), 1, "1", "5", 300000),
                                   header(QDate(2025, 12, 31), 2, "4", "1", 50000),
                                   header(QDate(2025, 12, 15), 3, "5", "2", 120000),
                                   header(QDate(2026, 1, 31), 1, "1", "3", 180000)});
        open(screen);
    }

    // Runs the summary for the month, over the whole of it.
    PrintJob runFor(QDate month)
    {
        // The work date box loses the focus before the period is filled in, so nothing done on
        // leaving it can replace the dates set here.
        auto &workDate = find<DateBox>(screen, "text8");
        workDate.setValue(month);
        workDate.setFocus();
        find<DateBox>(screen, "시작일자").setFocus();
        find<DateBox>(screen, "시작일자").setValue(monthOf(month).first);
        find<DateBox>(screen, "끝일자").setValue(monthOf(month).last);
        // Counting from the jobs already previewed lets one test call this several times and still
        // require exactly one new job per click.
        const size_t before = office.printing.previewed.size();
        click(screen, "매출집계표확인");
        EXPECT_EQ(office.printing.previewed.size(), before + 1);
        return office.printing.previewed.back();
    }

    // The month is written as yyyyMM, such as "202512"; with no day in the format, the date
    // becomes the first of the month.
    QStringList carried(const char *month)
    {
        return dbaseRows(ws.path(carryFileOf(QDate::fromString(month, "yyyyMM"))), "qty1,amt1,vat1");
    }

    // Joins quantity, amount and tax of one group, so "선발행" reads 선발행_qty, 선발행_amt and 선발행_vat.
    static QString figuresOf(const PrintJob &job, const QString &name)
    {
        QStringList figures;
        for (const char *ending : {"_qty", "_amt", "_vat"})
            figures << job.variables[name + ending].text();
        return figures.join(u'|');
    }

    명세서 screen{ws, nullptr};
};
ON_BOTH_ENGINES(MonthlySummary);

TEST_P(MonthlySummary, CarriesTheBalanceFromDecemberIntoJanuaryAndRunsAgainToTheSameFigures)
{
    const PrintJob december = runFor(QDate(2025, 12, 31));
    EXPECT_THAT(office.messages.take(), testing::IsEmpty());
    EXPECT_EQ(ws.finame, "매출집계");
    EXPECT_EQ(december.variables["yy"].text(), "2025");
    EXPECT_EQ(december.variables["mm"].text(), "12");
    EXPECT_EQ(december.variables["gigan"].text(), "202512");
    EXPECT_EQ(figuresOf(december, "j"), "0|0|0");
    EXPECT_EQ(figuresOf(december, "상품출하"), "1|50000|5000");
    // The ordinary 5 and the 2 issued in advance: 300,000 + 120,000 = 420,000.
    EXPECT_EQ(figuresOf(december, "제품출하"), "7|420000|42000");
    EXPECT_EQ(figuresOf(december, "선발행"), "2|120000|12000");
    EXPECT_EQ(figuresOf(december, "상품발행"), "1|50000|5000");
    EXPECT_EQ(figuresOf(december, "제품발행"), "5|300000|30000");
    EXPECT_EQ(figuresOf(december, "당월선"), "2|120000|12000");
    // November's statement of kind "5", found by the December run in the month before.
    EXPECT_EQ(figuresOf(december, "전월선"), "4|200000|20000");
    // 1 + 7 − 1 − 5 − 2 + 2; 50,000 + 420,000 − 50,000 − 300,000 − 120,000 + 120,000
    EXPECT_EQ(figuresOf(december, "t"), "2|120000|12000");
    EXPECT_EQ(december.variables["결재칸수"].integer(), 3);
    EXPECT_THAT(carried("202512"), ElementsAre("2.0|120000|12000"));
    // November was never summarised: its file is made empty, and nothing was carried in.
    EXPECT_TRUE(carried("202511").isEmpty());
    // Tells a file without rows from a missing one, which the empty list above could not be relied
    // on to do.
    EXPECT_TRUE(QFile::exists(ws.path(carryFileOf(QDate(2025, 11, 1)))));
    EXPECT_THAT(dbaseRows(ws.path(headersCopyOf(QDate(2025, 11, 1))), "d52_si,d_gubun,amt1"),
                ElementsAre("1|5|200000"));

    const PrintJob january = runFor(QDate(2026, 1, 31));
    EXPECT_EQ(january.variables["yy"].text(), "2026");
    // December's closing balance, read back as January's opening one.
    EXPECT_EQ(figuresOf(january, "j"), "2|120000|12000");
    // December's statement of 2 in advance is now the earlier month's; it is shown but not added
    // to the balance a second time.
    EXPECT_EQ(figuresOf(january, "전월선"), "2|120000|12000");
    // 3 + 1 − 3 + 2; 180,000 + 60,000 − 180,000 + 120,000
    EXPECT_EQ(figuresOf(january, "t"), "3|180000|18000");
    EXPECT_THAT(carried("202601"), ElementsAre("3.0|180000|18000"));
    // December's copies, without the other corporation's sale.
    EXPECT_THAT(dbaseRows(ws.path(salesCopyOf(QDate(2025, 12, 1))), "d31_date,d31_amt"),
                ElementsAre("2025-12-03|300000", "2025-12-10|50000", "2025-12-20|120000"));
    EXPECT_EQ(dbaseRows(ws.path(headersCopyOf(QDate(2025, 12, 1))), "d52_si").size(), 3);

    // A second run starts again from December's closing, not from January's own, and replaces
    // January's row in the carry file. Adding a row instead would make the list below two long.
    const PrintJob again = runFor(QDate(2026, 1, 31));
    EXPECT_EQ(figuresOf(again, "t"), "3|180000|18000");
    EXPECT_THAT(carried("202601"), ElementsAre("3.0|180000|18000"));
    EXPECT_THAT(carried("202512"), ElementsAre("2.0|120000|12000"));
    // The working path must be gone once a run has ended.
    EXPECT_FALSE(QFile::exists(ws.path("DAT/매출집계_작업")));

    // Looks at the page as it comes out in print: 4.00 is the 3 and 1 shipped in January, 180,000
    // + 60,000 = 240,000.
    const std::string page = printedText(january, office.directory() + "/매출집계.pdf");
    for (const char *part :
         {"2026년 1월분", "2.00 120,000 12,000", "3.00 180,000 18,000", "4.00 240,000 24,000"})
        EXPECT_THAT(page, HasSubstr(part));
}

TEST_P(MonthlySummary, SumsThePeriodOfItsBoxesAndMakesACarryFileWithoutItsTemplate)
{
    // Without this template the run has to make the carry file by itself; the figures read back
    // further down show that it did.
    removeFile(ws.path("DAT/PDRT550.dbf"));
    // A January statement with figures of zero, so it changes no total. What matters is its own
    // period, December, which differs from the one in the boxes.
    office.store(headerTable, {header(QDate(2026, 1, 31), 2, "1", "0", 0)
                                   .with({{"s_date", QDate(2025, 12, 1)}, {"e_date", QDate(2025, 12, 31)}})});
    auto &workDate = find<DateBox>(screen, "text8");
    workDate.setValue(QDate(2026, 1, 31));
    workDate.setFocus();
    find<DateBox>(screen, "시작일자").setValue(QDate(2026, 1, 1));
    find<DateBox>(screen, "끝일자").setValue(QDate(2026, 1, 31));
    // The statement chosen in the list covers December; the summary still takes the boxes' January.
    auto &list = find<Grid>(screen, "Grid1");
    list.setFocus();
    settle();
    press(Qt::Key_Down);
    // Makes sure the statement covering December really is the chosen one; with the first still
    // chosen, the check of the period would prove nothing.
    ASSERT_EQ(textOf(screen, "Text12"), "  2");
    click(screen, "매출집계표확인");
    ASSERT_EQ(office.printing.previewed.size(), 1U);
    const PrintJob january = office.printing.previewed.back();
    EXPECT_EQ(january.variables["gigan"].text(), "202601");
    // 3 + 1 − 3; 180,000 + 60,000 − 180,000, and nothing carried in from December, which was never run.
    EXPECT_EQ(figuresOf(january, "t"), "1|60000|6000");
    EXPECT_THAT(carried("202601"), ElementsAre("1.0|60000|6000"));
    // Running January does not work out December on the way, so the balance of the skipped month
    // stays empty.
    EXPECT_TRUE(carried("202512").isEmpty());

    // When the period holds no statement, the page is printed all the same.
    const PrintJob february = runFor(QDate(2026, 2, 28));
    EXPECT_EQ(february.rows.rowCount(), 1);
    // February has no sales or statements, so what January left, 1 and 60,000, passes through
    // unchanged from opening to closing.
    EXPECT_EQ(figuresOf(february, "j"), "1|60000|6000");
    EXPECT_EQ(figuresOf(february, "t"), "1|60000|6000");
}

// The commands of the list act on the work month: after a summary of another period it lists that month
// again.
TEST_P(MonthlySummary, TheListShowsTheWorkMonthAgainAfterASummaryOfAnotherPeriod)
{
    auto &workDate = find<DateBox>(screen, "text8");
    workDate.setValue(QDate(2026, 1, 31));
    workDate.setFocus();
    // From here the period is December while the work date stays in January, so the two can be
    // told apart after the click.
    find<DateBox>(screen, "시작일자").setFocus();
    find<DateBox>(screen, "시작일자").setValue(QDate(2025, 12, 1));
    find<DateBox>(screen, "끝일자").setValue(QDate(2025, 12, 31));
    click(screen, "매출집계표확인");
    ASSERT_EQ(office.printing.previewed.size(), 1U);
    // The summary follows the period in the boxes, not the work month.
    EXPECT_EQ(office.printing.previewed[0].variables["gigan"].text(), "202512");
    const Grid &list = find<Grid>(screen, "Grid1");
    ASSERT_EQ(list.rows().rowCount(), 1) << "January's one statement, not December's three";
    EXPECT_EQ(list.rows()[0]["d31_wdate"].date(), QDate(2026, 1, 31));
    // Filling the list again must also leave its columns as they were.
    EXPECT_EQ(list.model()->columnCount(), 18);
}

} // namespace
} // namespace jaje
