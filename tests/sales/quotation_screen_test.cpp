/*
 * Drives the quotation form by keyboard and button: numbered rows of boxes beside a list of all
 * quotations. Registering stores the rows under the next number and reads the list again. In
 * correction mode a move in the list loads that quotation into the boxes; outside it, a move
 * clears them. Printing takes the stored values and ignores unsaved text. A question without a
 * prepared answer counts as yes, and a view-only workstation can still print.
 */
#include "../masters/printed_text.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "sales/quotation_screen.h"
#include "sales/quotations.h"
#include "setup/sample_sales.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;
using testing::HasSubstr;

const QDate today(2026, 3, 16);

// The firm's registration, customers with sites, five specifications and two quotations already made.
std::unique_ptr<Workstation> furnished(Office &office)
{
    storeSampleFirm(office.directory());
    office.store("pdrt110", {{{"d11_code", "100001"}, {"d11_cname", "한빛건설(주)"}},
                             {{"d11_code", "100002"}, {"d11_cname", "대림산업"}}});
    office.store("pdrt165", {{{"d11_code", "100001"}, {"d16_code", "0001"}, {"d16_cname", "하양 물류창고"}},
                             {{"d11_code", "100001"}, {"d16_code", "0002"}, {"d16_cname", "진량 공장"}}});
    office.store("pdrt140", {{{"d14_code", "0101"}, {"d14_name", "25-21-150"}},
                             {{"d14_code", "0102"}, {"d14_name", "25-24-150"}},
                             {{"d14_code", "0103"}, {"d14_name", "25-27-150"}},
                             {{"d14_code", "0104"}, {"d14_name", "25-30-150"}},
                             {{"d14_code", "0201"}, {"d14_name", "25-21-120"}}});
    office.store(
        quotationTable,
        {{{"si", 1},
          {"P_DATE", today},
          {"S_DATE", today},
          {"D11_cname", "대림산업"},
          {"gubun", "부가세포함"}},
         {{"si", 2}, {"P_DATE", QDate(2026, 3, 2)}, {"D11_cname", "나중건설"}, {"gubun", "부가세별도"}}});
    // The line has number 4 although it is the only one, so loading must fill the first row of
    // boxes and not the fourth.
    office.store(quotationLineTable, {{{"BAL_DATE", today},
                                       {"si", 1},
                                       {"si1", 4},
                                       {"D14_NAME", "25-21-150"},
                                       {"d31_qty", 1},
                                       {"d31_pri", 1},
                                       {"d31_amt", 1},
                                       {"d31_vat", 0}}});
    // Started last, so that the workstation finds the firm and the books already stored.
    return office.startWorkstation();
}

class QuotationScreen : public OfficeOnEngine
{
protected:
    QuotationScreen() { open(screen); }

    QString box(const QString &name) { return textOf(screen, name); }
    Grid &list() { return find<Grid>(screen, "Grid1"); }
    void moveInList(Qt::Key key)
    {
        list().setFocus();
        press(key);
    }
    QStringList numbers() { return lines(list().rows().select({"si"})); }

    // Members are built in this order: the workstation, the reference to it, then the screen that
    // takes the reference. Moving the screen up would hand it a reference that is not yet bound.
    // open() runs in the constructor's body, when all three exist.
    std::unique_ptr<Workstation> station = furnished(office);
    Workstation &clerkWs = *station;
    청구서 screen{clerkWs, nullptr};
};
ON_BOTH_ENGINES(QuotationScreen);

// A specification looked up in a row: the text typed, then the keys of its list, if one opens.
struct RowTyped {
    const char *search;
    std::function<void()> inList; // none where the text finds one specification
    // Figures are kept as the text a clerk types, with and without thousands separators: both
    // 55,000 and 58500 have to be read. There is no amount, because the form works it out.
    const char *quantity;
    const char *price;
    const char *vat;
};

