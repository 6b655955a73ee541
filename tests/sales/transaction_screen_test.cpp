/*
 * Drives the two transaction screens as a clerk would, by typing, clicking and pressing keys,
 * against the furnished books. 거래명세 reads a customer as a whole, while 거래명세현 also shows a box for
 * the site. Both work on one workstation and share its report name finame, which opening,
 * activating, querying, printing and closing a screen change. Grids, message boxes, previews and
 * exported files are then compared with what the books should give. The order of the steps
 * matters, since the answer to a question is set before the click that asks it.
 */
#include "platform/print/printing.h"
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "sales/statement_books.h"
#include "sales/transaction_books.h"
#include "sales/transaction_screen.h"
#include "support/clerk.h"
#include "support/outside.h"
#include "workstation/data_access.h"
#include "workstation/start_tables.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;
using testing::IsEmpty;

// Date, site, specification and amount of each row, as shown.
QStringList shown(const Grid &grid)
{
    // Picks cells 0, 1, 4 and 6 of the grid. Cell 6 is the amount, the same column that the tests
    // type into, so a change in the order of columns affects both.
    QStringList rows;
    for (const QString &row : shownRows(grid)) {
        const QStringList cells = row.split(u'|');
        rows << QStringList{cells[0], cells[1], cells[4], cells[6]}.join(u'|');
    }
    return rows;
}

class TransactionScreens : public testing::Test
{
protected:
    TransactionScreens()
    {
        // The first-use date is written to fday before readFirstUseDate takes it over, because the
        // amounts carried in depend on it. finame gets a value that no screen sets, which lets a
        // test see it restored after the last one closes.
        furnishTransactions(office);
        updateRows(ws, "fday", {{"sday", firstUse}}, "1 = 1");
        readFirstUseDate(ws);
        ws.finame = "명_현황";
    }

    template <typename Kind>
    Kind &opened()
    {
        // The screen deletes itself on closing, and the QPointer kept in screens then turns null.
        // A test may therefore close a screen or leave it open, but must not use the returned
        // reference after closing.
        auto *screen = new Kind(ws, nullptr);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        open(*screen);
        screens.emplace_back(screen);
        return *screen;
    }

    void query(QWidget &screen, const QString &customer, const QString &site = {})
    {
        // Activating a screen also sets the report name, so the window is made active before
        // anything is typed, as it would be for a clerk. An empty site leaves whatever the site
        // box already holds.
        QApplication::setActiveWindow(&screen);
        fill(screen, "거래처코드", customer);
        if (!site.isEmpty())
            fill(screen, "현장코드", site);
        find<QPushButton>(screen, "Label3").click();
        settle();
    }

    ~TransactionScreens() override
    {
        // Deleting a null pointer does nothing, so screens already closed are passed over. This
        // body runs before the members are destroyed, so the remaining screens go while the office
        // and workstation they use still exist.
        for (const QPointer<QWidget> &screen : screens)
            delete screen.data();
    }

    // Must stay declared before ws, which is bound to a part of it.
    Office office;
    Workstation &ws = office.ws;
    std::vector<QPointer<QWidget>> screens;
};

TEST_F(TransactionScreens, BothStandSideBySideAndOnesQueryNeverChangesWhatTheOtherShowsOrPrints)
{
    거래명세 &customer = opened<거래명세>();
    거래명세현 &site = opened<거래명세현>();
    EXPECT_FALSE(customer.isModal());
    EXPECT_LE(customer.geometry().right(), site.geometry().left()) << "side by side";
    EXPECT_EQ(find<DateBox>(customer, "시작일자").value(), QDate(2026, 3, 1));
    EXPECT_EQ(find<DateBox>(site, "끝일자").value(), QDate(2026, 3, 16));
    EXPECT_FALSE(find<TextBox>(customer, "현장코드").isVisible());
    EXPECT_TRUE(find<TextBox>(site, "현장코드").isVisible());
    EXPECT_EQ(customer.findChild<QPushButton *>("인쇄설정") != nullptr, true);
    EXPECT_EQ(site.findChild<QPushButton *>("인쇄설정"), nullptr);

    // Both queries run before either grid is read. Had the screens shared their ledger, the
    // customer's grid would now show the three rows of site 0001.
    query(customer, "100001");
    query(site, "100001", "0001");
    EXPECT_THAT(shown(find<Grid>(customer, "Grid1")),
                ElementsAre("2026.03.03|0002|25-21-150|300,000", "2026.03.03|0001|25-24-150|65,000",
                            "2026.03.05|0001|25-21-150|62,000", "|0002|25-21-150|61,000"));
    EXPECT_THAT(shown(find<Grid>(site, "Grid1")),
                ElementsAre("2026.03.03|0001|25-21-150|180,000", "2026.03.03|0001|25-24-150|65,000",
                            "2026.03.05|0001|25-21-150|62,000"));
    EXPECT_EQ(find<NumberBox>(customer, "Text1").text(), "1,052,100");
    EXPECT_EQ(find<NumberBox>(site, "Text1").text(), "1,040,000");

    office.messages.answers = {Answer::Yes};
    QApplication::setActiveWindow(&customer);
    find<QPushButton>(customer, "인쇄").click();
    ASSERT_EQ(office.printing.previewed.size(), 1u);
    const PrintJob &job = office.printing.previewed[0];
    EXPECT_TRUE(job.layoutFile.endsWith("PRINT/거래명세서.layout"));
    // 300000 + 65000 + 62000 + 61000, so the February row counts in the printed total too. The
    // site screen's rows would give 307000.
    EXPECT_EQ(job.variables["TOTAMT"].number(), Decimal(488000)) << "its own rows, not the other screen's";
    EXPECT_EQ(job.variables["S31_11NAME"].text(), "한빛건설(주)");
    EXPECT_EQ(job.variables["S31_CNO"].text(), "504-81-12345");
    EXPECT_EQ(job.variables["청구처명"].text(), "대성토건");
    EXPECT_EQ(ws.finame, "거래명세서");
}

