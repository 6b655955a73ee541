/*
 * Drives the asphalt report screen through clicks, typed boxes and the Tab key, and checks what it
 * shows, stores and prints. The screen and the tests share one workstation, whose local tables the
 * base fixture fills with a design, two log rows and two shipments. Each test opens the screen
 * before acting on it, then reads the boxes, the log table, the recorded preview or the messages
 * kept by the office. The expected stocks all start from the closing stock of the first document.
 */
#include "platform/print/document.h"
#include "production/asphalt_report_screen.h"
#include "support/clerk.h"
#include "support/office.h"
#include "support/printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;

// Reads the first page alone, so a caller that concludes something from a missing text must know
// that there is no second page.
QStringList textsOf(const printout::Document &document)
{
    QStringList texts;
    for (const printout::Mark &mark : document.page(1))
        texts << mark.text;
    return texts;
}

// Two documents of series 5, the first with its closing stock, and the shipments of the second's day.
class AsphaltBooks : public testing::Test
{
protected:
    AsphaltBooks()
    {
        localTable(ws, local::mdesign).change([](DbaseTable &designs) {
            designs.append({{"msx", "005"}, {"code", 1}, {"gugyk", "WC-1"}});
        });
        localTable(ws, local::sengsan).change([](DbaseTable &log) {
            log.append({{"docuno", "2026031401"},
                        {"tdate", QDate(2026, 3, 14)},
                        {"no", 1},
                        {"msx", "005"},
                        {"sno", 1},
                        {"I5", 40},
                        {"B51", 100},
                        {"BA5", 900},
                        {"TONGJANG", 5000000}});
            // This row has issues of 30 and 120 but no opening or closing stock, so any stock
            // later found in it was put there by a roll from the row before.
            log.append({{"docuno", "2026031501"},
                        {"tdate", QDate(2026, 3, 15)},
                        {"no", 2},
                        {"msx", "005"},
                        {"sno", 1},
                        {"OJ", 30},
                        {"CA5", 120},
                        {"TONGJANG", 5000000},
                        {"TONGJANG1", 4200000},
                        {"TUKGI1", "우천"},
                        {"BI3", "점검"}});
        });
        localTable(ws, local::song).change([](DbaseTable &song) {
            song.append({{"DATE", QDate(2026, 3, 15)},
                         {"SCODE", "100001"},
                         {"SAHO", "한빛건설"},
                         {"HYUN", "하양"},
                         {"BCODE", "B020"},
                         {"BHAP", "밀입도13"},
                         {"LUBE", 15.5_d}});
            song.append({{"DATE", QDate(2026, 3, 15)},
                         {"SCODE", "200001"},
                         {"SAHO", "경산시청"},
                         {"HYUN", "압량"},
                         {"BCODE", "B020"},
                         {"BHAP", "밀입도13"},
                         {"LUBE", 20}});
        });
    }
    // Reads the table again at each call, so two results taken before and after a step can be
    // compared. The tests count on rows[1] being the document of 15 March.
    Table stored() { return documents::inHeldOrder(localTable(ws, local::sengsan).read()); }

    Office office;
    // Refers into office and is therefore declared after it.
    Workstation &ws = office.ws;
};

class AsphaltScreen : public AsphaltBooks
{
protected:
    QString shown(const QString &box) { return textOf(screen, box).trimmed(); }
    // The document shown, previewed through its print dialog: true when it was, once.
    bool previewed()
    {
        click(screen, "인쇄");
        // Without a dialog this gives null and the function returns false, so the ASSERT_TRUE in
        // the calling test stops it before previewed[0] is read.
        const QPointer<QDialog> dialog = screen.findChild<QDialog *>("인쇄대화상자");
        if (!dialog)
            return false;
        click(*dialog, "미리보기");
        return office.printing.previewed.size() == 1;
    }

    // A base class is constructed before the members of the class derived from it, so the tables
    // are already filled when the screen is made; the screen is also destroyed while the office
    // still exists.
    sengsan1 screen{ws, nullptr};
};

TEST_F(AsphaltScreen, OpensOnTheLastDocumentWithTheFirstSeriesAndTheStepOff)
{
    open(screen);
    EXPECT_EQ(shown("서류번호"), "2026031501");
    EXPECT_EQ(find<QComboBox>(screen, "mde_Cbo").currentText(), "1");
    EXPECT_FALSE(find<QCheckBox>(screen, "Check1").isChecked());
    EXPECT_EQ(shown("text51"), "우천");
    // The funds of the opening: the bank fell, and nothing is owed either way in empty books.
    EXPECT_THAT(lines(screen.funds()), ElementsAre("5000000|4200000|-800000|0|0|0|0|0|0"));
}

TEST_F(AsphaltScreen, LeavingAReceiptRollsTheRowWithTheStepOff)
{
    open(screen);
    fill(screen, "I5", "25");
    // Tab takes the focus off the box, and leaving the box is what rolls the row.
    press(Qt::Key_Tab);
    const Table rows = stored();
    const TableRow row = rows[1];
    EXPECT_EQ(row["I5"].number(), 25);
    EXPECT_EQ(row["J5"].number(), 100);  // the row before's closing
    EXPECT_EQ(row["B51"].number(), 95);  // 100 + 25 − 30
    EXPECT_EQ(row["JA4"].number(), 900); // the kerosene too
    // The kerosene had no receipt, so its closing is the opening less the issue: 900 − 120 = 780.
    EXPECT_EQ(row["BA5"].number(), 780);
    EXPECT_EQ(shown("B51"), "95.00");
    EXPECT_EQ(shown("입고월누계1"), "65.00"); // 40 + 25
    EXPECT_EQ(shown("출고월누계15"), "120.00");
}