TEST_P(QuotationScreen, AClerkRegistersElevenRowsByKeyboardThenLoadsChangesPrintsAndDeletesThem)
{
    fill(screen, "거래처명", "한빛");
    press(Qt::Key_Return);
    EXPECT_EQ(box("거래처코드"), "100001") << "one customer is taken without a list";
    fill(screen, "현장명", "물류");
    press(Qt::Key_Return);
    EXPECT_EQ(box("현장코드"), "0001");

    // Takes the list's first row. For 21 that is 25-21-120, code 0201, before 25-21-150, code
    // 0101: the list runs by name and not by code.
    const auto enterTakes = [] { press(Qt::Key_Return); };
    const std::vector<RowTyped> typed{
        {"150", [] { press(Qt::Key_Down), press(Qt::Key_Return); }, "2.5", "55,000", "13,750"},
        {"27", {}, "0.5", "5", "0"},
        {"21", enterTakes, "6", "58500", "35,100"},
        {"150",
         [] {
             press(Qt::Key_Down), press(Qt::Key_Down), press(Qt::Key_Return);
             press(Qt::Key_Escape); // from row 4 on, Enter does not close the list
         },
         "1.25", "61,000", "7625"},
        {"30", {}, "0.33", "57000", "1,881"},
        {"24", {}, "4", "60,000", "24,000"},
        {"21-150", {}, "2.75", "55,500", "15,263"},
        {"120", {}, "1.5", "59,999", "9,000"},
        {"27", {}, "10", "62,000", "62,000"},
        {"30-", {}, "0.01", "49", "0"},
        {"24-150", {}, "7.5", "56,000", "42,000"}};
    fill(screen, "규격1", "");
    for (const RowTyped &row : typed) {
        type(row.search);
        // An empty function is false, so no handler waits for a window where the text finds one
        // specification. Otherwise the handler must be set before Enter opens the list.
        if (row.inList)
            inNextWindow([&row](QWidget &) { row.inList(); });
        press(Qt::Key_Return); // the lookup, then on to the quantity
        // Five Enters lead from the quantity over price, amount, VAT and one more box to the next
        // row's search box. The amount is worked out on leaving the price.
        for (const char *text : {row.quantity, row.price, "", row.vat, ""}) {
            type(text);
            press(Qt::Key_Return);
        }
    }
    EXPECT_EQ(box("금액8"), "    89999") << "1.5 × 59,999 is 89,998.5, rounded away from zero";
    click(screen, "등록");

    // 2.5 × 55,000; 0.5 × 5 = 2.5 → 3; 1.5 × 59,999 = 89,998.5 → 89,999; 0.01 × 49 = 0.49 → 0.
    const QStringList stored{
        "1|0102|25-24-150|2.5|55000|137500|13750",  "2|0103|25-27-150|0.5|5|3|0",
        "3|0201|25-21-120|6|58500|351000|35100",    "4|0103|25-27-150|1.25|61000|76250|7625",
        "5|0104|25-30-150|0.33|57000|18810|1881",   "6|0102|25-24-150|4|60000|240000|24000",
        "7|0101|25-21-150|2.75|55500|152625|15263", "8|0201|25-21-120|1.5|59999|89999|9000",
        "9|0103|25-27-150|10|62000|620000|62000",   "10|0104|25-30-150|0.01|49|0|0",
        "11|0102|25-24-150|7.5|56000|420000|42000"};
    // The new quotation gets number 3 although number 2 belongs to 2 March: numbers run on across
    // days.
    EXPECT_THAT(
        lines(quotationLines(clerkWs, today, 3)
                  .select({"si1", "d14_code", "d14_name", "d31_qty", "d31_pri", "d31_amt", "d31_vat"})),
        testing::ElementsAreArray(stored));
    EXPECT_THAT(shownRows(list()), ElementsAre("1|2026.03.16|2026.03.16|대림산업|", "2|2026.03.02||나중건설|",
                                               "3|2026.03.16|2026.03.16|한빛건설(주)|하양 물류창고"));
    EXPECT_EQ(list().currentIndex().row(), 2) << "the new quotation is the list's";
    EXPECT_EQ(box("순번"), "0") << "the number box stays";

    // Correction mode: moving in the list loads; the first row's lines came from the fourth row.
    click(screen, "견적서수정");
    // From row 2, the new quotation, two moves up reach number 1.
    moveInList(Qt::Key_Up);
    moveInList(Qt::Key_Up);
    EXPECT_EQ(box("순번"), "1");
    EXPECT_EQ(box("규격1"), "25-21-150");
    EXPECT_EQ(box("규격2"), "    ");
    moveInList(Qt::Key_Down);
    moveInList(Qt::Key_Down);
    EXPECT_EQ(box("순번"), "3");
    EXPECT_EQ(box("거래처명"), "한빛건설(주)");
    EXPECT_EQ(find<QComboBox>(screen, "구분").currentText(), "부가세별도");
    // Loaded figures are padded to a fixed width, and the quantity gets two decimals: 2.5 shows as
    // 2.50.
    EXPECT_EQ(QStringList({box("수량1"), box("단가1"), box("금액1"), box("세액1")}),
              QStringList({"   2.50", " 55000", "     137500", "     13750"}));

    // A change of date and a row left blank: the lines move and close up.
    find<DateBox>(screen, "견적일").setValue(QDate(2026, 3, 20));
    fill(screen, "규격2", "");
    fill(screen, "비고1", "운반비 별도");
    click(screen, "수 정");
    // Lines are stored under date and number, so a new date has to move them and leave nothing
    // under the old one.
    EXPECT_TRUE(quotationLines(clerkWs, today, 3).isEmpty());
    const Table changed = quotationLines(clerkWs, QDate(2026, 3, 20), 3);
    // Eleven rows less the blanked second one. Its number stays unused: 1, 3, 4, 5.
    EXPECT_EQ(changed.rowCount(), 10);
    EXPECT_EQ(
        lines(changed.select({"si1", "d14_name", "d31_amt"})).first(4),
        QStringList({"1|25-24-150|137500", "3|25-21-120|351000", "4|25-27-150|76250", "5|25-30-150|18810"}))
        << "the rows loaded 1 to 11 and are stored by where they stand now";
    EXPECT_EQ(changed[0]["d31_remk"].text(), "운반비 별도");

    // The print is of the stored quotation, whatever the boxes hold now.
    fill(screen, "규격1", "인쇄되지 않음");
    click(screen, "인쇄");
    // This is the test's first take(), so it also shows that registering and changing raised no
    // message.
    EXPECT_THAT(office.messages.take(), ElementsAre("인쇄하시겠습니까?"));
    ASSERT_EQ(office.printing.previewed.size(), 1U);
    const PrintJob &job = office.printing.previewed.front();
    // Ten lines are stored, yet the job has 17 rows, the same number as in the later test that
    // prints without a preview.
    EXPECT_EQ(job.rows.rowCount(), 17);
    // The blanked row's amount of 3 is gone from the sum; with it the total would be 2,106,187.
    EXPECT_EQ(job.variables["t1_amt"].number(), 2106184) << "the sum of the ten lines";
    EXPECT_EQ(job.variables["t1_vat"].number(), 210619);
    const std::string printed = printedText(job, office.directory() + "/청구서.pdf");
    for (const char *part :
         {"견 적 서", "No. 3", "한빛건설(주) 귀하", "2026.03.20", "하양 물류창고", "000-00-00000",
          "태송레미콘(주)", "홍길동", "경상북도 경산시 진량읍 공단로 100", "053-000-0001",
          "￦ 2,106,184 원정 (부가세별도)", "합 계 35.84 2,106,184 210,619", "운반비 별도"})
        EXPECT_THAT(printed, HasSubstr(part));
    // Rebuilds each line as it is printed: quantity with two decimals, thousands separators in
    // price and amount, and a blank for an amount of 0, as with 0.01 × 49. simplified() removes
    // the space that the blank leaves at the end.
    for (const QString &line :
         lines(changed.select({"d14_name", "d31_qty", "d31_pri", "d31_amt", "d31_vat"}))) {
        const QStringList cell = line.split(u'|');
        const QString row =
            QString("레 미 콘 %1 ㎥ %2 %3 %4")
                .arg(cell[0], QLocale(QLocale::English).toString(cell[1].toDouble(), 'f', 2),
                     QLocale(QLocale::English).toString(cell[2].toLongLong()),
                     cell[3] == "0" ? QString() : QLocale(QLocale::English).toString(cell[3].toLongLong()))
                .simplified();
        EXPECT_THAT(printed, HasSubstr(row.toStdString()));
    }
    EXPECT_THAT(printed, testing::Not(HasSubstr("인쇄되지 않음")));

    // No answer is prepared, so the question counts as yes and the quotation goes together with
    // its lines.
    click(screen, "삭제");
    EXPECT_THAT(office.messages.take(), ElementsAre("현재 자료를 삭제 합니다. 진행할까요 ?"));
    EXPECT_EQ(numbers(), QStringList({"1", "2"}));
    EXPECT_TRUE(quotationLines(clerkWs, QDate(2026, 3, 20), 3).isEmpty());
}