TEST_F(TransactionScreens, APeriodEndingBeforeItStartsIsToldAndKeepsTheStatementShown)
{
    거래명세 &customer = opened<거래명세>();
    query(customer, "100001");
    const QStringList before = shown(find<Grid>(customer, "Grid1"));
    // Without this check, two empty grids would compare as equal and the test would prove nothing.
    ASSERT_FALSE(before.isEmpty());
    fill(customer, "끝일자", "2026.02.28");
    query(customer, "100001");
    EXPECT_THAT(office.messages.take(), ElementsAre("종료일자가 시작일자보다 앞섭니다. 기간을 확인하세요."));
    EXPECT_EQ(shown(find<Grid>(customer, "Grid1")), before);
    EXPECT_EQ(find<DateBox>(customer, "끝일자").value(), QDate(2026, 2, 28)) << "what was typed stays";
}

TEST_F(TransactionScreens, TheReportNameFollowsOpeningQueryAndPrintAndComesBackOnClosing)
{
    거래명세현 &site = opened<거래명세현>();
    EXPECT_EQ(ws.finame, "거래명세현");
    // The file name of the export takes in the current report name, so the same button writes
    // another file once a query has changed finame. A right click on the button opens the exported
    // file.
    find<QPushButton>(site, "Command10").click();
    EXPECT_TRUE(QFile::exists(ws.path("Excel/거래원장_거래명세현.xls")));
    EXPECT_THAT(office.messages.take(), IsEmpty()) << "the export says nothing";
    emit find<QPushButton>(site, "Command10").customContextMenuRequested({});
    EXPECT_THAT(office.spreadsheet.opened, ElementsAre(ws.path("Excel/거래원장_거래명세현.xls")));

    query(site, "A00001");
    EXPECT_EQ(ws.finame, "거래원장1");
    find<QPushButton>(site, "Command10").click();
    // Reads the exported sheet back with Python's xlrd, which has to be installed for
    // /usr/bin/python3. Two rows are expected: the field names and the single March sale of
    // A00001.
    const QString sheet = outputOf(
        "/usr/bin/python3", {"-c",
                             "import sys, xlrd; s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
                             "print(s.row_values(0)[:3], s.nrows, s.row_values(1)[:2])",
                             ws.path("Excel/거래원장_거래원장1.xls")});
    EXPECT_EQ(sheet.trimmed(), "['D11_CODE', '거래처명', 'D16_CODE'] 2 ['A00001', '기타상사']");

    // The report name changes to 거래명세서 even though the print is declined. That is the name the
    // next screen finds when it opens.
    office.messages.answers = {Answer::No};
    find<QPushButton>(site, "인쇄").click();
    EXPECT_TRUE(office.printing.previewed.empty()) << "declined";
    EXPECT_EQ(ws.finame, "거래명세서");

    거래명세 &customer = opened<거래명세>();
    EXPECT_EQ(ws.finame, "거래명세");
    QApplication::setActiveWindow(&site);
    EXPECT_EQ(ws.finame, "거래명세현") << "activated again";
    // Each puts back the name it found on opening.
    customer.close();
    EXPECT_EQ(ws.finame, "거래명세서");
    site.close();
    EXPECT_EQ(ws.finame, "명_현황");
}

