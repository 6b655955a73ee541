/*
 * Checks the shipment summary from the slips to the printed page. Slips lie in the local table 송장;
 * the start button copies those between the two dates into the local table song, and the view
 * buttons sum up song into a grid, a title and a total, which the print button puts on the layout
 * of the view shown. Copying therefore has to come before a view, and choosing a view before
 * printing. The last test leaves the screen out and checks the text form of the chart data.
 */
#include "analysis/shipment_charts.h"
#include "analysis/shipment_summary_screen.h"
#include "platform/print/document.h"
#include "platform/print/pdf.h"
#include "support/clerk.h"
#include "support/office.h"
#include "support/outside.h"
#include "workstation/local_tables.h"

#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>

namespace jaje {
namespace {

using namespace clerk;

// Builds one slip. The first character of the code after any blanks decides the sector and the
// names, while SCODE keeps the blanks: "  2001" is public. The mix goes into both BCODE and BHAP,
// which is why views show it twice. volume must be the text of a number, since the parse result is
// dereferenced at once. State 0 is a normal load, 5 a returned and 1 a deleted one.
Record slip(QDate date, const QString &customer, const QString &mix, const char *volume,
            const QString &vehicle, const QString &number, const QString &time, int state)
{
    const bool isPublic = customer.trimmed().startsWith('2');
    return {{"DATE", date},
            {"SCODE", customer},
            {"SAHO", isPublic ? "시청" : "한빛건설"},
            {"HCODE", "0001"},
            {"HYUN", isPublic ? "도로공사" : "한빛아파트"},
            {"BCODE", mix},
            {"BHAP", mix},
            {"HONHWA", "AE"},
            {"LUBE", *Decimal::parse(QString(volume))},
            {"CNO", vehicle},
            {"NAME", vehicle == "1234" ? "김기사" : "이기사"},
            {"CONO", number},
            {"TIME", time},
            {"CHEK", state}};
}

// A small day, the day before the office's today: a private customer's two loads on truck 1234, the second
// returned, and a public customer (two blanks before its code) with two on 5678, the second deleted. A load
// of the day before stays out of the summary.
class ShipmentDay : public testing::Test
{
protected:
    ShipmentDay()
    {
        const QDate day(2026, 3, 15);
        // The fifth slip, a day earlier, shows whether the date limits work: 15 March alone copies
        // 4 rows, both days 5.
        localTable(ws, local::송장).change([&](DbaseTable &slips) {
            slips.append(slip(day, "100001", "25-24-150", "6.00", "1234", "0001", "07:30", 0));
            slips.append(slip(day, "100001", "25-24-150", "6.00", "1234", "0002", "08:10", 5));
            slips.append(slip(day, "  2001", "25-21-120", "5.50", "5678", "0003", "07:50", 0));
            slips.append(slip(day, "  2001", "25-21-120", "4.50", "5678", "0004", "09:05", 1));
            slips.append(slip(day.addDays(-1), "100001", "25-24-150", "7.00", "1234", "0005", "10:00", 0));
        });
    }

    QStringList gridRows() { return shownRows(find<QTableView>(screen, "Grid1")); }

