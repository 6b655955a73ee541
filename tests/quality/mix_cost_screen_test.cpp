/*
 * Drives the mix cost screen and its print dialog with keys, clicks and box entries, then checks
 * the boxes shown, the rows stored, the messages raised and the forms printed. The fixtures build
 * on one another: tables with designs and lines, then a screen over them, then the print dialog of
 * one document. A test opens the screen before it reads a box, and follows a typed value with Tab,
 * because leaving the box is what makes the value count. The office collects messages and print
 * jobs for the whole of one test; the next test starts with a new fixture and so with new tables.
 */
#include "frame/approval.h"
#include "platform/files/files.h"
#include "platform/print/document.h"
#include "platform/print/layout_copy.h"
#include "platform/print/layout_reader.h"
#include "platform/print/pdf.h"
#include "quality/mix_cost_screen.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/office.h"
#include "support/outside.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using printout::readLayout;

// Three designs, and four lines of three documents.
class MixBooks : public testing::Test
{
protected:
    MixBooks()
    {
        localTable(ws, local::mdesign).change([](DbaseTable &designs) {
            designs.append({{"msx", "001"},
                            {"code", 21},
                            {"gmax", "25"},
                            {"hcgd", 24},
                            {"slmp", 15},
                            {"g25", 1000},
                            {"sand", 800},
                            {"cement", 320},
                            {"adm", 2.5_d}});
            designs.append(
                {{"msx", "001"}, {"code", 12}, {"gmax", "19"}, {"hcgd", 18}, {"slmp", 8}, {"g25", 500}});
            // Code 12 exists in series 001 and again in 002 with another quantity, so a search by
            // code alone could pick the wrong design and give a different cost.
            designs.append({{"msx", "002"}, {"code", 12}, {"g25", 2000}});
        });
        // The line numbers run on from 1 to 4 across the documents and do not restart in each. The
        // middle document has two lines, which the deleting and printing tests rely on.
        store({line("2026031201", 1), line("2026031601", 2), line("2026031601", 3), line("2026031602", 4)});
    }

    // Every line gets the same prices and design 21, so each costs 54,200 and only the document
    // and line number differ. The series is written "1" here but "001" in the designs, so finding
    // the design depends on treating the two as equal.
    static Record line(const QString &number, int no)
    {
        return {{"docuno", number}, {"no", no},     {"msx", "1"},  {"sno", 21},  {"g1g", 15000},
                {"ug1", 1500},      {"s1g", 12000}, {"us1", 1600}, {"c1g", 110}, {"ag", 1200}};
    }
    void store(const std::vector<Record> &rows)
    {
        localTable(ws, local::mwonga_RV).change([&](DbaseTable &table) {
            for (const Record &row : rows)
                table.append(row);
        });
    }
    // Tests pick rows by position: index 3 is the line with number 4, and added lines follow at 4
    // and 5.
    Table stored() { return documents::inHeldOrder(localTable(ws, local::mwonga_RV).read()); }

    Office office;
    Workstation &ws = office.ws;
};

class MixCostScreen : public MixBooks
{
protected:
    QString shown(const QString &box) { return textOf(screen, box); }

    // The base class is constructed first, so the tables are already filled when the screen is
    // built on them. On the way out the screen goes before the office it refers to.
    MWONGA screen{ws, nullptr};
};

TEST_F(MixCostScreen, OpensOnTheLastLineAndRecostsItAsEachBoxIsLeft)
{
    open(screen);
    EXPECT_EQ(shown("서류번호"), "2026031602");
    // 1000.0 × 15,000 ÷ 1,500 + 800.0 × 12,000 ÷ 1,600 + 320.0 × 110 + 2.50 × 1,200
    EXPECT_EQ(shown("원가"), "54,200");
    fill(screen, "ug1", "3000");
    press(Qt::Key_Tab);
    EXPECT_EQ(shown("san1"), "     5000") << "1000.0 × 15,000 ÷ 3,000";
    // Only the first aggregate changes, from 10,000 to 5,000: 54,200 − 5,000 = 49,200.
    EXPECT_EQ(shown("원가"), "49,200");
    fill(screen, "c1g", "0");
    press(Qt::Key_Tab);
    // Without the 35,200 of cement, 5,000 + 6,000 + 3,000 remain.
    EXPECT_EQ(shown("원가"), "14,000");
    // No save button was pressed: leaving a box also writes the line, with its recomputed
    // quantities and costs as padded text.
    const Table rows = stored();
    const TableRow last = rows[3];
    EXPECT_EQ(last["ug1"].number(), 3000);
    EXPECT_EQ(last["s1"].text(), "1000.0");
    EXPECT_EQ(last["san1"].text(), "     5000");
    EXPECT_EQ(last["san7"].text(), "        0");
}

