/*
 * Drives the print preview and the layout editor by mouse and keys, then checks the printed pages,
 * the saved layout text and the messages gathered in said. Apart from the last test, which opens
 * its window itself, the steps are handed over ahead of the call that opens the window, and they
 * end by closing it. Items are found by the text they show, so a step must name that text as it
 * stands at the moment.
 */
#include "platform/print/desk.h"
#include "platform/print/page_view.h"
#include "platform/print/preview_window.h"
#include "platform/print/system_printing.h"
#include "support/clerk.h"

#include <QComboBox>
#include <QPrinterInfo>
#include <QScreen>
#include <QTest>

namespace jaje {
namespace {

using namespace clerk;
using printout::PageView;

class PrintWindows : public PrintDesk
{
protected:
    void edit(const std::function<void(QWidget &)> &steps)
    {
        inNextWindow(steps);
        printing.editLayout(job, nullptr);
    }

    // Takes the first mark whose whole text matches and maps the middle of its frame from paper to
    // view. A text that is not on the page gives the null point, the view's top left corner.
    static QPoint placeOf(QWidget &window, const QString &text)
    {
        const auto &view = find<PageView>(window, "용지");
        const auto mark = std::ranges::find(view.page(), text, &printout::Mark::text);
        return mark == view.page().end() ? QPoint() : view.paperToView().map(mark->frame.center()).toPoint();
    }

    // Without a distance this is a click, which selects the item. A distance is scaled by the
    // view's horizontal factor in both directions: at 4 pixels to the millimetre, {20, 10} becomes
    // 80 by 40 pixels.
    static void drag(QWidget &window, const QString &text, QPointF millimetres = {})
    {
        const auto &view = find<PageView>(window, "용지");
        const QPoint from = placeOf(window, text);
        const QPoint to = from + (millimetres * view.paperToView().m11()).toPoint();
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
    }

    // Saving comes first so that Escape finds no unsaved change and closes without a question.
    static void saveAndClose(QWidget &window)
    {
        click(window, "저장");
        press(Qt::Key_Escape);
    }

    QString savedLayout() const { return readFile(job.layoutFile); }

