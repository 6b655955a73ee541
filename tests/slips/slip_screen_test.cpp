/*
 * Plays a clerk at the slip screen 전표입력1 with keys and clicks, on both engines. furnish() stores
 * partners, items and an earlier receipt, the fixture opens the screen, and each step relies on
 * the focus and the boxes that the step before left behind. Results are checked twice, in the
 * boxes and lists of the window and in the slips read back from the server, because the two may
 * differ, as with VAT shown whole but stored exactly. Messages, previews and the opening of other
 * windows are caught by office and ws, where the tests can set answers and inspect what was asked.
 */
#include "masters/partner_master_screen.h"
#include "platform/print/pdf.h"
#include "platform/ui/date_box.h"
#include "slips/slip_register.h"
#include "slips/slip_screen.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/office.h"
#include "support/outside.h"
#include "workstation/data_access.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;

const QDate monday(2026, 3, 16);

// Two partners, three items, a haulage company, and a receipt of last week that makes 철근 D13 the
// default item of 대한철강.
void furnish(Office &office)
{
    office.store("jego120", {{{"k2_code", "0001"},
                              {"k2_company", "대한철강"},
                              {"k2_gubun", "매입"},
                              {"k2_ctel", "02-555-1234"},
                              {"k2_i_amt00", 1500000}},
                             {{"k2_code", "0002"}, {"k2_company", "한빛상사"}, {"k2_gubun", "소모"}}});
    // The three code parts joined give the item's code on a slip: 01, 01 and 0002 make 01010002.
    const auto item = [](const char *middle, const char *serial, const char *name, Decimal price) {
        return Record{{"k1_code1", "01"}, {"k1_code2", middle}, {"k1_code3", serial},
                      {"k1_inven", name}, {"k1_unit", "TON"},   {"k1_pri", price}};
    };
    office.store("jego110", {item("01", "0001", "철근 D10", Decimal::scaled(435, 2)),
                             item("01", "0002", "철근 D13", Decimal::scaled(10050, 2)),
                             item("02", "0001", "시멘트", 80)});
    office.store("pdrt110", {{{"d11_code", "000001"}, {"d11_cname", "한길운수"}}});
    // Dated a week earlier, so the list of the day starts empty while the default item of 0001 is
    // still found.
    office.store("JEGO210", {{{"K21_DATE", monday.addDays(-7)},
                              {"K21_SLIPNO", 1},
                              {"K21_IO_TAG", "01"},
                              {"K21_12CODE", "0001"},
                              {"K21_12COMP", "대한철강"},
                              {"K21_11CODE", "01010002"},
                              {"K21_11INVE", "철근 D13"}}});
}

class SlipScreen : public testing::TestWithParam<Engine>
{
protected:
    // Members are built before this body runs, so office is ready although it is declared further
    // down.
    SlipScreen() { furnish(office); }

    // The figures of the day's slips as the server holds them.
    QStringList stored()
    {
        // Reads from the server, so the VAT appears with its decimals, which the screen rounds
        // away.
        return lines(readSlips(ws, monday)
                         .select({"K21_SLIPNO", "K21_12COMP", "K21_11CODE", "K21_IO_TAG", "K21_GUBUN",
                                  "K21_QTY", "K21_AMT", "K21_VAT", "K21_CNO", "K21_UPRI"}));
    }

    Office office{GetParam()};
    Workstation &ws = office.ws;
};
ON_BOTH_ENGINES(SlipScreen);

// The control that has or will have the focus when the window next takes the keyboard.
QString focusIn(const QWidget &window)
{
    // Focus changes may still be waiting in the event queue and must be handled before asking.
    QApplication::processEvents();
    // Asks the window and not the application, so there is an answer even while another window is
    // active. No focus gives an empty name.
    return window.focusWidget() ? window.focusWidget()->objectName() : QString();
}

void tabs(int count, Qt::KeyboardModifiers modifiers = {})
{
    for (int tab = 0; tab < count; ++tab)
        press(Qt::Key_Tab, modifiers);
}

