/*
 * Works the report screens as a clerk would, through boxes, option buttons and function keys, and
 * checks the grid, the panels beside it, the print jobs and the messages. F2 runs the query, F3
 * exports and F4 prints. The figures come from the same stored purchases as in the tests of the
 * calculations, here with the rounding and grouping of the display. The screens of one test share
 * the office's workstation, through which a report name or a kind can pass from one to another.
 */
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "purchase_books.h"
#include "reports/report_screens.h"
#include "support/clerk.h"

#include <QComboBox>
#include <QFileInfo>

namespace jaje {
namespace {

class ReportScreens : public testing::TestWithParam<Engine>
{
protected:
    ReportScreens() { books::storePurchases(office); }

    // Sets the period and the kind, and runs the query.
    void ask(QWidget &screen, Period period, const QString &kind)
    {
        clerk::find<DateBox>(screen, "시작일자").setValue(period.first);
        clerk::find<DateBox>(screen, "끝일자").setValue(period.last);
        // A null kind leaves the box as the screen opened it, whereas an empty one is typed in as
        // such.
        if (!kind.isNull())
            clerk::fill(screen, "TXT구분코드", kind);
        clerk::press(Qt::Key_F2);
    }

    static QString boxText(QWidget &screen, const QString &name) { return clerk::textOf(screen, name); }