TEST_F(TransactionScreens, EditsInTheGridReachThePrintAndThePageSetUpHoldsForWhatFollows)
{
    거래명세 &customer = opened<거래명세>();
    query(customer, "A00001");
    // A00001 has one row, of 55000. The print must total the 50000 typed over it, so it reads the
    // edited rows and not the database again.
    typeIn(find<Grid>(customer, "Grid1"), 0, 6, "50000");
    office.messages.answers = {Answer::Yes};
    find<QPushButton>(customer, "인쇄설정").click();
    EXPECT_EQ(office.printing.pageSetups, 1);
    find<QPushButton>(customer, "인쇄").click();
    ASSERT_EQ(office.printing.previewed.size(), 1u);
    EXPECT_EQ(office.printing.previewed[0].variables["TOTAMT"].number(), Decimal(50000));
}

TEST_F(TransactionScreens, TheDisplayModeAndTheSortLayOutTheGridWhileThePrintKeepsTheLedgersOrder)
{
    거래명세현 &site = opened<거래명세현>();
    EXPECT_EQ(find<QComboBox>(site, "combo1").currentText(), "거래처및현장별");
    EXPECT_EQ(find<QComboBox>(site, "combo2").currentText(), "현장별");
    거래명세 &customer = opened<거래명세>();
    EXPECT_EQ(find<QComboBox>(customer, "combo1").currentText(), "");
    EXPECT_EQ(find<QComboBox>(customer, "combo2").currentText(), "");

    query(customer, "100001");
    const Grid &grid = find<Grid>(customer, "Grid1");
    click(customer, "규격별");
    EXPECT_THAT(shown(grid),
                ElementsAre("2026.03.03|0002|25-21-150|300,000", "|0002|25-21-150|61,000",
                            "2026.03.05|0001|25-21-150|62,000", "2026.03.03|0001|25-24-150|65,000"));
    // Row 1 is counted in the order now on show, where it is the February sale of 61000; in the
    // ledger's own order that sale is the last row. An edit stored by position would land on the
    // wrong sale.
    typeIn(find<Grid>(customer, "Grid1"), 1, 6, "50000");

    QComboBox &grouping = find<QComboBox>(customer, "combo1");
    grouping.setFocus();
    // End picks the last entry of the box, which groups the rows by site: those of 0001 come
    // before those of 0002. The sort chosen earlier still holds within each site.
    press(Qt::Key_End);
    EXPECT_EQ(grouping.currentText(), "거래처및현장별");
    EXPECT_THAT(shown(grid),
                ElementsAre("2026.03.05|0001|25-21-150|62,000", "2026.03.03|0001|25-24-150|65,000",
                            "2026.03.03|0002|25-21-150|300,000", "|0002|25-21-150|50,000"))
        << "the edit goes with its row";
    click(customer, "날자별");
    EXPECT_THAT(shown(grid),
                ElementsAre("2026.03.03|0001|25-24-150|65,000", "2026.03.05|0001|25-21-150|62,000",
                            "2026.03.03|0002|25-21-150|300,000", "|0002|25-21-150|50,000"));

    office.messages.answers = {Answer::Yes};
    find<QPushButton>(customer, "인쇄").click();
    ASSERT_EQ(office.printing.previewed.size(), 1u);
    const Table &printed = office.printing.previewed[0].rows;
    QStringList amounts;
    // The print holds totals and summary rows after the ledger's, so only the first four are
    // compared.
    for (int row = 0; row < 4; ++row)
        amounts << printed[row]["판매액"].text();
    EXPECT_THAT(amounts, ElementsAre("300000", "65000", "62000", "50000")) << "in the ledger's order";
    // The edit took 11000 off the 488000 of the unedited rows.
    EXPECT_EQ(office.printing.previewed[0].variables["TOTAMT"].number(), Decimal(477000));
}

TEST_F(TransactionScreens, TheHiddenKeyMakesTheSnapshotsOfTheYearBefore)
{
    거래명세 &customer = opened<거래명세>();
    // press() names no widget, so the screen has to be open already to receive the key. Two files
    // are expected under Temp and no message, so a problem reported to the clerk would fail the
    // test as well.
    press(Qt::Key_F12, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(QFile::exists(ws.path("Temp/pdrt312026.dbf")));
    EXPECT_TRUE(QFile::exists(ws.path("Temp/pdrt322026.dbf")));
    EXPECT_THAT(office.messages.take(), IsEmpty());
    customer.close();
}

} // namespace
} // namespace jaje