TEST_P(QuotationScreen, OpensOnTheFirmAndEveryQuotationWhichTheWorkDateOnlyPositions)
{
    EXPECT_EQ(screen.windowTitle(), "견적서등록");
    EXPECT_EQ(find<QLabel>(screen, "SAUPNO").text(), "000-00-00000");
    EXPECT_EQ(find<QLabel>(screen, "COMPANY").text(), "태송레미콘(주)");
    EXPECT_EQ(find<QLabel>(screen, "COMPADDR").text(), "경상북도 경산시 진량읍 공단로 100");
    EXPECT_FALSE(find<QToolButton>(screen, "window-close").isEnabled());
    EXPECT_EQ(find<QComboBox>(screen, "구분").currentText(), "부가세별도");
    EXPECT_EQ(box("비고1"), QString(20, u' '));
    EXPECT_EQ(numbers(), QStringList({"1", "2"}));
    EXPECT_EQ(clerkWs.c_date, today);

    // The first quotation of the day, or else the last row; the list takes the focus and follows.
    click(screen, "견적서수정");
    auto &workDate = find<DateBox>(screen, "text8");
    // The expected number changes with every round, so none can pass on what the round before
    // loaded. 1 January has no quotation and falls back to the last row.
    for (const auto &[day, number] : std::vector<std::pair<QDate, QString>>{
             {QDate(2026, 3, 2), "2"}, {today, "1"}, {QDate(2026, 1, 1), "2"}}) {
        workDate.setValue(day);
        workDate.setFocus();
        press(Qt::Key_Return);
        EXPECT_EQ(box("순번"), number) << day.toString().toStdString();
        EXPECT_TRUE(list().hasFocus());
        EXPECT_EQ(clerkWs.c_date, day);
    }
    EXPECT_EQ(numbers(), QStringList({"1", "2"})) << "another day lists the same quotations";
}

