/*
 * Tests the functions that edit a layout as text: storing the printer setup, changing the height
 * of the footer, and making a blank form. An edit must leave the remaining lines as they were,
 * comments included, so results are compared with the whole file or list of lines as well as read
 * back through readLayout.
 */
#include "platform/print/desk.h"
#include "platform/print/layout_copy.h"
#include "platform/print/layout_reader.h"

namespace jaje {
namespace {

using LayoutCopy = PrintDesk;
using printout::readLayout;

TEST_F(LayoutCopy, ATypedPrinterSetupReadsBackAsDataWhateverItHolds)
{
    useLayout("# 배합원가\npaper A4\nband detail 6\n  field 0 0 30 6 품목\n");
    // Holds what could break out of a quoted text: quotes, a backslash at the end of a line, both
    // kinds of line end, and lines that would be commands in a layout.
    const QString typed = "DEVICE=사무실 \"2층\" 프린터\\\ninclude 머리글\r\nband footer 90\nORIENTATION=1";
    printout::setPrinterSetup(job.layoutFile, typed);
    const printout::Layout layout = readLayout(job.layoutFile, {});
    EXPECT_EQ(layout.printerSetup, QStringList({"DEVICE=사무실 \"2층\" 프린터\\", "include 머리글",
                                                "band footer 90", "ORIENTATION=1"}));
    EXPECT_EQ(layout.bands.size(), 1U) << "neither the heading nor a footer came in";
    // Reading back gives the same text except that a carriage return with line feed comes out as a
    // line feed.
    EXPECT_EQ(printout::printerSetupOf(job.layoutFile), QString(typed).replace("\r\n", "\n"));
    EXPECT_TRUE(readFile(job.layoutFile).startsWith("# 배합원가\nprinter ")) << "below the opening comment";

    // A second setup takes the place of the first.
    printout::setPrinterSetup(job.layoutFile, "DEVICE=LQ-1550");
    EXPECT_EQ(readLayout(job.layoutFile, {}).printerSetup, QStringList{"DEVICE=LQ-1550"});
    // The whole file is compared to show that one printer line is left, not two.
    EXPECT_EQ(QString(readFile(job.layoutFile)),
              "# 배합원가\nprinter \"DEVICE=LQ-1550\"\npaper A4\nband detail 6\n  field 0 0 30 6 품목\n");
}

TEST_F(LayoutCopy, APrinterLineThatIsNotAQuotedTextIsRefused)
{
    useLayout("printer DEVICE=x\nband detail 6\n");
    EXPECT_THROW(readLayout(job.layoutFile, {}), Failure);
}

TEST_F(LayoutCopy, TheFirstFootersHeightIsReadAndWrittenInPlace)
{
    useLayout("band detail 6\nband footer 8 # 쪽 아래\n  text 0 0 10 5 \"끝\"\nband footer 20\n");
    EXPECT_EQ(printout::footerHeightOf(job.layoutFile), 8);
    // Only the first footer's number changes; the remark on its line stays, and the second footer
    // keeps its 20.
    printout::setFooterHeight(job.layoutFile, 12.345);
    EXPECT_EQ(QString(readFile(job.layoutFile)),
              "band detail 6\nband footer 12.345  # 쪽 아래\n  text 0 0 10 5 \"끝\"\nband footer 20\n");
    printout::setFooterHeight(job.layoutFile, 10);
    EXPECT_EQ(printout::footerHeightOf(job.layoutFile), 10);
    useLayout("band detail 6\n");
    // No footer is told apart from a footer of height 0.
    EXPECT_EQ(printout::footerHeightOf(job.layoutFile), std::nullopt);
}

TEST_F(LayoutCopy, ABlankFormKeepsOnlyTheFieldsItIsToldToAndEveryTextLineAndBox)
{
    // The two fields differ only in case. The test below keeps YANG1, so yang1 must be blanked.
    saveFile(folder.filePath("위.layout"),
             "band header 10\n  field 0 0 20 5 YANG1\n  field 20 0 20 5 yang1\n");
    useLayout(
        "include 위\nlist\ncolumn \"품목\" 30 품목\ncolumn \"금액\" 20 (금액 * 2) 999,999\n"
        "band footer 10\n  text 0 0 30 5 \"{품목}\"\n  line 0 0 30 0\n  field 0 5 30 5 결재33 center\n");
    // The lines of the included file take the place of the include line.
    const QStringList expanded = printout::expandedLines(job.layoutFile);
    const QStringList blank = printout::blankForm(expanded, [](const QString &expression) {
        return expression.startsWith("YANG1") || expression.startsWith("결재33");
    });
    // A replaced expression becomes gong_prt while its width and picture stay, as with (금액 * 2)
    // and 999,999. The text keeps its {품목}, since only fields and columns are blanked.
    EXPECT_EQ(
        blank,
        QStringList({"band header 10", "  field 0 0 20 5 YANG1", "  field 20 0 20 5 gong_prt", "", "list",
                     "column \"품목\" 30 gong_prt", "column \"금액\" 20 gong_prt 999,999", "band footer 10",
                     "  text 0 0 30 5 \"{품목}\"", "  line 0 0 30 0", "  field 0 5 30 5 결재33 center", ""}));
}

} // namespace
} // namespace jaje