TEST_F(MixCostScreen, AMixCodeTakesItsDesignAndTypeTextWithinTheLinesSeries)
{
    open(screen);
    fill(screen, "순번", "12");
    press(Qt::Key_Tab);
    // Built from the design's 19, 18 and 8: the strength gets one decimal, and the slump of 8
    // becomes 80, padded to three places.
    EXPECT_EQ(shown("규격명"), "19-18.0- 80") << "series 1 is 001, not 002";
    EXPECT_EQ(shown("s1"), " 500.0");
    // The design of series 002 has 2000 of the same aggregate and would give 20,000.
    EXPECT_EQ(shown("원가"), "5,000") << "500.0 × 15,000 ÷ 1,500; the others are not in the mix";
    EXPECT_EQ(stored()[3]["type"].text(), "19-18.0- 80");
    // The match with "001" leaves the series of the line as it was written.
    EXPECT_EQ(stored()[3]["msx"].text(), "1");
}

TEST_F(MixCostScreen, MakesTodaysNextDocumentAndFurtherLinesOfTheLast)
{
    open(screen);
    // Goes to the first document on purpose: the new number must follow the highest one,
    // 2026031602, and not the 2026031201 on show.
    click(screen, "|<-");
    click(screen, "입력");
    EXPECT_EQ(shown("서류번호"), "2026031603");
    click(screen, "연속입력");
    const Table rows = stored();
    ASSERT_EQ(rows.rowCount(), 6);
    // The line number goes on from the highest in the table, 4, even though the document is new.
    EXPECT_EQ(rows[4]["docuno"].text() + " " + rows[4]["no"].text(), "2026031603 5");
    EXPECT_EQ(rows[5]["docuno"].text() + " " + rows[5]["no"].text(), "2026031603 6");
    // A further line brings the prices along, so the clerk does not type them again.
    EXPECT_EQ(rows[5]["g1g"].number(), 15000);
    EXPECT_EQ(shownRows(find<QTableView>(screen, "MWONGA")).size(), 6);
}

TEST_F(MixCostScreen, TheMovesStopAtTheEndsWithTheirMessages)
{
    open(screen);
    // The screen opens on the last line, so there is nothing to move to: the message comes and the
    // document stays.
    click(screen, "->");
    EXPECT_EQ(office.messages.take(), QStringList({"보고 계신것이 이미 마지막번째 입니다!"}));
    EXPECT_EQ(shown("서류번호"), "2026031602");
    click(screen, "|<-");
    EXPECT_EQ(shown("서류번호"), "2026031201");
    click(screen, "<-");
    // Taking the messages also empties the list, so the one from the other end is not repeated
    // here.
    EXPECT_EQ(office.messages.take(), QStringList({"보고 계신것이 이미 첫번째 입니다!"}));
    click(screen, "->");
    EXPECT_EQ(shown("서류번호"), "2026031601");
    EXPECT_TRUE(office.messages.take().isEmpty());
}