TEST_P(QuotationScreen, AHeaderClickOrdersTheListOnTheSameQuotationUntilItIsReadAgain)
{
    list().setCurrentRow(0);
    emit list().horizontalHeader()->sectionClicked(3); // 거래처명
    EXPECT_EQ(numbers(), QStringList({"2", "1"})) << "나중건설 before 대림산업";
    // Quotation 1 now stands on row 1: the cursor followed the record and not the index.
    EXPECT_EQ(list().current().value()["si"].integer(), 1);
    EXPECT_EQ(list().model()->headerData(3, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::red));

    // Registering reads the list again, which restores the order by number and takes away the red
    // caption. Nothing was filled in for it: a form without a customer is stored too, as number 3.
    click(screen, "등록");
    EXPECT_EQ(numbers(), QStringList({"1", "2", "3"}));
    EXPECT_FALSE(list().model()->headerData(3, Qt::Horizontal, Qt::ForegroundRole).isValid());
}

TEST_P(QuotationScreen, OutsideCorrectionModeMovingClearsTheFormAndUntickingClearsAllButTheVatMode)
{
    fill(screen, "거래처명", "새 거래처");
    fill(screen, "수량3", "2");
    // After clearing, the number box reads 0 and the text boxes hold four blanks, so a comparison
    // with an empty text would fail.
    moveInList(Qt::Key_Down);
    EXPECT_EQ(QStringList({box("순번"), box("거래처명"), box("수량3"), box("규격코드3")}),
              QStringList({"0", "    ", "    ", "    "}));

    click(screen, "견적서수정");
    moveInList(Qt::Key_Up);
    EXPECT_EQ(box("거래처명"), "대림산업");
    EXPECT_EQ(find<QComboBox>(screen, "구분").currentText(), "부가세포함");
    find<QComboBox>(screen, "구분").setCurrentText("부가세별도");
    click(screen, "견적서수정");
    EXPECT_EQ(QStringList({box("순번"), box("거래처명"), box("규격1")}), QStringList({"0", "    ", "    "}));
    EXPECT_EQ(find<QComboBox>(screen, "구분").currentText(), "부가세별도");
    EXPECT_EQ(find<DateBox>(screen, "견적일").value(), today);
}

