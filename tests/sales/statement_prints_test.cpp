/*
 * Follows the statement prints from the screen's buttons to the text on the paper. A test sets a
 * range of serials and presses a print command; the office collects the resulting jobs as
 * previewed, printed or edited. Some jobs are then written as PDF and read back with pdftotext, so
 * the checks cover the layout files as well as the data. The sample firm has to be stored before
 * the workstation starts, because the workstation reads the registration then.
 */
#include "platform/files/files.h"
#include "platform/print/document.h"
#include "platform/print/pdf.h"
#include "sales/statement_screen.h"
#include "sales/statements.h"
#include "setup/sample_sales.h"
#include "statement_books.h"
#include "support/clerk.h"
#include "support/outside.h"

#include <QCheckBox>
#include <QPushButton>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using printout::Sheet;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The pages of a print as another reader finds them, each with single blanks.
QStringList printedPages(const PrintJob &job, const QString &pdf, Sheet sheet = Sheet::Whole)
{
    writePdf(job, pdf, sheet);
    // Layout mode keeps what stands on one printed line together, and the dash sends the text to
    // standard output.
    QStringList pages = outputOf("pdftotext", {"-layout", pdf, "-"}).split(u'\f');
    // pdftotext ends every page with a form feed, so the split leaves an empty piece after the
    // last page.
    pages.removeLast();
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

class StatementPrints : public OfficeOnEngine
{
protected:
    StatementPrints()
    {
        furnishStatements(office);
        storeSampleFirm(office.directory());
    }

    void openScreen()
    {
        // Started here rather than in the constructor, so that a test can add to the books first.
        // The screen refers to the station and has to come second.
        station = office.startWorkstation();
        screen = std::make_unique<명세서>(*station, nullptr);
        open(*screen);
        office.messages.take();
    }

    // The two boxes take the first and the last serial of the range, both included.
    void printRange(const char *first, const char *last, const QString &command)
    {
        fill(*screen, "Text12", first);
        fill(*screen, "Text14", last);
        click(*screen, command);
    }

    // One path for the whole test: each print overwrites the one before, so its pages are read at
    // once.
    QString pdf() const { return office.directory() + "/out.pdf"; }

    std::unique_ptr<Workstation> station; // that has read the firm's registration
    std::unique_ptr<명세서> screen;
};
ON_BOTH_ENGINES(StatementPrints);

TEST_P(StatementPrints, TaxInvoicesOfTheRangeFollowThePaperPromptOneFormEach)
{
    openScreen();
    // The range runs past the last serial, 2, and yields one job for each statement that exists.
    printRange("1", "9", "계산서   인쇄");
    EXPECT_THAT(office.messages.take(), ElementsAre(" 세금 계산서 용지로 바꿔주세요 "));
    ASSERT_EQ(office.printing.previewed.size(), 2U) << "serials 3 to 9 are passed over";
    const PrintJob &job = office.printing.previewed[0];
    EXPECT_TRUE(job.layoutFile.endsWith("/PRINT/명세서.layout"));
    EXPECT_EQ(job.rows.rowCount(), 1);
    EXPECT_EQ(station->finame, "명_현황") << "these prints keep the report name";

    // 600,000 + 60,000 for 경산교육지원청, whose delivery number goes into the remark.
    const QString page = printedPages(job, pdf()).front();
    // The digits stand singly in their boxes: 600,000 as 6 0 0 0 0 0 and 60,000 as 6 0 0 0 0. The
    // 660,000 is their sum.
    for (const char *part :
         {"세 금 계 산 서", "공급가액", "000-00-00000", "태송레미콘(주)", "경산교육지원청",
          "2026 3 15 4 6 0 0 0 0 0 6 0 0 0 0", "25-21-150", "12.00", "600,000", "60,000", "660,000", "청구"})
        EXPECT_THAT(page.toStdString(), HasSubstr(part));

    // On the bought paper, the data alone.
    const QString data = printedPages(job, pdf(), Sheet::DataOnly).front();
    EXPECT_THAT(data.toStdString(), HasSubstr("경산교육지원청"));
    // The form's own title and captions are already on the bought paper and must not be printed
    // over it.
    for (const char *part : {"세 금 계 산 서", "공급가액", "등록번호", "이 금액을"})
        EXPECT_THAT(data.toStdString(), Not(HasSubstr(part)));
    // Pages count from 1. Text is the one shape left, so no rules or boxes are drawn either.
    const printout::Page marks = printout::Document(job).page(1, Sheet::DataOnly);
    EXPECT_TRUE(std::ranges::none_of(marks, [](auto &mark) { return mark.shape != printout::Shape::Text; }));

    // Straight to the printer when the page's preview is off; a right click edits the layout.
    find<QCheckBox>(*screen, "미리보기").click();
    printRange("2", "2", "계산서   인쇄");
    ASSERT_EQ(office.printing.printed.size(), 1U);
    EXPECT_EQ(office.printing.printed[0].variables["S11_CODE"].text(), "100001");
    emit find<QPushButton>(*screen, "Command19").customContextMenuRequested({});
    ASSERT_EQ(office.printing.edited.size(), 1U);
    EXPECT_TRUE(office.printing.edited[0].layoutFile.endsWith("/명세서.layout"));
}

// 27 lines, the total and one total of the specification: two pages of 26, the second filled to its end,
// whether the type is small or large.
TEST_P(StatementPrints, AStatementOfTwentySevenLinesFillsTwoPagesOfTwentySix)
{
    std::vector<Record> lines;
    for (int line = 1; line <= 27; ++line)
        lines.push_back({{"d31_date", QDate(2026, 3, 1).addDays(line / 2)},
                         {"d11_code", "100001"},
                         {"d11_cname", "한빛건설(주)"},
                         {"d16_cname", "하양 창고"},
                         {"d14_code", "0101"},
                         {"d14_name", "25-21-150"},
                         {"d31_qty", line},
                         {"d31_pri", 10000},
                         {"d31_amt", line * 10000},
                         {"d31_vat", line * 1000},
                         {"seri", line},
                         {"d52_si", 3},
                         {"baldate", QDate(2026, 3, 15)}});
    office.store(lineTable, lines);
    // The header carries no totals, so the sums on the print come from the lines.
    office.store(headerTable, {{{"s_date", QDate(2026, 3, 1)},
                                {"e_date", QDate(2026, 3, 14)},
                                {"d31_wdate", QDate(2026, 3, 15)},
                                {"d11_code", "100001"},
                                {"d11_cname", "한빛건설(주)"},
                                {"d52_si", 3},
                                {"d52_yo", "청구"}}});
    openScreen();
    printRange("3", "3", "거래명세인쇄");
    EXPECT_THAT(office.messages.take(), ElementsAre(" 거래 명세서 용지로 바꿔주세요. "));
    ASSERT_EQ(office.printing.previewed.size(), 1U);
    const PrintJob &job = office.printing.previewed[0];
    EXPECT_EQ(job.rows.rowCount(), 52);
    // 27 + 1 + 1 = 29 filled rows, of which 26 are on the first page and 3 on the second.
    EXPECT_EQ(job.variables["TOTCOUNT1"].integer(), 3);

    const QString layout = office.directory() + "/PRINT/거래명세서1.layout";
    const QString original = QString::fromUtf8(readFile(layout));
    for (const char *size : {"size=9", "size=16"}) {
        // Starts from the original text each time, so the second size still finds the 9 to
        // replace. The job itself is not made again: the layout file is read when the PDF is
        // written.
        saveFile(layout, QString(original).replace("font size=9", QString("font ") + size).toUtf8());
        const QStringList pages = printedPages(job, pdf());
        ASSERT_EQ(pages.size(), 2) << size;
        // 378 at 10,000: 3,780,000 and 378,000 of VAT.
        for (const QString &page : pages) {
            EXPECT_THAT(page.toStdString(), HasSubstr("일금 사백일십오만팔천 원정 (￦ 4,158,000)")) << size;
            EXPECT_THAT(page.toStdString(), HasSubstr("한빛건설(주) 귀하")) << size;
        }
        EXPECT_THAT(pages[0].toStdString(),
                    HasSubstr("2026.03.14 하양 창고 25-21-150 26.00 10,000 260,000 26,000"));
        EXPECT_THAT(pages[0].toStdString(), Not(HasSubstr("27.00")));
        EXPECT_THAT(pages[0].toStdString(), HasSubstr("1/2"));
        // The 23 blank rows print no text, so the footer's 인수자 follows directly on the summary.
        EXPECT_THAT(pages[1].toStdString(),
                    HasSubstr("2026.03.14 하양 창고 25-21-150 27.00 10,000 270,000 27,000 "
                              "합 계 378.00 3,780,000 378,000 "
                              "규격별집계 25-21-150 378.00 10,000 3,780,000 378,000 인수자"));
        EXPECT_THAT(pages[1].toStdString(), HasSubstr("2/2"));
        const printout::Page last = printout::Document(job).page(2);
        // Each of the 26 rows draws the line beneath it.
        EXPECT_EQ(std::ranges::count_if(last,
                                        [](auto &mark) {
                                            // Picks the level lines that run across the width of
                                            // the table and lie below the page's heading.
                                            return mark.shape == printout::Shape::Line &&
                                                   mark.frame.height() == 0 && mark.frame.width() > 180 &&
                                                   mark.frame.top() > 80;
                                        }),
                  26 + 1)
            << "and the footer's";
    }
}

TEST_P(StatementPrints, TheHiddenWholeMonthPrintTakesEveryStatementOfTheList)
{
    openScreen();
    auto &wholeMonth = find<QPushButton>(*screen, "Command22");
    EXPECT_FALSE(wholeMonth.isVisible());
    // The button's own click works although it is hidden. No range is filled in, as this print
    // goes by the list.
    wholeMonth.click();
    EXPECT_THAT(office.messages.take(), ElementsAre(" 거래 명세서 용지로 바꿔주세요. "));
    ASSERT_EQ(office.printing.previewed.size(), 2U);
    QStringList customers;
    for (const PrintJob &job : office.printing.previewed) {
        EXPECT_TRUE(job.layoutFile.endsWith("/거래명세서_월.layout"));
        // Two lines or one, with the total, are filled up to a single page of 22.
        EXPECT_EQ(job.rows.rowCount(), 22);
        customers << job.variables["S31_11NAME"].text();
    }
    // In the order of the serials, 1 and then 2.
    EXPECT_THAT(customers, ElementsAre("경산교육지원청", "한빛건설(주)"));
    const QString page = printedPages(office.printing.previewed[0], pdf()).front();
    // The total follows the last line and the footer follows the total: this form has no summaries
    // by specification.
    EXPECT_THAT(page.toStdString(), HasSubstr("2026.03.05 하양 창고 25-21-150 2.00 55,000 100,000 10,000 "
                                              "합 계 12.00 600,000 60,000 인수자"));
}

} // namespace
} // namespace jaje