    Office office;
    Workstation &ws = office.ws;
    // Declared after office and ws, as it is built on the workstation and has to be destroyed
    // before it.
    Form1 screen{ws, nullptr};
};

TEST_F(ShipmentDay, SummarisesTheDayInEachViewWithItsTotal)
{
    open(screen);
    click(screen, "일 집계시작");
    EXPECT_EQ(find<QLabel>(screen, "Label5").text(), " 출하 집계 완료...");
    EXPECT_EQ(localTable(ws, local::song).read().rowCount(), 4);

    struct Case {
        QString button;
        QString title;
        QStringList rows;
        QString total;
    };
    // Truck 1234 carries 6.00 + 6.00 = 12.00 in two loads, 6.00 of it returned; truck 5678 carries
    // 5.50 + 4.50 = 10.00, 4.50 of it deleted. "  2001" stands before "100001" because a blank
    // sorts before a digit.
    const std::vector<Case> cases{
        // Every load counts on its truck, returned and deleted ones too.
        {"차 량 별",
         "차 량 별 출하일보",
         {"1234|김기사|12.00|6.00|0.00|12.00|2", "5678|이기사|10.00|0.00|4.50|10.00|2"},
         "22.00"},
        // The hours count every load, the total the normal ones: 6.00 + 5.50.
        {"시간별출하", "시간대 별 출하일보", {"07|11.50", "08|6.00", "09|4.50"}, "11.50"},
        {"인수증별",
         "인수증 매수별 출하일보",
         {"  2001|시청|0001|도로공사|25-21-120|25-21-120|10.00|2",
          "100001|한빛건설|0001|한빛아파트|25-24-150|25-24-150|12.00|2"},
         "22.00"},
        // The rows leave the deleted and returned loads out, the total not.
        {"거래처별",
         "거래처별 출하일보",
         {"  2001|시청|0001|도로공사|25-21-120|25-21-120|5.50",
          "100001|한빛건설|0001|한빛아파트|25-24-150|25-24-150|6.00"},
         "22.00"},
        {"규 격 별", "규 격 별 출하일보", {"25-21-120|25-21-120|5.50", "25-24-150|25-24-150|6.00"}, "22.00"},
        {"거래처상세",
         "거래처 상세별 출하일보",
         {"  2001|시청|0001|도로공사|25-21-120|25-21-120|0003|5678|이기사|07:50|5.50",
          "  2001|시청|0001|도로공사|25-21-120|25-21-120|0004|5678|이기사|09:05|4.50",
          "100001|한빛건설|0001|한빛아파트|25-24-150|25-24-150|0001|1234|김기사|07:30|6.00",
          "100001|한빛건설|0001|한빛아파트|25-24-150|25-24-150|0002|1234|김기사|08:10|6.00"},
         "11.50"},
        // Blanks before 2001 make it a public-sector customer.
        {"월 별 출하", "월 별 출하현황", {" 3|12.00|10.00|22.00"}, "22.00"},
    };
    // The views follow one another on the same screen without copying again, so a title, row or
    // total left over from the previous view would be noticed.
    for (const Case &view : cases) {
        click(screen, view.button);
        EXPECT_EQ(find<QLabel>(screen, "Label3").text(), view.title);
        EXPECT_EQ(gridRows(), view.rows) << view.button.toStdString();
        EXPECT_EQ(textOf(screen, "Text3"), view.total) << view.button.toStdString();
    }
}

TEST_F(ShipmentDay, PrintsTheViewShownWithItsChartUnderItsReportName)
{
    open(screen);
    click(screen, "일 집계시작");
    click(screen, "차 량 별");
    click(screen, "인쇄");
    ASSERT_EQ(office.printing.previewed.size(), 1U);
    // Used only until the next print below, which adds to the list this reference points into.
    const PrintJob &job = office.printing.previewed.back();
    EXPECT_TRUE(job.layoutFile.endsWith("PRINT/CAR_SONG.layout"));
    EXPECT_EQ(ws.finame, "CAR_SONG");
    EXPECT_EQ(job.variables["ga_total"].number(), 10);

    // The shipped layout places the chart, which paints into its frame.
    const printout::Document document(job);
    int pictures = 0;
    for (int page = 1; page <= document.pageCount(); ++page) {
        for (const printout::Mark &mark : document.page(page))
            pictures += mark.picture ? 1 : 0;
    }
    EXPECT_EQ(pictures, 1);

    // Another view must replace the layout and also drop the vehicle chart from the new job.
    click(screen, "거래처별");
    click(screen, "인쇄");
    EXPECT_TRUE(office.printing.previewed.back().layoutFile.endsWith("PRINT/HYUN_SONG.layout"));
    EXPECT_TRUE(office.printing.previewed.back().pictures.isEmpty()) << "a view without a chart";
}

TEST_F(ShipmentDay, EachViewPrintsItsRowsAndTotal)
{
    open(screen);
    click(screen, "일 집계시작");
    // With the blanks removed, neighbouring columns run together: "1234김기사12.006.0012.002" is
    // truck, driver, 12.00, 6.00, a zero left unprinted, 12.00 and 2 loads. Paper and screen may
    // differ in their totals: the customer view prints 11.50, the sum of its rows, where the
    // screen shows 22.00.
    const std::vector<std::pair<QString, QStringList>> views{
        {"차 량 별",
         {"차량별출하일보", "1234김기사12.006.0012.002", "합계22.006.004.5022.004", "총합계:22.00m3"}},
        {"시간별출하", {"07", "11.50", "합계22.00", "총합계(삭제·회차제외):11.50m3"}},
        {"인수증별", {"100001한빛건설0001한빛아파트25-24-15025-24-15012.002", "합계22.004"}},
        {"거래처별", {"2001시청0001도로공사25-21-12025-21-1205.50", "합계11.50"}},
        {"규 격 별", {"25-21-12025-21-120AE5.50", "합계11.50"}},
        {"거래처상세", {"00045678이기사09:054.50", "합계22.00", "총합계(삭제·회차제외):11.50m3"}},
        {"월 별 출하", {"312.0010.0022.00"}},
    };
    for (const auto &[view, texts] : views) {
        click(screen, view);
        click(screen, "인쇄");
        const PrintJob &job = office.printing.previewed.back();
        const QString pdf =
            QString::fromStdString(testing::TempDir()) + QFileInfo(job.layoutFile).baseName() + ".pdf";
        writePdf(job, pdf);
        const QString printed =
            outputOf("pdftotext", {"-layout", pdf, "-"}).remove(QRegularExpression("\\s"));
        for (const QString &text : texts)
            EXPECT_TRUE(printed.contains(text)) << view.toStdString() << ": " << text.toStdString();
    }
}

TEST_F(ShipmentDay, NoStillTakesTheDatesButCopiesNothing)
{
    open(screen);
    // Answers the question of the start button. The other tests queue no answer, and the copying
    // goes ahead there.
    office.messages.answers = {Answer::No};
    click(screen, "일 집계시작");
    EXPECT_TRUE(localTable(ws, local::song).read().isEmpty());
    click(screen, "차 량 별");
    // An empty song shows differently by view: here as a text in Label5, in the month view as an
    // empty grid.
    EXPECT_EQ(find<QLabel>(screen, "Label5").text(), "DATA가 없읍니다!. 일 집계를 하셨나요?");
    click(screen, "월 별 출하");
    EXPECT_TRUE(gridRows().isEmpty()) << "the month view shows an empty table";
}

TEST_F(ShipmentDay, F1ListsTheShipmentDaysOnTheLastOne)
{
    open(screen);
    fill(screen, "Text1", "20260301");
    QStringList offered;
    // Set up before F1 is pressed, because the list opens during that key press. Return is pressed
    // without moving the cursor, so the date taken is the one the list opened on.
    inNextWindow([&](QWidget &list) {
        offered = shownRows(*list.findChild<QTableView *>());
        press(Qt::Key_Return);
    });
    press(Qt::Key_F1);
    // Five slips on two days: each day is offered once.
    EXPECT_EQ(offered, QStringList({"2026.03.14", "2026.03.15"}));
    EXPECT_EQ(textOf(screen, "Text1"), "2026.03.15");
    EXPECT_EQ(textOf(screen, "Text2"), "2026.03.15");
    // ASSERT, because focusWidget can be null and the next line uses it.
    ASSERT_TRUE(screen.focusWidget());
    EXPECT_EQ(screen.focusWidget()->objectName(), "Text2");
}

TEST_F(ShipmentDay, LeavingTheStartDateCopiesItIntoTheEnd)
{
    open(screen);
    fill(screen, "Text1", "20260314");
    press(Qt::Key_Tab);
    EXPECT_EQ(textOf(screen, "Text2"), "2026.03.14");
    // The end has to be typed after the start has been left, since leaving it overwrites the end.
    fill(screen, "Text2", "20260315");
    press(Qt::Key_Tab);
    click(screen, "일 집계시작");
    EXPECT_EQ(localTable(ws, local::song).read().rowCount(), 5);
    // A period that ends before it starts copies nothing, and empties song.
    fill(screen, "Text1", "20260315");
    press(Qt::Key_Tab);
    fill(screen, "Text2", "20260314");
    press(Qt::Key_Tab);
    // Song still holds the five rows of the run before, so the start must empty the table even
    // when no slip qualifies.
    click(screen, "일 집계시작");
    EXPECT_TRUE(localTable(ws, local::song).read().isEmpty());
}

TEST(ShipmentCharts, WriteTheirDataAsTabbedLinesOfFixedWidths)
{
    const Table song = tableOf(
        {{"DATE", Kind::Date},
         {"SCODE"},
         {"LUBE", Kind::Number},
         {"CNO"},
         {"NAME"},
         {"CHEK", Kind::Number},
         {"TIME"}},
        {{{"DATE", QDate(2025, 3, 2)},
          {"SCODE", "2001"},
          {"LUBE", 12000},
          {"CNO", "12가 "},
          {"TIME", "07:10"}},
         {{"DATE", QDate(2026, 3, 9)}, {"SCODE", "1001"}, {"LUBE", 6}, {"CNO", "12가 "}, {"TIME", "07:40"}},
         {{"DATE", QDate(2026, 11, 9)}, {"SCODE", "1001"}, {"LUBE", 5}, {"CNO", "34나"}, {"TIME", "13:00"}}});
    // Dereferences the chart at once, so it may be called only for views that have one; the
    // customer view has none.
    const auto data = [&](ShipmentView view) {
        return chartData(*chartOf(view), shipmentSummary(song, view));
    };
    // Labels as they stand, trailing blank and all; a figure too wide for its place keeps its digits.
    EXPECT_EQ(data(ShipmentView::Vehicle), "\t12가 \t34나\r\n\t 2\t 1\r\n");
    // Hour 07 adds up both March loads, 12000 + 6. The 5.00 is padded to seven places, while
    // 12006.00 takes the eight it needs.
    EXPECT_EQ(data(ShipmentView::Hour), "\t07\t13\r\n\t12006.00\t   5.00\r\n");
    // March of both years in one row.
    EXPECT_EQ(data(ShipmentView::Month),
              "\t 3\t11\r\n\t   12006.00\t       5.00\r\n\t       6.00\t       5.00\r\n"
              "\t   12000.00\t       0.00\r\n");
    // An empty table still gives four line ends, one for the labels and three for the series:
    // total, private and public, as in March's 12006, 6 and 12000.
    EXPECT_EQ(chartData(*chartOf(ShipmentView::Month), {}), "\r\n\r\n\r\n\r\n");
    EXPECT_FALSE(chartOf(ShipmentView::Customer));

    // Reading back must keep the blank in " 3" and the order of the series: series[2][0] is
    // March's public volume.
    const ChartValues read = readChartData(data(ShipmentView::Month));
    EXPECT_EQ(read.labels, QStringList({" 3", "11"}));
    ASSERT_EQ(read.series.size(), 3U);
    EXPECT_EQ(read.series[2][0], 12000);
}

} // namespace
} // namespace jaje