TEST_F(MixCostScreen, DeletingARangeRemovesEveryLineAtOnceAndLeavesNoDocumentShown)
{
    open(screen);
    click(screen, "<-");
    click(screen, "삭제");
    // It deletes itself on closing, whenever events next run.
    const QPointer<QDialog> dialog = screen.findChild<QDialog *>("삭제대화상자");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The dialog starts at the document on show, which the step back made 2026031601.
    EXPECT_EQ(find<QComboBox>(*dialog, "몇번부터").currentText(), "2026031601");
    find<QComboBox>(*dialog, "몇번부터").setFocus();
    press(Qt::Key_Up);
    EXPECT_EQ(find<QComboBox>(*dialog, "몇번까지").currentText(), "2026031201") << "follows the first";
    find<QComboBox>(*dialog, "몇번까지").setFocus();
    // Moves the end of the range down again to 2026031601. The range then covers two documents
    // with three of the four lines.
    press(Qt::Key_Down);
    click(*dialog, "삭  제");
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_TRUE(office.messages.take().isEmpty()) << "no question";
    const Table rows = stored();
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows[0]["docuno"].text(), "2026031602");
    EXPECT_EQ(shownRows(find<QTableView>(screen, "MWONGA")).size(), 1);
    EXPECT_EQ(shown("서류번호"), "");
    EXPECT_FALSE(find<QLineEdit>(screen, "ug1").isEnabled()) << "nothing to write into";
    // The remaining document is not shown by itself after the deletion; a move brings it back.
    click(screen, "->|");
    EXPECT_EQ(shown("서류번호"), "2026031602");
}

TEST_F(MixCostScreen, AViewOnlyWorkstationNeitherAddsLinesNorDeletes)
{
    // The drives are set before the screen opens, and with them it allows looking only.
    mapLaboratoryDrive(ws, "Y");
    shareDataOn(ws, 'H');
    open(screen);
    click(screen, "연속입력");
    click(screen, "삭제");
    // One message for each of the two buttons. The refusal comes before anything is built, so
    // there is no delete dialog to find either.
    EXPECT_EQ(office.messages.take(),
              QStringList({"여기서는 조회만 할 수 있습니다!!", "여기서는 조회만 할 수 있습니다!!"}));
    EXPECT_EQ(screen.findChild<QDialog *>("삭제대화상자"), nullptr);
    EXPECT_EQ(stored().rowCount(), 4);
}

