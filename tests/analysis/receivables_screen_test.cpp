/*
 * Drives the receivables screen as a clerk would, by button, tab and key, and compares what it
 * shows, prints and exports with figures from a small set of books. The fixture fills the books,
 * opens the screen and empties the message list, so a test sees just the messages it causes. A
 * print button sets ws.finame to its report, whose layout and approval boxes the buttons clicked
 * afterwards work on; the next inquiry sets the name back. The order of clicks within a test
 * therefore matters.
 */
#include "analysis/receivables_books.h"
#include "analysis/receivables_screen.h"
#include "frame/approval.h"
#include "platform/files/files.h"
#include "platform/print/pdf.h"
#include "platform/ui/grid.h"
#include "support/clerk.h"
#include "support/outside.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;
using testing::HasSubstr;

class ReceivablesInquiry : public OfficeOnEngine
{
protected:
    // The members below are built before this body runs, so the screen object already exists while
    // the books are filled. Furnishing has to come before open, since the tests expect figures
    // without asking for them.
    ReceivablesInquiry()
    {
        furnishReceivables(office);
        open(screen);
        office.messages.take();
    }

    // The printed text of the job's pages, with the blanks taken out.
    QString printedText(const PrintJob &job)
    {
        const QString pdf = office.directory() + "/out.pdf";
        writePdf(job, pdf);
        // Composing the Hangul makes it comparable with the literals. Without blanks an approval
        // box reading "과  장" is found as "과장".
        return outputOf("pdftotext", {"-layout", pdf, "-"})
            .normalized(QString::NormalizationForm_C)
            .remove(QRegularExpression(R"([\s\p{Cc}])"));
    }

    // Expects one new preview after exactly one question, so messages from earlier steps must have
    // been taken before. The reference points into the preview list, which the next print extends;
    // a test that prints several reports copies the jobs.
    const PrintJob &previewedAfter(const QString &caption)
    {
        const size_t before = office.printing.previewed.size();
        click(screen, caption);
        EXPECT_EQ(office.printing.previewed.size(), before + 1) << caption.toStdString();
        EXPECT_THAT(office.messages.take(), ElementsAre(" 인쇄하시겠습니까?"));
        return office.printing.previewed.back();
    }

    미수조회 screen{ws, nullptr};
    Grid &byCustomer = find<Grid>(screen, "Grid1");
    Grid &byMonth = find<Grid>(screen, "Grid2");
    Grid &summary = find<Grid>(screen, "Grid3");
};
ON_BOTH_ENGINES(ReceivablesInquiry);

TEST_P(ReceivablesInquiry, OpensOnYesterdaysReceivablesByCustomerWithTheSummaryBelow)
{
    EXPECT_EQ(ws.c_date, QDate(2026, 3, 15));
    EXPECT_EQ(ws.finame, "현장별미수분석");
    EXPECT_EQ(byCustomer.model()->columnCount(), 20);
    EXPECT_EQ(byCustomer.rows().rowCount(), 11);
    EXPECT_EQ(shownRows(byCustomer)[0].section(u'|', 0, 5),
              "100001|한빛건설|0001|하양 물류창고|1,310,000|1,310,000");
    // Carry plus sales, less collections and discounts, over the whole list. The summary's day
    // total is lower, 2,130,000: the 110,000 of customer 300001 stands in neither class, and the
    // reversed collection of 10,000 is not taken in there.
    EXPECT_EQ(byCustomer.rows().total("누계미수"), Decimal(2250000));
    // Column 5 is the sales less cash and bills, without the discounts that 누계미수 takes off.
    EXPECT_THAT(shownRows(summary),
                ElementsAre("민수일계|1,280,000|429,000|300,000|129,000|1,407,000|6.50|39,000|2,000",
                            "관수일계|773,000|0|50,000|-50,000|723,000|0.00|0|0",
                            " 합계 |2,053,000|429,000|350,000|79,000|2,130,000|6.50|39,000|2,000",
                            "민수월계|1,280,000|484,000|300,000|184,000|1,462,000|7.50|44,000|2,000",
                            "관수월계|610,000|264,000|150,000|114,000|723,000|4.00|24,000|1,000",
                            " 합계 |1,890,000|748,000|450,000|298,000|2,185,000|11.50|68,000|3,000",
                            "민수년계|1,310,000|704,000|550,000|154,000|1,462,000|10.50|64,000|2,000",
                            "관수년계|610,000|264,000|150,000|114,000|723,000|4.00|24,000|1,000",
                            " 합계 |1,920,000|968,000|700,000|268,000|2,185,000|14.50|88,000|3,000"));

    // A collection booked meanwhile is there on the next inquiry; "판매일자" changes nothing.
    office.store("pdrt320", {{{"d32_date", QDate(2026, 3, 15)},
                              {"d11_code", "300001"},
                              {"d32_cgubun", "1"},
                              {"d32_amt", 110000},
                              {"법인코드", "105"}}});
    // The total is already 2,140,000 after this click, 2,250,000 less the 110,000 just booked; 조회
    // then gives the same.
    click(screen, "판매일자");
    EXPECT_EQ(byCustomer.rows().total("누계미수"), Decimal(2140000));
    click(screen, "조회");
    EXPECT_EQ(byCustomer.rows().total("누계미수"), Decimal(2140000));
    EXPECT_THAT(office.messages.take(), testing::IsEmpty());
}