    SystemPrinting printing{*this};
};

TEST_F(PrintWindows, ThePreviewIsLeafedThroughAndZoomedByKeys)
{
    useLayout("column 금액 30 금액"); // 44 rows to a page
    useRows(100);
    inNextWindow([](QWidget &window) {
        EXPECT_TRUE(window.screen()->availableGeometry().contains(window.geometry()));
        const auto &view = find<PageView>(window, "용지");
        const std::pair<Qt::Key, const char *> steps[]{{Qt::Key_PageUp, "1"},  {Qt::Key_PageDown, "45"},
                                                       {Qt::Key_End, "89"},    {Qt::Key_PageDown, "89"},
                                                       {Qt::Key_PageUp, "45"}, {Qt::Key_Home, "1"}};
        // A hundred rows at 44 to a page start the pages at rows 1, 45 and 89. PageUp on the first
        // page and PageDown on the last change nothing.
        for (const auto &[key, firstRow] : steps) {
            press(key);
            EXPECT_EQ(view.page()[3].text, firstRow); // after the head and its two rules
        }
        fill(window, "쪽", "9");
        press(Qt::Key_Return);
        EXPECT_EQ(textOf(window, "쪽"), "3");

        const int percent = view.percent();
        press(Qt::Key_Plus);
        EXPECT_GT(view.percent(), percent);
        press(Qt::Key_Escape);
    });
    printing.preview(job, nullptr);
}

TEST_F(PrintWindows, HavingNoPrinterIsSaidPlainly)
{
    // With a default printer, print() below would put the report on paper.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine would really print";
    useLayout("column 금액 30 금액");
    EXPECT_THROW(printing.print(job), Refusal);
    // F4 prints from the preview; as that fails here, the window stays open and Escape has to
    // close it.
    inNextWindow([](QWidget &window) {
        press(Qt::Key_F4);
        EXPECT_TRUE(window.isVisible());
        press(Qt::Key_Escape);
    });
    printing.preview(job, nullptr);
    EXPECT_EQ(said.filter("프린터가 없습니다").size(), 1);
}

TEST_F(PrintWindows, AFieldMovedAndSavedPrintsInItsNewPlace)
{
    // The comments, the indentation and the number format show that saving rewrites just the two
    // figures that changed.
    useLayout("# 설명\nband summary 40\n  field 10 5 30 6 sum(금액) 9,999  # 합계\n");
    const QRectF before = printedPlaceOf("8,700");
    // Ctrl+Z takes back only the Shift+Down before it, so the size stays 30 by 6. The rest adds
    // up: x is 10 + 20 + 1 = 31, and y is 5 + 10 - 0.1 = 14.9.
    edit([](QWidget &window) {
        drag(window, "8,700", {20, 10});
        press(Qt::Key_Right);
        press(Qt::Key_Up, Qt::ControlModifier);
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_Z, Qt::ControlModifier);
        saveAndClose(window);
    });
    const QRectF after = printedPlaceOf("8,700");
    EXPECT_NEAR(after.x() - before.x(), 21, 0.05);
    EXPECT_NEAR(after.y() - before.y(), 9.9, 0.05);
    EXPECT_EQ(savedLayout(), "# 설명\nband summary 40\n  field 31 14.9 30 6 sum(금액) 9,999  # 합계\n");
    EXPECT_EQ(said, QStringList());
}

// The paper of this printer is the report's, not the layout's: the layout is left as it was.
TEST_F(PrintWindows, TheShiftOfThePaperAndPlainPaperAreKeptForTheReport)
{
    useLayout("band title 20\n  text 10 5 30 6 \"공급자\"\n  box 0 0 100 20 form\n");
    const QString layout = savedLayout();
    edit([](QWidget &window) {
        fill(window, "가로 밀림", "2");
        fill(window, "세로 밀림", "-1.5");
        click(window, "백지에 인쇄");
        saveAndClose(window);
    });
    EXPECT_EQ(savedLayout(), layout);
    EXPECT_EQ(printout::paperOf(job.layoutFile), (printout::Paper{.shift = {2, -1.5}, .isPlain = true}));

    // The second window starts from the stored shift. Its change to 0 is never saved, so 2 must
    // still stand afterwards.
    edit([](QWidget &window) {
        EXPECT_EQ(textOf(window, "가로 밀림"), "2.0");
        fill(window, "가로 밀림", "0");
        press(Qt::Key_Escape); // asks, and is told to drop the change
    });
    EXPECT_EQ(said, QStringList("저장하지 않은 변경 내용을 버리고 닫으시겠습니까?"));
    EXPECT_EQ(printout::paperOf(job.layoutFile).shift, QPointF(2, -1.5));
}

TEST_F(PrintWindows, ColumnsAndTheirCaptionsAreEditedToo)
{
    useLayout("column 품목 30 품목\ncolumn 양 30 수량 under=입고\ncolumn 값 30 금액 sum right under=입고");
    edit([](QWidget &window) {
        // Clicking a figure selects its column, whose caption and form the boxes then edit. Left
        // ends up as dx=-1, and Up in the alignment list turns right into center.
        drag(window, "5000");
        press(Qt::Key_Left);
        press(Qt::Key_Down, Qt::ShiftModifier);
        fill(window, "내용", "\"공급\"가");
        fill(window, "너비", "45");
        fill(window, "크기", "11");
        click(window, "굵게");
        find<QWidget>(window, "정렬").setFocus();
        press(Qt::Key_Up);
        // This heading spans two columns, so one edit has to change under= in both.
        drag(window, "입고");
        fill(window, "내용", "매입");
        drag(window, "합  계");
        fill(window, "내용", "총계");
        saveAndClose(window);
    });
    // Quotes typed into the caption are written escaped inside a quoted word. The list line is new
    // and carries the label of the total and the row height.
    EXPECT_EQ(savedLayout(), R"(list height=7 total="총계"
column 품목 30 품목
column 양 30 수량 under="매입"
column "\"공급\"가" 45 금액 sum dx=-1 size=11 bold center under="매입")");
    EXPECT_EQ(printedPages().front().back(), "총계 8700");
}

TEST_F(PrintWindows, MovingAnIncludedItemLeavesTheSharedFileAlone)
{
    useLayout("set title 수불대장\ninclude 머리글\ncolumn 품목 30 품목");
    const QRectF before = printedPlaceOf("수불대장");
    // The whole drag is one step for Ctrl+Z, which leaves the two presses of Left: -2 mm.
    edit([](QWidget &window) {
        drag(window, "수불대장", {-10, 0});
        press(Qt::Key_Z, Qt::ControlModifier);
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        saveAndClose(window);
    });
    EXPECT_NEAR(printedPlaceOf("수불대장").x() - before.x(), -2, 0.05);
    EXPECT_EQ(readFile(folder.filePath("머리글.layout")), readFile(SOURCE_DIR "/layouts/머리글.layout"));
}

TEST_F(PrintWindows, TheEditorRefusesWhatWouldNotPrintAndAsksBeforeDroppingChanges)
{
    const QString layout = "band title 20\nfield 0 0 30 6 품목";
    useLayout(layout);
    edit([this](QWidget &window) {
        // An unknown column, an open bracket, a missing operand and an empty text each bring one
        // message, and the box goes back to its last valid content. Emptying said each round
        // leaves only the two closing questions for the count at the end.
        for (const char *wrong : {"없는열", "(금액", "금액 +", ""}) {
            fill(window, "내용", wrong);
            press(Qt::Key_Return);
            EXPECT_EQ(std::exchange(said, {}).size(), 1) << wrong;
            EXPECT_EQ(textOf(window, "내용"), "품목");
        }
        fill(window, "가로", "5");
        saysYes = false;
        press(Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        saysYes = true;
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(said.size(), 2);
    EXPECT_EQ(savedLayout(), layout);
}

TEST_F(PrintWindows, ALayoutCanBeEditedWithoutItsRows)
{
    useLayout("band detail 20\nfield 0 0 30 6 품목");
    // With no rows the field shows its expression instead of a value, so the drag below looks for
    // 품목.
    job.rows = {};
    edit([](QWidget &window) {
        drag(window, "품목", {5, 0});
        saveAndClose(window);
    });
    EXPECT_EQ(savedLayout(), "band detail 20\nfield 5 0 30 6 품목");
}

} // namespace
} // namespace jaje

namespace jaje {
namespace {

TEST_F(PrintWindows, AChosenTypefaceIsSavedAndPrinted)
{
    useLayout("band detail 20\nfield 0 0 60 8 품목");
    QString family;
    edit([&family](QWidget &window) {
        drag(window, "모래");
        auto &families = find<QComboBox>(window, "글꼴");
        families.setFocus();
        // The count bounds the search: where the typeface is not installed, the loop ends and the
        // assertion below fails.
        for (int step = 0; step < families.count() && families.currentText() != "NanumMyeongjo"; ++step)
            press(Qt::Key_Down);
        family = families.currentText();
        press(Qt::Key_Tab);
        saveAndClose(window);
    });
    ASSERT_EQ(family, "NanumMyeongjo");
    EXPECT_EQ(savedLayout(), "band detail 20\nfield 0 0 60 8 품목 font=\"NanumMyeongjo\"");
    writePdf(job, folder.filePath("out.pdf"));
    EXPECT_THAT(outputOf("pdffonts", {folder.filePath("out.pdf")}).toStdString(),
                testing::HasSubstr("NanumMyeongjo"));
}

} // namespace
} // namespace jaje

namespace jaje {
namespace {

TEST_F(PrintWindows, ThePreviewPrintsWhatItShowsAndCloses)
{
    useLayout("column 금액 30 금액");
    useRows(100);
    std::vector<int> printed;
    printout::PreviewWindow window(
        printout::Document(job),
        [&](const printout::Document &document) { printed.push_back(document.pageCount()); }, *this, nullptr);
    open(window);
    press(Qt::Key_End);
    // The preview stands on its last page, yet the callback must be handed the whole document of 3
    // pages.
    press(Qt::Key_F4);
    EXPECT_EQ(printed, std::vector{3});
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace jaje