TEST_F(AsphaltScreen, MovingWithTheStepOffChangesNoStockAndTheBankBalancesMakeTheFunds)
{
    open(screen);
    // Taken after opening, so the comparison covers the two moves alone and nothing that opening
    // the screen may have written.
    const Table before = stored();
    click(screen, "<-");
    click(screen, "->");
    EXPECT_EQ(lines(stored()), lines(before));

    fill(screen, "text50", "4500000");
    press(Qt::Key_Tab);
    EXPECT_EQ(stored()[1]["TONGJANG1"].number(), 4500000);
    EXPECT_THAT(lines(screen.funds()), ElementsAre("5000000|4500000|-500000|0|0|0|0|0|0"));
}

TEST_F(AsphaltScreen, ShowsTheWorkingDaysOutputOnItsSecondPage)
{
    open(screen);
    auto &pages = find<QTabWidget>(screen, "PF");
    // QTabWidget sends tabBarClicked only for a real mouse click, not from setCurrentIndex, so the
    // test emits it itself to go through the same signals as a user's click.
    emit pages.tabBarClicked(1);
    pages.setCurrentIndex(1);
    QWidget &output = *pages.widget(1);
    EXPECT_THAT(
        shownRows(find<QTableView>(output, "grid2")),
        ElementsAre("한빛건설|하양|밀입도13|15.50", "경산시청|압량|밀입도13|20.00", "||총합계|35.50"));
    EXPECT_EQ(textOf(output, "text16").trimmed(), "16"); // 15.5 in whole tons
    EXPECT_EQ(textOf(output, "text1").trimmed(), "20");
}

TEST_F(AsphaltScreen, PrintsTheFundsAndTheDayOfTheDocument)
{
    open(screen);
    ASSERT_TRUE(previewed());
    const Record &printed = office.printing.previewed[0].variables;
    EXPECT_EQ(printed["차액1"].number(), -800000);
    EXPECT_EQ(printed["pdd"].text(), "15");
    EXPECT_EQ(printed["T_GI1"].text(), "우천");
    EXPECT_EQ(printed["GER1_1"].text(), "한빛건설");

    // The form prints the asphalt plant's part, and none of the concrete plant's.
    const printout::Document document(office.printing.previewed[0]);
    // With just one page, the texts gathered below are those of the whole document, which the
    // check for an absent heading depends on.
    ASSERT_EQ(document.pageCount(), 1);
    const QStringList texts = textsOf(document);
    for (const char *shown : {"2026031501", "폐아스콘", "등유( L)", "점검", "40.00", "120.00", "-800,000",
                              "한빛건설", "15.50", "우천"})
        EXPECT_TRUE(texts.contains(shown)) << shown;
    EXPECT_EQ(texts.count("생산량(ton)"), 2) << "the lines' heading too";
    EXPECT_FALSE(texts.contains("1. 인원현황"));
}

// The stock printed is the document's own line, not the line that was rolled last.
TEST_F(AsphaltScreen, PrintsTheStockOfTheLineShownWhicheverWasRolledLast)
{
    open(screen);
    fill(screen, "I5", "25");
    press(Qt::Key_Tab); // rolls the second line: 100 + 25 − 30
    click(screen, "<-");
    EXPECT_EQ(shown("서류번호"), "2026031401");
    ASSERT_TRUE(previewed());
    const Record &printed = office.printing.previewed[0].variables;
    // The first document's own closing stock; the roll of the second line would have given 95
    // here.
    EXPECT_EQ(printed["JG1"].number(), 100);
    EXPECT_EQ(printed["IP1"].number(), 40);
    EXPECT_EQ(printed["IN1"].number(), 65) << "the month's receipts, 40 + 25";
    EXPECT_EQ(printed["JG15"].number(), 900);
    // The note was typed on the second document only and must not follow to the first.
    EXPECT_TRUE(printed["BI3"].text().isEmpty());
    EXPECT_EQ(printed["pdd"].text(), "14");
}

TEST_F(AsphaltScreen, ShipmentQuantitiesWarnFirstAndKeepTheDaysMoneyAndNotes)
{
    localTable(ws, local::송장).change([](DbaseTable &slips) {
        // Two different mixes on one day, so the document of that day ends up with two rows, and
        // each has to carry the money and the notes.
        for (const char *mix : {"5002", "5001"})
            slips.append({{"DATE", QDate(2026, 3, 15)}, {"BCODE", mix}, {"BHAP", "밀입도13"}, {"LUBE", 6}});
    });
    open(screen);
    const Table before = stored();
    // Sets the answer for the first click only; the stored rows must then be unchanged, and the
    // second click goes through to the completion message.
    office.messages.answers = {Answer::No};
    click(screen, "출하량입력");
    EXPECT_EQ(office.messages.take(), QStringList{" 입고량이 지워 집니다!! 작업 하시겠습니까?"});
    EXPECT_EQ(lines(stored()), lines(before));

    click(screen, "출하량입력");
    EXPECT_EQ(office.messages.take().last(), "출하량 입력 완료!!");
    const Table rows = stored().where(col("docuno") == "2026031501");
    // Asserted before the loop, which would pass without checking anything if there were no rows.
    ASSERT_EQ(rows.rowCount(), 2);
    for (const TableRow row : rows) {
        EXPECT_EQ(row["TONGJANG"].number(), 5000000);
        EXPECT_EQ(row["TONGJANG1"].number(), 4200000);
        EXPECT_EQ(row["TUKGI1"].text(), "우천");
        EXPECT_EQ(row["BI3"].text(), "점검");
        EXPECT_EQ(row["OJ"].number(), 0); // the issue goes, as the warning says
    }
    EXPECT_EQ(shown("text51"), "우천");
}

} // namespace
} // namespace jaje