TEST_P(ReceivablesInquiry, ShowsTheYearMonthByMonthOnTheSecondPageAndExportsWhatIsShown)
{
    auto &pages = find<QTabWidget>(screen, "Pageframe1");
    const auto clickPage = [&](int page) {
        QTabBar *bar = pages.tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    };
    clickPage(1);
    // The twelve months hold supply amounts before tax: 200001 shows 240,000 in March where the
    // balance counts 264,000. Customer 100002 has a collection but no sale, and still gets a row
    // of zeros.
    EXPECT_THAT(shownRows(byMonth), ElementsAre("100001|상호100001|200,000|0|440,000|0|0|0|0|0|0|0|0|0",
                                                "100002|상호100002|0|0|0|0|0|0|0|0|0|0|0|0",
                                                "200001|상호200001|0|0|240,000|0|0|0|0|0|0|0|0|0",
                                                "300001|상호300001|0|0|100,000|0|0|0|0|0|0|0|0|0"));
    click(screen, "Excel파일로 내보내기");
    EXPECT_THAT(office.messages.take(),
                ElementsAre("[ Excel\\미수조회_현장별미수분석.xls ] 파일이 생성 되었습니다."));
    const QString path = ws.path("Excel/미수조회_현장별미수분석.xls");
    // Five rows are the heading and four customers. The unquoted 200000.0 shows that amounts are
    // stored as numbers, the quoted code that codes are text.
    const QString sheet = outputOf(
        "/usr/bin/python3", {"-c",
                             "import sys, xlrd; s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
                             "print(s.nrows, s.row_values(1)[:5])",
                             path});
    EXPECT_EQ(sheet.trimmed(), "5 ['100001', '상호100001', 200000.0, 0.0, 440000.0]");
    // A profile of its own keeps this run apart from the user's LibreOffice settings and from an
    // instance already open.
    const QString profile = "-env:UserInstallation=file://" + office.directory() + "/profile";
    outputOf("soffice", {profile, "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                         "--outdir", office.directory(), path});
    EXPECT_THAT(
        QString::fromUtf8(readFile(office.directory() + "/미수조회_현장별미수분석.csv")).toStdString(),
        HasSubstr("300001,상호300001,0,0,100000"));

    // Back on the first page the export writes the receivables by customer again.
    clickPage(0);
    // The report name is unchanged, so the same file is written again; its 12 rows are the heading
    // and the 11 rows of Grid1.
    click(screen, "Excel파일로 내보내기");
    office.messages.take();
    EXPECT_THAT(
        outputOf(
            "/usr/bin/python3",
            {"-c", "import sys, xlrd; print(xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).nrows)", path})
            .trimmed(),
        "12");
}

TEST_P(ReceivablesInquiry, PrintsTheThreeReportsWithTheirApprovalBoxes)
{
    storeApproval(ws, "총미수분석", {{"no1", 2}, {"man1", "과  장"}, {"man2", "사  장"}});

    const PrintJob total = previewedAfter("총거래처원장");
    EXPECT_EQ(ws.finame, "총미수분석");
    EXPECT_THAT(total.layoutFile.toStdString(), HasSubstr("PRINT/총미수분석.layout"));
    EXPECT_EQ(total.variables["결재22"].text(), "과  장");
    const QString totalText = printedText(total);
    for (const char *figure : {"총거래처미수현황", "[100001]한빛건설", "1,310,000", "429,000", "2,250,000",
                               "과장", "사장", "2026.03.15"})
        EXPECT_THAT(totalText.toStdString(), HasSubstr(figure));

    // 1,447,000 is customer 100001 over both sites: carry 1,310,000, plus 429,000 sold and less
    // 292,000 collected on the day. January's sale and February's collection, 220,000 each, cancel
    // out.
    const PrintJob monthly = previewedAfter("월보인쇄");
    EXPECT_EQ(ws.finame, "거래처별미수분석1");
    EXPECT_THAT(printedText(monthly).toStdString(), HasSubstr("1,447,000"));

    const PrintJob sales = previewedAfter("영업보고서");
    EXPECT_EQ(ws.finame, "거래처별미수분석");
    EXPECT_EQ(sales.rows.rowCount(), 10);
    const QString salesText = printedText(sales);
    for (const char *figure :
         {"영업보고서", "누계미수액", "민수일계", "1,407,000", "6.50", "14.50", "2,185,000"})
        EXPECT_THAT(salesText.toStdString(), HasSubstr(figure));

    // The approval boxes and the layout are those of the last print.
    inNextWindow([](QWidget &dialog) { dialog.close(); });
    // The closing is arranged before this click, because the dialog opens during it.
    click(screen, "결재난 수정");
    EXPECT_EQ(approvalRow(ws, "거래처별미수분석")["seo"].text().trimmed(), "거래처별미수분석");
    click(screen, "인쇄위치조정");
    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(office.printing.edited.size(), 1u);
    EXPECT_THAT(office.printing.edited[0].layoutFile.toStdString(), HasSubstr("거래처별미수분석.layout"));

    // Without the preview the report goes to the printer, and the next inquiry names the screen's report.
    click(screen, "미리보기");
    click(screen, "총거래처원장");
    office.messages.take();
    EXPECT_EQ(office.printing.printed.size(), 1u);
    click(screen, "조회");
    EXPECT_EQ(ws.finame, "현장별미수분석");
}

TEST_P(ReceivablesInquiry, ClosesOnlyWhenTheQuitIsAnsweredYesButAtOnceByEsc)
{
    // One answer for one question. Esc must then close the screen without asking, which the empty
    // message list at the end shows.
    office.messages.answers = {Answer::No};
    find<QPushButton>(screen, "끝냄").click();
    EXPECT_THAT(office.messages.take(), ElementsAre("지난 일자 출하 확인을 1.0\n 종료하시겠습니까?"));
    EXPECT_TRUE(screen.isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_THAT(office.messages.take(), testing::IsEmpty());
}

} // namespace
} // namespace jaje