TEST_P(SlipScreen, SlipAfterSlipIsEnteredByKeyboardAlone)
{
    // The sequence cannot be reordered: each key goes to the control that the previous one left in
    // focus.
    전표입력1 screen(ws, nullptr);
    open(screen);
    EXPECT_EQ(focusIn(screen), "Grid3") << "the day's list has the focus";

    // A partner by the search box brings its default item; Enter goes from the item to the quantity.
    press(Qt::Key_Tab);
    EXPECT_EQ(focusIn(screen), "Text3");
    // The beginning of the name is enough. The receipt of last week then supplies 철근 D13, and the
    // partner's kind 매입 supplies code 01.
    type("대한");
    press(Qt::Key_Return);
    EXPECT_EQ(textOf(screen, "거래처명"), "대한철강");
    EXPECT_EQ(focusIn(screen), "Grid2");
    EXPECT_EQ(textOf(screen, "TXT품목명"), "철근 D13");
    EXPECT_EQ(textOf(screen, "TXT구분코드"), "01");
    EXPECT_EQ(textOf(screen, "txt전화번호"), "02-555-1234");
    press(Qt::Key_Return);
    type("3");
    // Leaving the quantity works out the amount: 3 x 100.50 = 301.5 gives 302. The fifth tab ends
    // in the box that is stored as K21_CNO.
    tabs(5);
    EXPECT_EQ(textOf(screen, "TXT금액"), "302");
    EXPECT_EQ(textOf(screen, "TXT부가세"), "30") << "30.15, shown whole";
    type("12가3456");
    press(Qt::Key_Tab);
    // Filled in once the box before it is left; slips 2 and 3 take over both values without
    // typing.
    EXPECT_EQ(textOf(screen, "Text27"), "4,500.00");
    press(Qt::Key_F2);

    // The next slip of the same partner: the focus is back in the item list.
    EXPECT_EQ(focusIn(screen), "Grid2");
    // One row up from 철근 D13 is 철근 D10 at 4.35, so 50 of it make 217.5, stored as 218 with VAT
    // 21.75.
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    type("50");
    press(Qt::Key_Tab);
    press(Qt::Key_F2);

    // Another partner and another item by their names, each from its pick list.
    tabs(4);
    EXPECT_EQ(focusIn(screen), "거래처명");
    type("한빛");
    // Has to be arranged before the Tab that opens the pick list, since the list takes the
    // keyboard once it is open.
    inNextWindow([](QWidget &pickList) {
        EXPECT_EQ(pickList.windowTitle(), " 검 색  결  과   ");
        press(Qt::Key_Return);
    });
    press(Qt::Key_Tab);
    EXPECT_EQ(textOf(screen, "거래처코드"), "0002");
    EXPECT_EQ(focusIn(screen), "TXT품목명");
    type("시멘트");
    // The same arrangement for the item: the list opens on leaving the name box, and Enter takes
    // its current row.
    inNextWindow([](QWidget &) { press(Qt::Key_Return); });
    press(Qt::Key_Tab);
    EXPECT_EQ(textOf(screen, "TXT품목코드"), "01020001");
    tabs(4);
    EXPECT_EQ(focusIn(screen), "txt수량");
    type("10");
    press(Qt::Key_Tab);
    press(Qt::Key_F2);

    // Slip 3 keeps 01 and 매입 from the slips before, although 한빛상사 is stored as 소모: picking a
    // partner through the name box leaves the kind alone. The VAT of slip 1 is 30.15, though the
    // box showed 30.
    EXPECT_THAT(stored(), ElementsAre("1|대한철강|01010002|01|매입|3|302|30.15|12가3456|4500",
                                      "2|대한철강|01010001|01|매입|50|218|21.75|12가3456|4500",
                                      "3|한빛상사|01020001|01|매입|10|800|80|12가3456|4500"));
    const QStringList shown = shownRows(find<QTableView>(screen, "Grid3"));
    ASSERT_EQ(shown.size(), 3);
    // The list formats the stored figures: the quantity with three decimals, the price with two
    // and the VAT of 21.75 as 22.
    EXPECT_EQ(shown[1],
              "2026.03.16|01|매입|2|대한철강|01010001|철근 D10||TON|50.000|4.35|218|22|미발행|12가3456||0|"
              "4,500.00|태송");
    // One question for each registration. With no answers set, the question is taken as agreed to.
    EXPECT_THAT(office.messages.take(),
                ElementsAre("입력 하시겠습니까?", "입력 하시겠습니까?", "입력 하시겠습니까?"));
}

