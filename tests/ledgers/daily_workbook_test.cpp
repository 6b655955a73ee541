/*
 * Checks the daily workbook by driving the report screen as a clerk would and reading the saved
 * file back with a separate program, Python's xlrd. The parameterised cases start from the awkward
 * books plus a few sales and a cell map of their own, which decides where item and product figures
 * land. They compare exact cells, while the sample-book case, whose figures are not fixed here,
 * checks bounds and the agreement between cells.
 */
#include "books.h"
#include "ledgers/daily_workbook.h"
#include "ledgers/item_report_screen.h"
#include "platform/files/files.h"
#include "platform/ui/date_box.h"
#include "support/clerk.h"
#include "support/outside.h"
#include "workstation/local_tables.h"

namespace jaje {
namespace {

// The cells as xlrd reads them back: numbers as Python prints them, dates as yyyy-mm-dd.
QStringList cellsOf(const QString &workbook, const QStringList &addresses)
{
    // Letters become a column number in base 26, then both indexes are lowered by one because xlrd
    // counts from zero: "n10" is column 14, row 10, read as cell(9, 13). xlrd does not calculate
    // formulas but returns the result stored in the file, so a formula cell shows whether it was
    // worked out again before saving.
    const char *script =
        "import sys, xlrd\n"
        "book = xlrd.open_workbook(sys.argv[1])\n"
        "sheet = book.sheet_by_name('sheet1')\n"
        "for address in sys.argv[2:]:\n"
        "    letters = address.rstrip('0123456789')\n"
        "    column = 0\n"
        "    for letter in letters.upper(): column = column * 26 + ord(letter) - 64\n"
        "    cell = sheet.cell(int(address[len(letters):]) - 1, column - 1)\n"
        "    if cell.ctype == xlrd.XL_CELL_DATE:\n"
        "        print('%04d-%02d-%02d' % xlrd.xldate_as_tuple(cell.value, book.datemode)[:3])\n"
        "    else:\n"
        "        print(repr(cell.value))\n";
    // An empty cell prints as '' in quotes, not as an empty line, so skipping empty parts loses no
    // cell and the answers stay in step with the addresses.
    return outputOf("/usr/bin/python3", QStringList{"-c", script, workbook} + addresses)
        .split('\n', Qt::SkipEmptyParts);
}

// Each case gets a new fixture and so its own office, set up on the engine given as the parameter.
class DailyWorkbook : public testing::TestWithParam<Engine>
{
protected:
    DailyWorkbook()
    {
        books::storeAwkward(office);
        const auto sale = [](QDate date, const char *product, const char *quantity, int hon,
                             const char *customer, const char *corporation, const char *name = "25-21-150") {
            return Record{{"d31_date", date},
                          {"d14_code", product},
                          {"d14_name", name},
                          {"d31_qty", *Decimal::parse(QString(quantity))},
                          {"hon", hon},
                          {"d11_code", customer},
                          {"법인코드", corporation}};
        };
        // For product 0101 the rows of 21 March, of the previous year and of corporation 106 must
        // stay out of the figures. The rows of 0030 and 0046 carry "001", "002" or no corporation,
        // and are expected to count all the same.
        office.store("pdrt310", {sale(QDate(2025, 3, 10), "0101", "6", 1, "1001", "105"),
                                 sale(QDate(2025, 3, 5), "0101", "4", 3, "2001", "105"),
                                 sale(QDate(2025, 1, 15), "0101", "10", 0, "2002", "105"),
                                 sale(QDate(2025, 3, 21), "0101", "100", 0, "1001", "105"),
                                 sale(QDate(2024, 12, 31), "0101", "50", 0, "1001", "105"),
                                 sale(QDate(2025, 3, 10), "0101", "7", 0, "1001", "106"),
                                 sale(QDate(2025, 3, 10), "0030", "2.5", 0, "1001", "001", "폐콘"),
                                 sale(QDate(2025, 3, 2), "0030", "1", 0, "1001", "", "폐콘"),
                                 sale(QDate(2025, 3, 10), "0046", "4", 2, "1001", "002", "건설폐재류")});
        useCellMap({{"1", "c10", "d10", "e10", "f10", "g10", "h10"},
                    {"3", "c11", "d11", "e11", "f11", "g11", "h11"},
                    {"7", "c12", "d12", "e12", "f12", "g12", "h12"},
                    {"0101", "", "n10"},
                    {"0202", "", "o10"}});
    }

