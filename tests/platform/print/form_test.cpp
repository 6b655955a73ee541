/*
 * Tests layouts that fill a fixed form: pages with a set number of rows, digit boxes, pre-printed
 * paper, and paper that sits off its place in the printer. Some tests read the text and places
 * back from a PDF, others inspect the marks that Document puts on a page, since boxes, lines and
 * blank cells leave no text to find. The last test covers the file in which the paper of each
 * report is kept.
 */
#include "platform/print/desk.h"
#include "platform/print/document.h"

namespace jaje {
namespace {

using Form = PrintDesk;
using Pages = QList<QStringList>;
using printout::Shape;
using printout::Sheet;
using testing::HasSubstr;
using testing::Not;

long shapesOn(const printout::Page &page, Shape shape)
{
    return std::ranges::count(page, shape, &printout::Mark::shape);
}

// Five rows a page in 30 mm: a page holds five whether the type is small or large.
TEST_F(Form, EndsEachPageAfterItsRowsAndFillsTheLastWithBlankRows)
{
    for (const char *size : {"7", "16"}) {
        // The bands take 10 + 5 * 6 + 10 = 50 of the 80 mm, so it is rows=5 that ends the page and
        // not the paper.
        useLayout(QString(R"layout(paper width=100 height=80
                 margins 0 0 0 0
                 band header 10
                   text 0 0 50 10 "명세" form
                 band detail 6 rows=5
                   box 0 0 100 6 form
                   field 0 0 30 6 금액 size=%1
                 band footer 10
                   text 0 0 50 10 "{page}/{pages} {sum(금액)}")layout")
                      .arg(size));
        useRows(7);
        // The sum in the footer covers its own page only: 1 to 5 make 15, then 6 + 7 make 13.
        EXPECT_EQ(printedPages(),
                  (Pages{{"명세", "1", "2", "3", "4", "5", "1/2 15"}, {"명세", "6", "7", "2/2 13"}}))
            << size;
        const printout::Document document(job);
        // Two rows and three blank ones: a blank row keeps its box although its field prints
        // nothing.
        EXPECT_EQ(shapesOn(document.page(2), Shape::Box), 5) << size;
    }

    // Without rows there is still one page, with all five boxes ruled.
    useRows(0);
    EXPECT_EQ(printedPages(), (Pages{{"명세", "1/1 0"}}));
    EXPECT_EQ(shapesOn(printout::Document(job).page(1), Shape::Box), 5);
}

TEST_F(Form, AListFillsItsLastPageWithRuledBlankRows)
{
    // The empty total keeps a line of totals from following the fourth row.
    useLayout("paper width=100 height=80\nlist rows=3 total=\"\"\ncolumn \"금액\" 30 금액");
    useRows(4);
    EXPECT_EQ(printedPages(), (Pages{{"금액", "1", "2", "3"}, {"금액", "4"}}));
    const printout::Page last = printout::Document(job).page(2);
    EXPECT_EQ(
        std::ranges::count_if(last, [](auto &mark) { return mark.style.pen > 0 && mark.text.isEmpty(); }),
        2 + 2); // the blank rows' cells and the two rules of the heads
}

TEST_F(Form, RowsThatDoNotFitTheirPageAreAMistakeOfTheLayout)
{
    useLayout("paper width=100 height=40\nmargins 0 0 0 0\nband detail 6 rows=7\nfield 0 0 30 6 금액");
    try {
        writePdf(job, folder.filePath("out.pdf"));
        ADD_FAILURE() << "printed";
    } catch (const Failure &failure) {
        EXPECT_THAT(failure.message().toStdString(), HasSubstr("양식.layout 3번째 줄"));
    }
}

TEST_F(Form, DigitBoxesHoldOneCharacterEachFromTheRight)
{
    struct Case {
        qint64 amount;
        QStringList cells;
    };
    // A zero still prints its 0 in the last box. Eleven digits do not fit ten boxes, so the first
    // takes the two leading ones, "12", and no digit is lost.
    for (const auto &[amount, cells] : std::vector<Case>{
             {1234567, {"", "", "", "1", "2", "3", "4", "5", "6", "7"}},
             {0, {"", "", "", "", "", "", "", "", "", "0"}},
             {12345678901, {"12", "3", "4", "5", "6", "7", "8", "9", "0", "1"}},
         }) {
        useLayout("band title 10\nfield 20 2 50 6 공급가액 cells=10 from=right");
        job.variables.set("공급가액", amount);
        const printout::Page page = printout::Document(job).page(1);
        ASSERT_EQ(page.size(), 10u);
        for (int cell = 0; cell < 10; ++cell) {
            EXPECT_EQ(page[cell].text, cells[cell]) << amount << " " << cell;
            // from=right counts from the right margin at 210 - 12 = 198, so the first cell starts
            // at 218 and each next one 50 / 10 = 5 mm further on.
            EXPECT_NEAR(page[cell].frame.left(), 210 - 12 + 20 + 5 * cell, 0.001);
            EXPECT_NEAR(page[cell].frame.width(), 5, 0.001);
        }
    }
}

TEST_F(Form, TheBoughtPaperGetsTheDataAloneAndPlainPaperTheWholeForm)
{
    // Parts marked "form" are those the bought paper already carries. The field in the title shows
    // 700, the amount of the last row.
    useLayout(R"layout(band title 30
                   box 0 0 100 20 form
                   line 0 10 100 10 form
                   text 2 2 30 6 "공급가액" form
                   field 2 12 30 6 금액
                   line 0 25 100 25)layout");
    const printout::Document document(job);
    const printout::Page data = document.page(1, Sheet::DataOnly);
    EXPECT_EQ(shapesOn(data, Shape::Box), 0);
    EXPECT_EQ(shapesOn(data, Shape::Line), 1); // the layout's own, not the form's
    EXPECT_EQ(shapesOn(document.page(1), Shape::Line), 2);

    const auto printed = [&](Sheet sheet) {
        writePdf(job, folder.filePath("out.pdf"), sheet);
        return outputOf("pdftotext", {folder.filePath("out.pdf"), "-"}).toStdString();
    };
    EXPECT_THAT(printed(Sheet::DataOnly), AllOf(HasSubstr("700"), Not(HasSubstr("공급가액"))));
    EXPECT_THAT(printed(Sheet::Whole), AllOf(HasSubstr("700"), HasSubstr("공급가액")));

    // Paper counts as bought unless the job says that it is plain.
    EXPECT_EQ(document.sheetOnPrinter(), Sheet::DataOnly);
    job.paper.isPlain = true;
    EXPECT_EQ(printout::Document(job).sheetOnPrinter(), Sheet::Whole);
}

TEST_F(Form, AShiftOfThePaperMovesEveryField)
{
    useLayout(R"layout(band title 20
                   text 10 3 30 6 "공급자" left
                   band detail 8
                   field -40 0 38 6 금액 from=right)layout");
    // Both places are measured before the shift is set, because printedPlaceOf prints with
    // whatever paper the job has at that moment.
    const QRectF caption = printedPlaceOf("공급자");
    const QRectF figure = printedPlaceOf("5000");
    job.paper.shift = {2, -1.5};
    EXPECT_NEAR(printedPlaceOf("공급자").left() - caption.left(), 2, 0.05);
    EXPECT_NEAR(printedPlaceOf("공급자").top() - caption.top(), -1.5, 0.05);
    EXPECT_NEAR(printedPlaceOf("5000").right() - figure.right(), 2, 0.05);
    EXPECT_NEAR(printedPlaceOf("5000").top() - figure.top(), -1.5, 0.05);

    // Lines and boxes too, and nothing else changes.
    useLayout(R"layout(band title 20
                   box 0 0 186 20 form
                   line 0 10 186 0
                   field 10 3 30 6 금액 cells=5)layout");
    // Clears the shift of the first half, so that the second starts from an unshifted page.
    job.paper = {};
    const printout::Page before = printout::Document(job).page(1);
    job.paper.shift = {2, 2};
    const printout::Page after = printout::Document(job).page(1);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t mark = 0; mark < after.size(); ++mark) {
        // Frames are compared as computed, hence the much finer tolerance than for places read
        // from a PDF.
        EXPECT_NEAR(after[mark].frame.left() - before[mark].frame.left(), 2, 1e-9) << mark;
        EXPECT_NEAR(after[mark].frame.top() - before[mark].frame.top(), 2, 1e-9) << mark;
        EXPECT_EQ(after[mark].frame.size(), before[mark].frame.size()) << mark;
        EXPECT_EQ(after[mark].text, before[mark].text) << mark;
    }
}

TEST_F(Form, ThePaperOfEachReportIsKeptBesideTheLayouts)
{
    const QString invoice = folder.filePath("명세서.layout");
    const QString statement = folder.filePath("거래 명세서.layout");
    // A line written by hand, which must outlive every save below.
    saveFile(folder.filePath("paper.txt"), "# 2층 프린터\n");
    printout::savePaper(invoice, {.shift = {2, -1.5}});
    // This name contains a blank, so it only reads back if the file quotes it.
    printout::savePaper(statement, {.isPlain = true});
    EXPECT_EQ(printout::paperOf(invoice), (printout::Paper{.shift = {2, -1.5}}));
    EXPECT_EQ(printout::paperOf(statement), (printout::Paper{.isPlain = true}));
    EXPECT_EQ(printout::paperOf(folder.filePath("청구서.layout")), printout::Paper());

    // The default paper needs no entry: the invoice's line goes, and the comment and the other
    // report's line stay.
    printout::savePaper(invoice, {});
    EXPECT_EQ(printout::paperOf(invoice), printout::Paper());
    EXPECT_EQ(QString(readFile(folder.filePath("paper.txt"))), "# 2층 프린터\n\"거래 명세서\" plain\n");

    // A shift that is not a number is refused with its line and not taken as zero.
    saveFile(folder.filePath("paper.txt"), "\"명세서\" dx=2 dy=왼쪽\n");
    try {
        printout::paperOf(invoice);
        ADD_FAILURE() << "read";
    } catch (const Failure &failure) {
        EXPECT_THAT(failure.message().toStdString(), HasSubstr("paper.txt 1번째 줄"));
    }
}

} // namespace
} // namespace jaje