TEST_P(SlipScreen, ThePartnerNameHasItsCaptionAndThePartnerCodeTakesDigitsOnly)
{
    전표입력1 screen(ws, nullptr);
    open(screen);
    QStringList captions;
    for (const char *box : {"거래처코드", "거래처명"}) {
        for (const QLabel *label : screen.findChildren<QLabel *>()) {
            // The buddy is what ties a caption to its box, and a shortcut in the caption would
            // lead there. Each box must have exactly one such label.
            if (label->buddy() == &find<QLineEdit>(screen, box))
                captions << label->text();
        }
    }
    EXPECT_THAT(captions, ElementsAre("거래처코드", "거래처명"));

    // Adds one character at a time to what the box has kept. The letters and the dash are turned
    // away, so 0 and 1 remain and make 01.
    for (const char *typed : {"a", "0", "가", "1", "-"})
        fill(screen, "거래처코드", textOf(screen, "거래처코드") + typed);
    EXPECT_EQ(textOf(screen, "거래처코드"), "01");
}

TEST_P(SlipScreen, TwoScreensThatBothShowAnEmptyDayRegisterOneAndTwo)
{
    const auto other = office.startWorkstation();
    전표입력1 first(ws, nullptr);
    전표입력1 second(*other, nullptr);
    // Each stands for the window of a program of its own, which the other does not block.
    first.setModal(false);
    second.setModal(false);
    open(first);
    open(second);
    // The second screen registers first, so the first one still shows an empty day when its turn
    // comes and must nevertheless get number 2.
    for (전표입력1 *screen : {&second, &first}) {
        fill(*screen, "Text3", "대한");
        press(Qt::Key_Return);
        click(*screen, "등록");
    }
    EXPECT_THAT(lines(readSlips(ws, monday).select({"K21_SLIPNO", "K21_11INVE"})),
                ElementsAre("1|철근 D13", "2|철근 D13"));
    // After its own registration the first screen also lists the slip of the other, so it has read
    // the day again from the server.
    EXPECT_EQ(shownRows(find<QTableView>(first, "Grid3")).size(), 2);
}

TEST_P(SlipScreen, WorksOnItsOwnDayWhateverDayAWindowBesideItChose)
{
    전표입력1 slips(ws, nullptr);
    // Both windows use the same workstation, so a date kept there by one could reach the other.
    거래처코드입력 partners(ws, nullptr);
    for (QWidget *window : std::initializer_list<QWidget *>{&slips, &partners}) {
        // Neither may block the other, because the test works in both by turns.
        static_cast<QDialog *>(window)->setModal(false);
        open(*window);
    }
    // Leaving the date box afterwards makes the other window take April 1 as its day. The slip,
    // the list and the print variable below must all stay on March 16.
    fill(partners, "작업일자", "2026.04.01");
    press(Qt::Key_Tab);
    open(slips);
    fill(slips, "Text3", "대한");
    press(Qt::Key_Return);
    click(slips, "등록");
    EXPECT_THAT(lines(readSlips(ws, monday).select({"K21_SLIPNO", "K21_11INVE"})), ElementsAre("1|철근 D13"));
    EXPECT_EQ(shownRows(find<QTableView>(slips, "Grid3")).size(), 1);
    press(Qt::Key_F9);
    ASSERT_EQ(office.printing.previewed.size(), 1u);
    EXPECT_EQ(office.printing.previewed[0].variables["S_DATE"].date(), monday);
}

// A day with two slips: 600 of 철근 D13 at 10, and 5 of 철근 D10.
class SlipScreenOnADay : public SlipScreen
{
protected:
    SlipScreenOnADay()
    {
        // Each amount is 10 times the quantity. No VAT is given, so it reads back as 0, and both
        // slips carry serial 5.
        const auto slip = [](int number, const char *code, const char *item, int quantity) {
            return Record{{"K21_DATE", monday},  {"K21_SLIPNO", number},     {"K21_IO_TAG", "01"},
                          {"K21_GUBUN", "매입"}, {"K21_12CODE", "0001"},     {"K21_12COMP", "대한철강"},
                          {"K21_11CODE", code},  {"K21_11INVE", item},       {"K21_PRI", 10},
                          {"K21_QTY", quantity}, {"K21_AMT", 10 * quantity}, {"K21_SERIAL", 5}};
        };
        // Stored before the opening, because the screen reads the day when it opens and shows the
        // first slip.
        office.store("JEGO210", {slip(1, "01010002", "철근 D13", 600), slip(2, "01010001", "철근 D10", 5)});
        open(screen);
    }