    // Replaces the whole map: the rows already there are marked deleted before the new ones are
    // appended, so no earlier address remains in use. The first entry of a row is its code and the
    // rest fill 위치0, 위치1 and so on; {"0101", "", "n10"} leaves 위치0 empty and puts n10 in 위치1. Rows
    // may differ in length.
    void useCellMap(const std::vector<QStringList> &rows)
    {
        localTable(office.ws, local::에셀).change([&](DbaseTable &map) {
            for (const TableRow row : map.rows())
                map.markDeleted(int(row[DbaseTable::recordNumber].number().toInteger()));
            for (const QStringList &row : rows) {
                Record values{{"코드", row[0]}};
                for (int cell = 1; cell < row.size(); ++cell)
                    values.set("위치" + QString::number(cell - 1), row[cell]);
                map.append(values);
            }
        });
    }

    // Runs the report over the books' period and presses F4.
    void fill()
    {
        품목별수불 screen(office.ws, nullptr);
        clerk::open(screen);
        clerk::find<DateBox>(screen, "시작일자").setValue(books::period.first);
        clerk::find<DateBox>(screen, "끝일자").setValue(books::period.last);
        clerk::click(screen, "검색");
        // Drops whatever opening and searching have said, so that the test finds only the messages
        // of F4.
        office.messages.take();
        clerk::press(Qt::Key_F4);
    }