    // Moves the kind list so many places down (up, where negative), by keyboard.
    static void chooseKind(QWidget &screen, int steps)
    {
        // Keys go to the widget in focus, so the list has to have it before the arrows are
        // pressed.
        clerk::find<QComboBox>(screen, "Combo1").setFocus();
        for (int step = 0; step < std::abs(steps); ++step)
            clerk::press(steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    PrintJob printed()
    {
        // Earlier prints are dropped, so that the one returned belongs to this key press.
        office.printing.previewed.clear();
        clerk::press(Qt::Key_F4);
        // Throws because a GoogleTest ASSERT can't be used in a function that returns a value.
        if (office.printing.previewed.empty())
            throw std::runtime_error("nothing was printed");
        return office.printing.previewed.back();
    }

    Office office{GetParam()};
};

const Period march{QDate(2025, 3, 10), QDate(2025, 3, 20)};
const Period lateFebruary{QDate(2025, 2, 20), QDate(2025, 3, 20)};

TEST_P(ReportScreens, DailyReportShowsTheSupplierOfTheRowBesideTheWhole)
{
    매입소모일보 screen(office.ws, nullptr);
    clerk::open(screen);
    ask(screen, march, "03");
    clerk::click(screen, "거래처별");
    auto &grid = clerk::find<QTableView>(screen, "Grid1");
    // The total is 2,201 + 20 + 5,000 = 7,221. Quantities show without decimals here, so the 4.5
    // consumed by 0001 reads 5.
    EXPECT_EQ(
        clerk::shownRows(grid),
        QStringList({"|0001| 대한상사|톤|6|5,000|2,201|20|7,221", "매입|0002|한일건재|톤|15|700|200|20|920",
                     "매입|0012|한일건재|톤|4|300|40|4|344", "|0001| 대한상사|톤|5|5,000|240|24|5,264",
                     "소모|0002|한일건재|톤|1|700|20|2|722"}))
        << "a fixed set of columns, the total with the carried-over amount";
    // The query alone doesn't fill the supplier's panel; that waits for a move in the grid.
    EXPECT_EQ(boxText(screen, "TXT거래처명"), "");

    grid.setFocus();
    // One step down reaches supplier 0002. Its panel goes by name and so includes 0012: 240 + 24 +
    // 700 + 300 = 1,264.
    clerk::press(Qt::Key_Down);
    EXPECT_EQ(boxText(screen, "TXT거래처명"), "한일건재");
    EXPECT_EQ(boxText(screen, "TXT매입합계"), "1,264");
    EXPECT_EQ(boxText(screen, "TXT소모합계"), "722");
    EXPECT_EQ(boxText(screen, "TXT매입총계합계"), "8,485");
    EXPECT_EQ(boxText(screen, "TXT기타총계금액"), "0");

    const PrintJob job = printed();
    EXPECT_EQ(QFileInfo(job.layoutFile).fileName(), "매입소모일보_거1.layout");
    EXPECT_EQ(job.variables["sub_title"].text(), "(거래처별)");
    // The number of the view, here the one by supplier.
    EXPECT_EQ(job.variables["chek"].integer(), 5);
    EXPECT_EQ(job.variables["이월합계"].number(), 6000) << "each supplier once";
    EXPECT_EQ(job.rows.rowCount(), 5);
    // The print gets every field of the rows, not just the eight columns on the screen.
    EXPECT_EQ(job.rows.fields().size(), 18U);

    clerk::click(screen, "품목별");
    EXPECT_EQ(clerk::shownRows(grid).size(), 6 + 3) << "each direction's items, then the totals";
    EXPECT_EQ(boxText(screen, "TXT매입합계"), "1,264") << "the panel keeps its figures";
}

TEST_P(ReportScreens, DailyReportNamesTheFormOfTheViewForTheExportAndTheLayout)
{
    // A name left by another report, which must not decide the names of the export or the layout.
    office.ws.finame = "다른보고서";
    매입소모일보 screen(office.ws, nullptr);
    clerk::open(screen);
    ask(screen, march, "");
    clerk::click(screen, "일 자 별");
    // Drops what was said so far, so that the one message counted below is the answer to F3.
    office.messages.take();
    clerk::press(Qt::Key_F3);
    const QStringList said = office.messages.take();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.front().endsWith("매입소모일보_매입소모일보_거.xls ] 파일이 생성 되었습니다."))
        << said.front().toStdString();
    // View 2 has five columns in the spec, and the grid adds one of its own.
    EXPECT_EQ(clerk::find<QTableView>(screen, "Grid1").model()->columnCount(), 5 + 1);
    clerk::click(screen, "인쇄위치조정");
    ASSERT_EQ(office.printing.edited.size(), 1U);
    EXPECT_EQ(QFileInfo(office.printing.edited.back().layoutFile).fileName(), "매입소모일보_거.layout");
    EXPECT_EQ(office.printing.edited.back().rows.fields().size(), 18U)
        << "every column, though the grid shows six";
}

TEST_P(ReportScreens, MonthlyReportFillsBothPanelsFromTheRow)
{
    office.ws.finame = "다른보고서";
    매입소모월보 screen(office.ws, nullptr);
    clerk::open(screen);
    // Opening the screen is enough to replace the name left by another report.
    EXPECT_EQ(office.ws.finame, "매입소모월보");
    ask(screen, lateFebruary, "");
    auto &grid = clerk::find<QTableView>(screen, "Grid1");
    const QString empty = "0|0|0|0|0|0|0|0|0";
    // Twelve months follow the names, nine of them in the shared run of zeros. The supplier's name
    // is stored with a leading blank, which the replacement puts into the expected row.
    EXPECT_EQ(clerk::shownRows(grid), QStringList({"대한상사|모래|0|0|2,485|" + empty + "|태송",
                                                   "한일건재|모래|0|11|242|" + empty + "|태송",
                                                   "한일건재|모래|0|0|44|" + empty + "|태송"})
                                          .replaceInStrings("대한상사", " 대한상사"));
    grid.setFocus();
    clerk::press(Qt::Key_Down);
    // The panel follows the code of the row: 11 in February and 220 in March make 231, and the 44
    // of 0012, a supplier of the same name, stays out.
    EXPECT_EQ(boxText(screen, "TXT매입합계"), "231");
    EXPECT_EQ(boxText(screen, "TXT소모금액"), "20");
    EXPECT_EQ(boxText(screen, "TXT매입총계합계"), "2,496");
    const QString nine = "|0|0|0|0|0|0|0|0|0";
    EXPECT_EQ(clerk::shownRows(clerk::find<QTableView>(screen, "월별합계")),
              QStringList({"매입|0|11|2,485" + nine, "소모|0|0|286" + nine, "기타|0|0|0" + nine}));

    // Switching to quantities refills the grid at once, but the panels still hold amounts until
    // the row changes. Then only the total boxes are filled, with 1 + 15 = 16, and the amount
    // boxes go blank.
    clerk::click(screen, "수량");
    EXPECT_EQ(clerk::shownRows(grid).at(1), "한일건재|모래|0|1|16|" + empty + "|태송");
    EXPECT_EQ(boxText(screen, "TXT매입금액"), "210") << "the panels wait for the grid";
    clerk::press(Qt::Key_Down);
    EXPECT_EQ(boxText(screen, "TXT매입금액"), "");
    EXPECT_EQ(boxText(screen, "TXT매입합계"), "16");
}

TEST_P(ReportScreens, SupplierReportRunsOnLeavingTheLastItem)
{
    거래처별수불 screen(office.ws, nullptr);
    clerk::open(screen);
    ask(screen, march, "");
    auto &grid = clerk::find<QTableView>(screen, "Grid1");
    EXPECT_EQ(grid.model()->rowCount(), 8) << "by day, supplier and item";
    clerk::fill(screen, "시작품목", "01020003");
    clerk::fill(screen, "끝품목", "01020003");
    // No F2 here: leaving the box of the last item runs the query with the new range.
    clerk::press(Qt::Key_Tab);
    EXPECT_EQ(clerk::shownRows(grid),
              QStringList({"2025.03.14|0002|한일건재|01020003|모래|톤|20.00|5.00|1.00|110|22|태송",
                           "2025.03.20|0001| 대한상사|01020003|모래|톤|20.00|0.00|2.00|0|44|태송"}));
    // Focus alone fills the panels, from the first row: 100 bought from 0002. The consumption of
    // all suppliers is 22 + 44 = 66.
    grid.setFocus();
    EXPECT_EQ(boxText(screen, "TXT매입금액"), "100");
    EXPECT_EQ(boxText(screen, "TXT기타합계"), "");
    EXPECT_EQ(boxText(screen, "TXT소모총계합계"), "66");
}

TEST_P(ReportScreens, UnpaidAmountsShowThePaymentDateOnlyWherePaid)
{
    거래처수불상세 screen(office.ws, nullptr);
    clerk::open(screen);
    // The codes go in before the query, as ask() presses F2 at its end.
    clerk::fill(screen, "시작코드", "0002");
    clerk::fill(screen, "끝코드", "0002");
    ask(screen, march, QString());
    // The opening row was never paid and shows a blank date. After it the balance moves only on 14
    // March, where 50 was paid of 110.
    EXPECT_EQ(
        clerk::shownRows(clerk::find<QTableView>(screen, "Grid1")),
        QStringList(
            {"2023.03.01|0002|한일건재||||0.00|0|0|0|0|123,456,789,012||0|123,456,789,012|    ",
             "2025.02.20|0002|한일건재|01020002|모래|톤|1.00|10|10|1|11|0|2025.02.25|11|123,456,789,012|태송",
             "2025.03.10|0002|한일건재|01020002|모래|톤|10.00|10|100|10|110|0|2025.03.10|110|123,456,789,012|태송",
             "2025.03.14|0002|한일건재|01020003|모래|톤|5.00|20|100|10|110|0|2025.03.18|50|123,456,789,072|태송"}));
    const PrintJob job = printed();
    EXPECT_EQ(QFileInfo(job.layoutFile).fileName(), "거별수불상세.layout");
    EXPECT_EQ(job.variables["거래구분"].text(), "매입") << "as the screen names it on opening";
}

TEST_P(ReportScreens, APrintGetsTheKindLastChosenOnTheMonthlyReport)
{
    {
        매입소모월보 monthly(office.ws, nullptr);
        clerk::open(monthly);
        // One step down goes from 매입 to 소모. The screen is closed at the end of the block, so what
        // the daily report finds afterwards was kept outside it.
        chooseKind(monthly, 1);
        EXPECT_EQ(boxText(monthly, "TXT거래구분"), "소모");
        EXPECT_EQ(printed().variables["거래구분"].text(), "소모");
    }
    매입소모일보 daily(office.ws, nullptr);
    clerk::open(daily);
    EXPECT_EQ(boxText(daily, "TXT구분코드"), "02") << "the kind list's entry as the monthly report left it";
    // Going back up changes the box on this screen only; the print still says what the monthly
    // report chose.
    chooseKind(daily, -1);
    EXPECT_EQ(boxText(daily, "TXT거래구분"), "매입");
    EXPECT_EQ(printed().variables["거래구분"].text(), "소모")
        << "this screen's kind names nothing for the prints";
}

TEST_P(ReportScreens, UnitPricesAndHaulageWorkOutTheirColumns)
{
    {
        단가분석 screen(office.ws, nullptr);
        clerk::open(screen);
        clerk::fill(screen, "시작코드", "01020003");
        clerk::fill(screen, "끝코드", "01020003");
        ask(screen, lateFebruary, QString());
        clerk::click(screen, "품목별");
        // Stock is 10 opening + 5 received - 3 consumed = 12, while its value is 110 - 66 = 44,
        // from the receipts and consumptions alone.
        EXPECT_EQ(
            clerk::shownRows(clerk::find<QTableView>(screen, "Grid1")),
            QStringList({"2025.02.20| 대한상사|모래|톤|20|10.00|0.00|10.00|5.00|3.00|2.00|12.00|44||태송"}))
            << "the opening quantity counts in the stock, not in its value";
    }
    차량별운반현황 screen(office.ws, nullptr);
    clerk::open(screen);
    ask(screen, march, QString());
    // Haulage is 5 x 2,469 = 12,345 and its tax 1,234.5. Tax and sum are rounded each for itself,
    // to 1,235 and, from 13,579.5, to 13,580.
    EXPECT_EQ(
        clerk::shownRows(clerk::find<QTableView>(screen, "Grid1")).at(1),
        "2025.03.14|한일건재 : 01020003 : 모래|34나7890|20|5.00|100|10|110|1|2,469|12,345|1,235|13,580|태송");
    EXPECT_EQ(QFileInfo(printed().layoutFile).fileName(), "차량별운반현황1.layout");
}

} // namespace

ON_BOTH_ENGINES(ReportScreens);

} // namespace jaje