    QStringList listed() { return shownRows(find<QTableView>(screen, "Grid3")); }
    // Gives the list the focus as the Tab key would, so that it reacts as it does for a clerk.
    void focusList(const QString &name) { find<QTableView>(screen, name).setFocus(Qt::TabFocusReason); }

    전표입력1 screen{ws, nullptr};
};
ON_BOTH_ENGINES(SlipScreenOnADay);

TEST_P(SlipScreenOnADay, ACorrectionNeverDividesTheStoredQuantityAgain)
{
    // Opening alone has filled the boxes from slip 1, without any choice in the list.
    EXPECT_EQ(textOf(screen, "TXT전표번호"), "1");
    EXPECT_EQ(textOf(screen, "txt수량"), "600.000");

    // A registration by weight: 600 in units of 400 is 2 (1.5 up), while the amount stays that of 600.
    fill(screen, "txt수량", "600");
    // With a weight set, the quantity stored is 600 / 400 = 1.5, rounded to 2, while the amount
    // stays 600 x 10 = 6000 and its VAT 600.
    fill(screen, "Text4", "400");
    press(Qt::Key_Tab);
    press(Qt::Key_F2);
    EXPECT_THAT(stored(), ElementsAre("1|대한철강|01010002|01|매입|600|6000|0||0",
                                      "2|대한철강|01010001|01|매입|5|50|0||0",
                                      "3|대한철강|01010002|01|매입|2|6000|600||0"));
    // The new slip takes over the serial of the lowest slip of the day.
    EXPECT_EQ(readSlips(ws, monday)[2]["K21_SERIAL"].integer(), 5);

    // Choosing a slip clears the weight, so that correcting it keeps the quantity shown.
    focusList("Grid3");
    // Goes to the first row and so loads slip 1 into the boxes again.
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(textOf(screen, "Text4"), "0");
    fill(screen, "txt비고사항", "고침");
    // If the weight of 400 were still in its box, this would turn the 600 into 2.
    press(Qt::Key_F3);
    EXPECT_EQ(readSlips(ws, monday)[0]["K21_QTY"].number(), 600);
    EXPECT_EQ(readSlips(ws, monday)[0]["K21_REMK"].text(), "고침");
    EXPECT_EQ(focusIn(screen), "Grid3");
    EXPECT_EQ(textOf(screen, "TXT전표번호"), "1");

    // A number that the day does not hold changes nothing.
    fill(screen, "TXT전표번호", "9");
    fill(screen, "txt비고사항", "없는 전표");
    press(Qt::Key_F3);
    EXPECT_THAT(office.messages.take(),
                ElementsAre("입력 하시겠습니까?", "수정 하시겠습니까?", "수정 하시겠습니까?"));
    EXPECT_EQ(readSlips(ws, monday).where(col("K21_REMK") == "없는 전표").rowCount(), 0);
}

TEST_P(SlipScreenOnADay, ARegistrationShowsTheNewSlipSoThatACorrectionRewritesItAndNoOther)
{
    EXPECT_EQ(textOf(screen, "TXT전표번호"), "1");
    fill(screen, "txt수량", "600");
    fill(screen, "Text4", "400");
    fill(screen, "txt비고사항", "새 전표");
    press(Qt::Key_F2);
    // The number box has moved from 1 to 3. Without that, the F3 below would overwrite slip 1 with
    // the data of the new one.
    EXPECT_EQ(textOf(screen, "TXT전표번호"), "3");
    EXPECT_EQ(textOf(screen, "txt수량"), "2.000") << "as stored";
    EXPECT_EQ(textOf(screen, "Text4"), "0");
    // Row 2, counted from 0, is the third slip.
    EXPECT_EQ(find<QTableView>(screen, "Grid3").currentIndex().row(), 2);
    EXPECT_EQ(focusIn(screen), "Grid2") << "ready for the partner's next slip";

    fill(screen, "txt비고사항", "고친 전표");
    press(Qt::Key_F3);
    // Slip 3 keeps quantity 2 through the correction, because the box showed the stored figure and
    // the weight was back at 0.
    EXPECT_THAT(lines(readSlips(ws, monday).select({"K21_SLIPNO", "K21_QTY", "K21_REMK"})),
                ElementsAre("1|600|", "2|5|", "3|2|고친 전표"));
}