    // Must stay declared before workbook, whose initialiser asks this office for the path.
    Office office{GetParam()};
    QString workbook = office.ws.path(dailyWorkbook);
};

TEST_P(DailyWorkbook, FillsTheMappedCellsAndKeepsTheFormulas)
{
    fill();
    EXPECT_EQ(office.messages.take(), QStringList{"엑셀 데이타 입력 완료!!!"});
    // Row 10 is item 01010001: 7.5 + 2 - 1.5 = 8. Row 11 is 01020003: 10 + 5 = 15 at the start,
    // less 2 leaves 13. The map does not name i10, i11, d13 or f13, so these show the workbook's
    // own formulas; f13 is 1.5 + 2 = 3.5.
    EXPECT_EQ(cellsOf(workbook, {"c10", "d10", "e10", "f10", "g10", "h10", "i10", "c11", "f11", "h11", "i11",
                                 "c12", "h12", "d13", "f13"}),
              QStringList({"7.5", "2.0", "2.0", "1.5", "1.5", "8.0", "8.0", "15.0", "2.0", "13.0", "13.0",
                           "''", "''", "2.0", "3.5"}))
        << "the third item is not in the report; the formulas have been worked out again";
    // b4 holds the first day of the period as a real date cell; a text would come back in quotes.
    EXPECT_EQ(cellsOf(workbook, {"g4", "b4", "w22", "a1", "b10"}),
              QStringList({"' ( 태송 )'", "2025-03-10", "'재고총액:         1,125'", "'자  재  일  보'",
                           "'시멘트'"}));
    // The map names only n10, yet the two cells below it are filled as well: 6 on 10 March, 10
    // with the 4 of 5 March, 20 with the 10 of 15 January. Product 0202 has no sales, and its
    // cells stay empty rather than showing zero.
    EXPECT_EQ(cellsOf(workbook, {"n10", "n11", "n12", "o10", "o12", "l34", "l35", "l36"}),
              QStringList({"6.0", "10.0", "20.0", "''", "''", "6.0", "10.0", "16.0"}));
    // These cells hold text with two decimals, hence the quotes, and show 0.00 where nothing was
    // sold. For 0030, the 2.5 of 10 March grows to 3.5 with the 1 of 2 March.
    EXPECT_EQ(cellsOf(workbook, {"g39", "m39", "s39", "g46", "g48", "m48", "s48", "g38"}),
              QStringList({"'2.50'", "'3.50'", "'3.50'", "'0.00'", "'4.00'", "'4.00'", "'4.00'", "'0.00'"}));
}

TEST_P(DailyWorkbook, AFailedFillLeavesTheWorkbookAsItWas)
{
    // The last address is a range, not a single cell, and follows five usable ones, so the fill
    // has good cells to write as well as one it must refuse.
    useCellMap({{"1", "c10", "d10", "e10", "f10", "g10", "c10:d11"}});
    const QByteArray before = readFile(workbook);
    fill();
    const QStringList said = office.messages.take();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("c10:d11")) << said[0].toStdString();
    EXPECT_EQ(readFile(workbook), before);
}

TEST_P(DailyWorkbook, F3ShowsTheWorkbookAndOffersToQuit)
{
    품목별수불 screen(office.ws, nullptr);
    clerk::open(screen);
    office.messages.take();
    // One answer for each press: the first F3 leaves the spreadsheet running and the second quits
    // it, which is why one quit is expected after two openings.
    office.messages.answers = {Answer::No, Answer::Yes};
    clerk::press(Qt::Key_F3);
    clerk::press(Qt::Key_F3);
    EXPECT_EQ(office.spreadsheet.opened, QStringList({workbook, workbook}));
    EXPECT_EQ(office.messages.take(),
              QStringList({"엑셀을 종료 하시겠습니까?", "엑셀을 종료 하시겠습니까?"}));
    EXPECT_EQ(office.spreadsheet.quits, 1);
    EXPECT_TRUE(office.spreadsheet.filled.isEmpty());
}

TEST(SampleWorkbook, IsFilledFromTheSampleBooks)
{
    Office office(Engine::Sqlite, 2000);
    const Table first =
        office.ws.nhnd().read(Select("JEGO210").column({"first", Kind::Date}, "MIN(K21_DATE)"));
    EXPECT_LE(office.ws.ssday, first[0]["first"].date()) << "in use since the first slip";
    EXPECT_EQ(office.ws.ssday, QDate(office.now.date().year() - 1, 1, 1)) << "and since the first sale";
    품목별수불 screen(office.ws, nullptr);
    clerk::open(screen);
    office.messages.take();
    // No dates are set and no search is made first, so F4 works from what the screen holds on
    // opening; b4 is expected to show the office's current day.
    clerk::press(Qt::Key_F4);
    EXPECT_EQ(office.messages.take(), QStringList{"엑셀 데이타 입력 완료!!!"});
    const QStringList cells = cellsOf(office.ws.path(dailyWorkbook), {"g4", "b4", "n12", "h10", "i10"});
    // Stops here if a cell is missing, since the checks below index the list.
    ASSERT_EQ(cells.size(), 5);
    EXPECT_EQ(cells[0], "' ( 태송 )'");
    EXPECT_EQ(cells[1], office.now.date().toString(Qt::ISODate));
    EXPECT_GT(cells[2].toDouble(), 0) << "this year's deliveries of the first product";
    // Needed before the comparison below: the text '' converts to 0, so two empty cells would
    // agree with each other and pass.
    EXPECT_NE(cells[3], "''") << "the cement of the sample books";
    EXPECT_NEAR(cells[3].toDouble(), cells[4].toDouble(), 1e-6) << "the workbook's own formula agrees";
}

} // namespace

// Covers the parameterised cases only; the sample-book test names its engine itself.
ON_BOTH_ENGINES(DailyWorkbook);

} // namespace jaje