// The print dialog of the document shown, as "인쇄" opens it.
class MixCostPrint : public MixCostScreen
{
protected:
    QDialog &openDialog()
    {
        open(screen);
        // Only the first call steps back, from the last document to 2026031601 with its two lines.
        // The exchange returns the old true and leaves false, so later openings in the same test
        // do not press the move again.
        if (std::exchange(isFirstOpening, false))
            click(screen, "<-");
        click(screen, "인쇄");
        dialog = screen.findChild<QDialog *>("인쇄대화상자");
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Works on the dialog opened last, since openDialog replaces the pointer. The Tab is needed
    // because the value is taken on leaving the box.
    void leaveWith(const QString &box, const QString &value)
    {
        fill(*dialog, box, value);
        press(Qt::Key_Tab);
    }
    // The print settings are kept per report, in the approval row named MWONGA. This overload
    // writes the given fields; the one without arguments reads the row back.
    void settings(const Record &values) { storeApproval(ws, "MWONGA", values); }
    Record settings() { return approvalRow(ws, "MWONGA"); }
    QString layout() { return ws.path("PRINT/MWONGA.layout"); }
    // Lays the job out as it would be printed and returns its first page; pages count from 1.
    static printout::Page pageOf(const PrintJob &job) { return printout::Document(job).page(1); }
    static QStringList textsOn(const printout::Page &page)
    {
        QStringList texts;
        for (const printout::Mark &mark : page)
            texts << mark.text;
        return texts;
    }
    // Finds the first mark with exactly this text. A text that is missing gives an empty rectangle
    // at 0, so one missing from both pages would show a shift of 0 and fail the margin test.
    static QRectF placeOf(const printout::Page &page, const QString &text)
    {
        const auto found = std::ranges::find(page, text, &printout::Mark::text);
        return found == page.end() ? QRectF() : found->frame;
    }

    // Becomes null by itself once the dialog is deleted, which lets a test see that printing
    // closed it.
    QPointer<QDialog> dialog;
    bool isFirstOpening = true;
};

TEST_F(MixCostPrint, PrintsTheCurrentDocumentOnOneFormOfSixLinesWithItsApprovalTitles)
{
    QDialog &print = openDialog();
    EXPECT_EQ(find<QComboBox>(print, "몇번부터").currentText(), "2026031601");
    // The dialog stays while the clerk moves about in the host.
    click(screen, "<-");
    click(screen, "->");
    click(print, "미리보기");
    ASSERT_EQ(office.printing.previewed.size(), 1);
    const PrintJob &form = office.printing.previewed.front();
    EXPECT_TRUE(form.layoutFile.endsWith("PRINT/PRT_DOCU.layout"));
    ASSERT_EQ(form.rows.rowCount(), 2);
    EXPECT_EQ(form.rows[1]["no"].integer(), 3);
    const printout::Page page = pageOf(form);
    const QStringList texts = textsOn(page);
    EXPECT_EQ(texts.count("재료량"), 2) << "the lines";
    // Each of the six rows has its cost box, the four blank ones without a text.
    const long costBoxes = std::ranges::count_if(page, [](const printout::Mark &mark) {
        return std::abs(mark.frame.width() - 25) < 0.01 && std::abs(mark.frame.height() - 12) < 0.01;
    });
    EXPECT_EQ(costBoxes, 6);
    for (const char *title : {"담  당", "대  리", "실  장", "54,200"})
        EXPECT_TRUE(texts.contains(title)) << title;

    // What the form prints, read back from the paper.
    const QString pdf = office.directory() + "/mwonga.pdf";
    writePdf(form, pdf);
    // The layout option pads the text with spaces to keep columns; simplified() reduces each run
    // to one space, so a label and its value can be found as one string.
    const QString text = outputOf("pdftotext", {"-layout", pdf, "-"}).simplified();
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("서류번호 : 2026031601"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("1000.0"));
}

TEST_F(MixCostPrint, EachFormPrintsAsOftenAsAskedAndABlankFormWithoutItsData)
{
    QDialog &print = openDialog();
    // The list starts at one copy, so index 2 asks for three.
    find<QComboBox>(print, "인쇄매수").setCurrentIndex(2);
    click(print, "인 쇄");
    EXPECT_EQ(office.printing.printed.size(), 3) << "몇장씩 3";
    EXPECT_FALSE(dialog) << "a print closes it";

    QDialog &blank = openDialog();
    find<QComboBox>(blank, "인쇄매수").setCurrentIndex(4);
    // Two blank forms are asked for next to five copies (index 4), so the counts show which of the
    // two boxes decides.
    leaveWith("빈양식매수", "2");
    click(blank, "미리보기");
    ASSERT_EQ(office.printing.previewed.size(), 1) << "a preview shows the form once";
    const QStringList texts = textsOn(pageOf(office.printing.previewed.back()));
    for (const char *data : {"1000.0", "54,200", "2026031601"})
        EXPECT_FALSE(texts.contains(data)) << data;
    for (const char *kept : {"담  당", "실  장", "재료량", "배 합 원 가 계 산 서"})
        EXPECT_TRUE(texts.contains(kept)) << kept;

    QDialog &twice = openDialog();
    find<QComboBox>(twice, "인쇄매수").setCurrentIndex(4);
    leaveWith("빈양식매수", "2");
    click(twice, "인 쇄");
    // The list of printed jobs covers the whole test: three from the first dialog and two blank
    // ones now. The preview in between added none.
    EXPECT_EQ(office.printing.printed.size(), 3 + 2) << "the blank forms, not the copies";
}

TEST_F(MixCostPrint, TheMarginsMoveEveryFieldByWhatWasTyped)
{
    openDialog();
    click(*dialog, "미리보기");
    // Taken before any margin is typed, as the position to measure the shift from.
    const printout::Page before = pageOf(office.printing.previewed.back());
    QDialog &print = openDialog();
    EXPECT_TRUE(find<QCheckBox>(print, "잉크젯").isChecked()) << "a report that has no type yet";
    leaveWith("t2_margin", "2000"); // 10 mm up
    leaveWith("prtmodel", "3000");  // 15 mm left
    click(print, "미리보기");
    const printout::Page after = pageOf(office.printing.previewed.back());
    for (const char *text : {"담  당", "1000.0", "54,200", "재료량"}) {
        // Margins count 200 units to the millimetre and move the print towards the left and the
        // top, so 3000 gives −15 and 2000 gives −10.
        EXPECT_NEAR(placeOf(after, text).left() - placeOf(before, text).left(), -15, 0.01) << text;
        EXPECT_NEAR(placeOf(after, text).top() - placeOf(before, text).top(), -10, 0.01) << text;
    }
    EXPECT_EQ(settings()["t2_margin"].number(), 2000);
    EXPECT_EQ(settings()["prtmodel"].text(), " 3000");
}

TEST_F(MixCostPrint, AnotherPrinterTypeMovesTheFooterOnceAndTheSameTypeNotAtAll)
{
    // Type 1 is dot and 0 is ink-jet, each with its own margin: t1_margin for dot, t2_margin for
    // ink-jet.
    settings({{"prt_type", 1}, {"t1_margin", 3000}, {"t2_margin", 2000}});
    printout::setFooterHeight(layout(), 15); // 3000 units
    QDialog &print = openDialog();
    EXPECT_EQ(textOf(print, "prtname"), "3000");
    EXPECT_EQ(textOf(print, "t1_margin"), "3000");
    // The margin of the type not in use shows as 0, although 2000 is stored for it.
    EXPECT_EQ(textOf(print, "t2_margin"), "0");
    find<QCheckBox>(print, "잉크젯").click();
    // The old type's margin is taken off the footer and the new one's added: 3000 − 3000 + 2000 =
    // 2000 units, which is 10 mm. Going back to dot reverses it: 2000 − 2000 + 3000 = 3000.
    EXPECT_EQ(printout::footerHeightOf(layout()), 10) << "2000 units";
    EXPECT_EQ(textOf(print, "prtname"), "2000");
    EXPECT_FALSE(find<QCheckBox>(print, "도트").isChecked());
    find<QCheckBox>(print, "도트").click();
    EXPECT_EQ(printout::footerHeightOf(layout()), 15);
    find<QCheckBox>(print, "도트").click();
    EXPECT_TRUE(find<QCheckBox>(print, "도트").isChecked()) << "one choice, never empty";
    EXPECT_EQ(printout::footerHeightOf(layout()), 15) << "the type is the same";
    EXPECT_EQ(settings()["prtname"].text(), " 3000");
    EXPECT_EQ(settings()["prt_type"].number(), 1);

    // Never below nothing: from dot with 9000 to ink-jet with none.
    settings({{"t1_margin", 9000}, {"t2_margin", 0}});
    // The next dialog has to be a new one, so that it starts from the margins just stored.
    dialog->close();
    QDialog &again = openDialog();
    find<QCheckBox>(again, "잉크젯").click();
    // The sum would be 3000 − 9000 + 0 = −6000 units, so the footer stops at 0, and the layout
    // must still be readable with it.
    EXPECT_EQ(printout::footerHeightOf(layout()), 0);
    EXPECT_NO_THROW(readLayout(layout(), {}));
}

TEST_F(MixCostPrint, ADotTypeWithoutMarginTakesTheUsualOneAndTheInkjetMarginMakesInkjetTheType)
{
    QDialog &print = openDialog();
    find<QCheckBox>(print, "도트").click();
    // Nothing was stored for dot, so choosing it fills in 8000 and saves that at once.
    EXPECT_EQ(settings()["t1_margin"].number(), 8000);
    EXPECT_EQ(textOf(print, "t1_margin"), "8000");
    // Passing through the box changes nothing; a typed margin makes the type ink-jet, as the boxes show.
    find<QLineEdit>(print, "t2_margin").setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(settings()["prt_type"].number(), 1);
    leaveWith("t2_margin", "500");
    EXPECT_EQ(settings()["prt_type"].number(), 0);
    EXPECT_TRUE(find<QCheckBox>(print, "잉크젯").isChecked());
    EXPECT_FALSE(find<QCheckBox>(print, "도트").isChecked());
}

TEST_F(MixCostPrint, ThePrinterListOffersTheInstalledPrintersAndTheChoiceIsKeptForTheReport)
{
    QDialog &print = openDialog();
    auto &printers = find<QComboBox>(print, "프린터선택");
    ASSERT_EQ(printers.count(), 2);
    EXPECT_EQ(printers.itemText(1), "사무실 잉크젯");
    EXPECT_EQ(find<QPlainTextEdit>(print, "프린터설정내용").toPlainText(), "DEVICE=");
    printers.setCurrentIndex(1);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself.
    emit printers.activated(1);
    EXPECT_EQ(find<QPlainTextEdit>(print, "프린터설정내용").toPlainText(), "DEVICE=사무실 잉크젯");
    // The choice is written into the layout file of the report, which is how a dialog opened later
    // finds it again.
    EXPECT_EQ(readLayout(layout(), {}).printerSetup, QStringList{"DEVICE=사무실 잉크젯"});
    click(print, "프린터설정");
    EXPECT_EQ(office.printing.setUp, QStringList{"사무실 잉크젯"});
    click(print, "인 쇄");
    ASSERT_EQ(office.printing.printed.size(), 1);
    EXPECT_EQ(office.printing.printed[0].paper.printer, "사무실 잉크젯");

    // Opened again, it is the report's printer; once gone from the workstation, a print is refused.
    QDialog &again = openDialog();
    EXPECT_EQ(find<QComboBox>(again, "프린터선택").currentText(), "사무실 잉크젯");
    // Takes the chosen printer off the workstation while the dialog still names it.
    office.printing.installed.removeLast();
    click(again, "인 쇄");
    EXPECT_THAT(office.messages.take().join(u'|').toStdString(), testing::HasSubstr("사무실 잉크젯"));
    EXPECT_EQ(office.printing.printed.size(), 1) << "never printed elsewhere";
}

TEST_F(MixCostPrint, TheDefaultPositionIsSavedAndRestoredByteForByte)
{
    QDialog &print = openDialog();
    const QByteArray saved = readFile(layout());
    // One answer is queued, and the first question uses it up. The second save goes through
    // without one.
    office.messages.answers = {Answer::No};
    click(print, "인쇄위치 기본값 저장");
    EXPECT_FALSE(QFileInfo::exists(ws.path("PRINT/FRX/MWONGA.layout"))) << "No changes nothing";
    click(print, "인쇄위치 기본값 저장");
    EXPECT_EQ(readFile(ws.path("PRINT/FRX/MWONGA.layout")), saved);
    // The footer and the printer setup both live in the layout file, so changing them makes it
    // differ from the saved copy; otherwise the restore would have nothing to prove.
    leaveWith("prtname", "4000");
    auto &setup = find<QPlainTextEdit>(print, "프린터설정내용");
    setup.setFocus();
    setup.setPlainText("DEVICE=LQ-1550\nFORM=A4");
    press(Qt::Key_Tab);
    EXPECT_NE(readFile(layout()), saved);
    click(print, "인쇄위치 기본값 복원");
    EXPECT_EQ(readFile(layout()), saved);
    EXPECT_EQ(office.messages.take(),
              QStringList({"현재값을 저장 하시겠습니까?", "현재값을 저장 하시겠습니까?",
                           "원래값을 복원 하시겠습니까?"}));
}

TEST_F(MixCostScreen, OpensCentredBelowTheRibbonAndScrollsWhatDoesNotFit)
{
    ws.vleft = 120;
    ws.vtop = 155;
    // A second screen is needed, because the fixture's own was built before the left and top
    // offsets were set.
    MWONGA placed(ws, nullptr);
    open(placed);
    // The free area starts right of the side panel and below the ribbon. On a display of 800 × 800
    // that leaves 680 × 645.
    const QRect room(QPoint(120, 155), placed.screen()->availableGeometry().bottomRight());
    EXPECT_TRUE(room.contains(placed.frameGeometry())) << "never over the ribbon or the side panel";
    // One pixel of difference is allowed, as centres are whole numbers and an odd width cannot be
    // halved exactly.
    EXPECT_LE(std::abs(placed.frameGeometry().center().x() - room.center().x()), 1);
    const auto *scroll = placed.findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible() || scroll->verticalScrollBar()->isVisible())
        << "the screen is larger than the room left of 800 × 800";
}

} // namespace
} // namespace jaje