TEST_P(SlipScreenOnADay, ACorrectionKeepsADirectionThatTheKindListLacks)
{
    // Written past the screen, which could not produce this direction itself: the code 1 is
    // missing from the list of kinds.
    updateRows(ws, slipTable, {{"K21_IO_TAG", "1"}}, Sql("K21_SLIPNO = ?", {2}));
    click(screen, "해당날자만보기"); // reads the day again
    focusList("Grid3");
    press(Qt::Key_Down);
    EXPECT_EQ(textOf(screen, "TXT구분코드"), "1");
    // Saves the slip untouched. The direction must come from its box and not from a kind looked up
    // in the list, or 1 would be lost.
    press(Qt::Key_F3);
    EXPECT_EQ(readSlips(ws, monday)[1]["K21_IO_TAG"].text(), "1");
}

TEST_P(SlipScreenOnADay, ADeletionAsksAndMakesTheSlipBeforeCurrent)
{
    focusList("Grid3");
    press(Qt::Key_Down);
    // Covers one question: the first click is declined and both slips stay, the second is agreed
    // to and slip 2 goes.
    office.messages.answers = {Answer::No};
    click(screen, "삭제");
    EXPECT_EQ(listed().size(), 2);
    click(screen, "삭제");
    EXPECT_THAT(office.messages.take(), ElementsAre("현재 선택된 전표번호:2\n데이타를 삭제 합니까?",
                                                    "현재 선택된 전표번호:2\n데이타를 삭제 합니까?"));
    EXPECT_THAT(lines(readSlips(ws, monday).select({"K21_SLIPNO"})), ElementsAre("1"));
    // With slip 2 gone, the one before it fills the boxes.
    EXPECT_EQ(textOf(screen, "TXT전표번호"), "1");

    // On a day without slips it asks about number 0 and deletes nothing.
    find<DateBox>(screen, "txt작업일자").setFocus(Qt::TabFocusReason);
    // The new date takes effect on leaving the box, so the Tab is needed before the list is empty.
    find<DateBox>(screen, "txt작업일자").setValue(monday.addDays(1));
    press(Qt::Key_Tab);
    EXPECT_TRUE(listed().isEmpty());
    click(screen, "삭제");
    EXPECT_THAT(office.messages.take(), ElementsAre("현재 선택된 전표번호:0\n데이타를 삭제 합니까?"));
    // Slip 1 and the receipt of last week are left, so the deletion for number 0 touched nothing.
    EXPECT_EQ(readRows(ws, slipTable).rowCount(), 2);
}

TEST_P(SlipScreenOnADay, TheVatOptionTheItemFilterAndTheHaulageCompany)
{
    fill(screen, "TXT단가", "100.50");
    fill(screen, "txt수량", "3");
    press(Qt::Key_Tab);
    EXPECT_EQ(textOf(screen, "TXT금액"), "302");
    // The caption changes with the state of the box, so the next click has to look for the new
    // text. The amount and VAT are worked out again at once: 275 and 27 make up the 302.
    click(screen, "부가세별도");
    EXPECT_EQ(find<QCheckBox>(screen, "chk부가세포함").text(), "부가세포함");
    EXPECT_EQ(textOf(screen, "TXT금액"), "275");
    EXPECT_EQ(textOf(screen, "TXT부가세"), "27");
    click(screen, "부가세포함");
    EXPECT_EQ(textOf(screen, "TXT금액"), "302");

    fill(screen, "Text5", "한길");
    // A part of the name opens the pick list, which is closed with Enter; the name and the code
    // are then both filled.
    inNextWindow([](QWidget &) { press(Qt::Key_Return); });
    press(Qt::Key_Return);
    EXPECT_EQ(textOf(screen, "Text5"), "한길운수");
    EXPECT_EQ(textOf(screen, "Text6"), "000001");

    // The item of the item-name box: the shown list narrows, the numbering does not.
    click(screen, "해당품목만보기");
    // The name box holds 철근 D13, which does not begin with 철근 D10, so slip 2 is hidden.
    EXPECT_EQ(listed().size(), 1);
    EXPECT_THAT(listed()[0].toStdString(), testing::HasSubstr("철근 D13"));
    press(Qt::Key_F2);
    // One slip was on view, yet the new number is 3, counted from all the slips of the day.
    EXPECT_EQ(readSlips(ws, monday)[2]["K21_SLIPNO"].integer(), 3);
    // 30.2 is a tenth of the rounded 302. Leaving the quantity had given 30.15, so the option
    // worked out the VAT anew.
    EXPECT_EQ(readSlips(ws, monday)[2]["K21_VAT"].number(), Decimal::scaled(302, 1));
    EXPECT_EQ(readSlips(ws, monday)[2]["U_COMP"].text(), "한길운수");
    // The filter is still on: slips 1 and 3 are of 철근 D13, and slip 2 stays hidden.
    EXPECT_EQ(listed().size(), 2);
}