TEST_P(QuotationScreen, AmountsAreQuantityTimesPriceWhenThePriceIsLeftAndWrittenWhole)
{
    struct Case {
        const char *quantity;
        const char *price;
        const char *amount;
    };
    // Halves round away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. 가 counts as 0.
    // Amounts are padded to nine places, but 1,000 × 1,234,567 needs ten and is written in full.
    for (const Case &given : {Case{"2.5", "100", "      250"}, Case{"0.5", "5", "        3"},
                              Case{"-0.5", "5", "       -3"}, Case{"3", "", "        0"},
                              Case{"가", "100", "        0"}, Case{"1,000", "1,234,567", "1234567000"}}) {
        fill(screen, "수량1", given.quantity);
        fill(screen, "단가1", given.price);
        press(Qt::Key_Tab);
        EXPECT_EQ(box("금액1"), given.amount) << given.quantity << " × " << given.price;
    }
    fill(screen, "금액1", "777");
    fill(screen, "수량1", "9");
    EXPECT_EQ(box("금액1"), "777") << "only leaving the price works the amount out";
    fill(screen, "단가1", "1");
    click(screen, "인쇄"); // a button pressed from the price box leaves it first
    // Leaving the price replaces the typed 777 with 9 × 1.
    EXPECT_EQ(box("금액1"), "        9");
}

TEST_P(QuotationScreen, AViewOnlyWorkstationPrintsButRegistersChangesAndDeletesNothing)
{
    // The drive is mapped after the screen has opened, so the commands have to look at it when
    // they are pressed.
    mapLaboratoryDrive(clerkWs, "Y");
    for (const char *command : {"등록", "수 정", "삭제"})
        click(screen, command);
    EXPECT_THAT(office.messages.take(),
                ElementsAre("여기서는 조회만 할 수 있습니다!!", "여기서는 조회만 할 수 있습니다!!",
                            "여기서는 조회만 할 수 있습니다!!"));
    EXPECT_EQ(numbers(), QStringList({"1", "2"}));
    EXPECT_EQ(quotationLines(clerkWs, today, 1).rowCount(), 1);

    click(screen, "인쇄");
    EXPECT_EQ(office.printing.previewed.size(), 1U);
}

TEST_P(QuotationScreen, QuestionsAnsweredNoChangeNothingAndAnUntickedPreviewGoesStraightToThePrinter)
{
    for (const char *command : {"삭제", "인쇄"}) {
        // Each question uses up one No. Later clicks without a prepared answer go through as yes,
        // which is how the second press of the quit button closes the screen.
        office.messages.answers.push_back(Answer::No);
        click(screen, command);
    }
    EXPECT_EQ(numbers(), QStringList({"1", "2"}));
    EXPECT_TRUE(office.printing.previewed.empty());

    click(screen, "미리보기");
    EXPECT_EQ(clerkWs.미리보기, 0);
    click(screen, "인쇄");
    ASSERT_EQ(office.printing.printed.size(), 1U);
    EXPECT_EQ(office.printing.printed[0].rows.rowCount(), 17);
    EXPECT_TRUE(office.printing.previewed.empty());
    // Emits the signal directly in place of a real right click; it must add an edit without
    // another print.
    emit find<QPushButton>(screen, "Command7").customContextMenuRequested({});
    EXPECT_EQ(office.printing.edited.size(), 1U) << "a right click edits the layout";
    EXPECT_EQ(office.printing.printed.size(), 1U);

    auto &quit = find<QPushButton>(screen, "Command1");
    office.messages.answers.push_back(Answer::No);
    quit.click();
    EXPECT_TRUE(screen.isVisible());
    quit.click();
    EXPECT_FALSE(screen.isVisible());
    // The questions about deleting and printing are in the list too, hence Contains.
    EXPECT_THAT(office.messages.take(), testing::Contains(" 종료하시겠습니까?"));
}

TEST_P(QuotationScreen, AChangeOfANumberWithoutAQuotationIsRefusedAndTheFormKeepsItsValues)
{
    fill(screen, "규격1", "새 규격");
    // The first value is typed, the second is what the message quotes: 가 is read as 0.
    for (const auto &[typed, read] :
         std::vector<std::pair<QString, QString>>{{"0", "0"}, {"9", "9"}, {"가", "0"}}) {
        fill(screen, "순번", typed);
        click(screen, "수 정");
        EXPECT_THAT(office.messages.take(),
                    ElementsAre(QString("No. %1 견적서가 없습니다. 목록에서 견적서를 고르세요.").arg(read)));
    }
    EXPECT_EQ(box("규격1"), "새 규격");
    EXPECT_EQ(quotationLines(clerkWs, today, 1).rowCount(), 1);
    EXPECT_TRUE(quotationLines(clerkWs, today, 9).isEmpty());
}

} // namespace
} // namespace jaje