TEST_P(SlipScreenOnADay, PrintsTheListShownAndExportsTheWholeDay)
{
    focusList("Grid3");
    // Narrows the list to slip 1, which lets the print and the export be told apart.
    click(screen, "해당품목만보기");
    press(Qt::Key_F9);
    ASSERT_EQ(office.printing.previewed.size(), 1u);
    const PrintJob job = office.printing.previewed[0];
    EXPECT_EQ(job.layoutFile, office.ws.path("PRINT/전표입력.layout"));
    EXPECT_EQ(job.rows.rowCount(), 1);

    // The folder and the PDF in it are removed when the test ends.
    QTemporaryDir folder;
    writePdf(job, folder.filePath("slips.pdf"));
    // Needs the pdftotext program; the dash sends the text to standard output, where it can be
    // searched.
    const QString text = outputOf("pdftotext", {"-layout", folder.filePath("slips.pdf"), "-"});
    for (const char *expected : {"매입 / 소모 전표", "(주) 태 송 레 미 콘", "일자 : 2026.03.16", "대한철강",
                                 "철근 D13", "600.000", "6,000"})
        EXPECT_THAT(text.toStdString(), testing::HasSubstr(expected));
    EXPECT_THAT(text.toStdString(), testing::Not(testing::HasSubstr("철근 D10")));

    click(screen, "엑셀");
    EXPECT_THAT(office.messages.take(),
                ElementsAre("[ Excel\\전표입력_전표입력.xls ] 파일이 생성 되었습니다."));
    // Reads the exported file with the xlrd module of Python and prints the rows of its first
    // sheet, so the test does not rely on the program's own code to check the result.
    const QString sheet = outputOf(
        "/usr/bin/python3", {"-c",
                             "import sys, xlrd; s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
                             "print([s.row_values(r) for r in range(s.nrows)])",
                             office.ws.path("Excel/전표입력_전표입력.xls")});
    EXPECT_THAT(sheet.toStdString(), testing::HasSubstr("철근 D10"))
        << "the export holds what the filter hides";
}

TEST_P(SlipScreenOnADay, TheIssueSlipsOfAMonthAreBookedOnTheDayThatTheBoxShows)
{
    QStringList opened;
    Record handed;
    // Takes the place of the real opening: it notes the name and arguments and stores a slip on
    // the first day, so the list has something to show afterwards.
    ws.openByName = [&](const QString &name, QWidget *, const Record &arguments) {
        opened << name;
        handed = arguments;
        office.store("JEGO210",
                     {{{"K21_DATE", arguments["ins_date"]}, {"K21_SLIPNO", 1}, {"K21_11INVE", "철근 D10"}}});
        return true;
    };
    const auto period = [&](QDate first, QDate last) {
        find<DateBox>(screen, "시작일").setValue(first);
        find<DateBox>(screen, "종료일").setValue(last);
        click(screen, "출고전표자동입력");
    };
    // Two days only, but in two months. The refusal must come before the window opens, so nothing
    // is noted.
    period({2026, 3, 31}, {2026, 4, 1});
    EXPECT_THAT(office.messages.take(), ElementsAre("한달씩 작업가능합니다. 날짜확인해주세요!!!"));
    EXPECT_TRUE(opened.isEmpty());

    // Both dates lie in March, so the reversed period is accepted and handed on as chosen, without
    // swapping.
    period({2026, 3, 20}, {2026, 3, 5});
    EXPECT_THAT(opened, ElementsAre("data_input"));
    EXPECT_EQ(handed["ins_date"].date(), QDate(2026, 3, 20));
    EXPECT_EQ(handed["ins_date1"].date(), QDate(2026, 3, 5));
    // The day of the screen follows the first date, not the earlier one.
    EXPECT_EQ(textOf(screen, "txt작업일자"), "2026.03.20");
    EXPECT_EQ(listed().size(), 1) << "read at once for the date shown";
    EXPECT_EQ(ws.c_date, QDate(2026, 3, 20));

    // A refusal thrown while the window is being opened must end as a message and not leave the
    // click.
    ws.openByName = [](const QString &, QWidget *, const Record &) -> bool { throw Refusal("생성 실패"); };
    period({2026, 3, 2}, {2026, 3, 5});
    EXPECT_THAT(office.messages.take(), ElementsAre("생성 실패"));
}

TEST_P(SlipScreenOnADay, APartnerThatNeverDeliveredBringsNoItemButItsKind)
{
    EXPECT_EQ(textOf(screen, "TXT품목명"), "철근 D13") << "from the first slip";
    // 0002 has no slip from which to take an item, so the item boxes of the previous partner are
    // emptied and the price goes to 0. The kind 소모 gives code 02.
    fill(screen, "Text3", "한빛");
    press(Qt::Key_Return);
    EXPECT_EQ(textOf(screen, "거래처코드"), "0002");
    for (const char *box : {"TXT품목코드", "TXT품목명", "TXT규격", "TXT단위"})
        EXPECT_EQ(textOf(screen, box), "") << box;
    EXPECT_EQ(textOf(screen, "TXT단가"), "0.00");
    EXPECT_EQ(textOf(screen, "TXT구분코드"), "02");
    EXPECT_EQ(textOf(screen, "TXT거래구분"), "소모");
    EXPECT_EQ(textOf(screen, "txt수량"), "600.000") << "the figures stay";

    // The search text matches no partner, so the boxes keep 0002.
    fill(screen, "Text3", "없는 거래처");
    press(Qt::Key_Return);
    EXPECT_EQ(textOf(screen, "거래처코드"), "0002") << "a search that finds nothing chooses nothing";
}

TEST_P(SlipScreenOnADay, AUserWhoMayOnlyLookIsRefusedBeforeAnyQuestion)
{
    // The screen is already open, so the rights have to be checked at the command itself and not
    // just at the opening.
    ws.logIn("guest", "손님", "c");
    const std::vector<std::function<void()>> commands{[] { press(Qt::Key_F2); }, [] { press(Qt::Key_F3); },
                                                      [this] { click(screen, "삭제"); }};
    for (const auto &command : commands) {
        command();
        // The refusal is the single message each time: the question whether to register, correct
        // or delete was not asked.
        EXPECT_THAT(office.messages.take(), ElementsAre("여기서는 조회만 할 수 있습니다!!"));
    }
    EXPECT_EQ(readSlips(ws, monday).rowCount(), 2);
}

TEST_P(SlipScreenOnADay, TheKindDialogIsRefusedOnAViewOnlyWorkstation)
{
    QStringList opened;
    ws.openByName = [&](const QString &name, QWidget *, const Record &) {
        opened << name;
        return true;
    };
    mapLaboratoryDrive(ws, "Y");
    // The same open screen refuses with H and opens the dialog with C, so the condition is looked
    // up at each press of F4.
    shareDataOn(ws, 'H');
    press(Qt::Key_F4);
    EXPECT_THAT(office.messages.take(), ElementsAre("여기서는 조회만 할 수 있습니다!!"));
    shareDataOn(ws, 'C');
    press(Qt::Key_F4);
    EXPECT_THAT(opened, ElementsAre("nkind4"));
    EXPECT_EQ(focusIn(screen), "Grid2") << "the partner list chose its partner";
}

} // namespace
} // namespace jaje
