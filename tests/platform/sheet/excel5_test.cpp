/*
 * Writes tables with writeExcel5() and judges the files by other programs: xlrd run in Python for
 * cells, kinds and sheets, and LibreOffice for opening and converting. The fixture holds a
 * temporary folder and a table with a text, a date, a number and a further text column, to which
 * the tests append their rows.
 */
#include "platform/files/files.h"
#include "platform/sheet/excel5.h"
#include "support/outside.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

// What another reader makes of a workbook: per sheet its name, then each cell as kind:value, one row a line.
// Kinds: t text, n number, d date; a blank cell is empty.
QStringList readByXlrd(const QString &path)
{
    // The first line tells of the whole book. Widths are stored in 256ths of a character, hence
    // the division.
    const char *script = R"py(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
print('codepage', book.codepage, 'biff', book.biff_version, 'font', book.font_list[0].name)
for sheet in book.sheets():
    print('sheet', sheet.name, sheet.nrows)
    print('widths', *(sheet.colinfo_map[c].width // 256 for c in range(sheet.ncols)))
    for r in range(sheet.nrows):
        cells = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_TEXT:
                cells.append('t:' + cell.value)
            elif cell.ctype == xlrd.XL_CELL_DATE:
                cells.append('d:%04d-%02d-%02d' % xlrd.xldate_as_tuple(cell.value, book.datemode)[:3])
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                cells.append('n:' + repr(cell.value))
            else:
                cells.append('')
        print('|'.join(cells))
)py";
    // Empty lines are dropped, but a blank row is not lost: its four empty cells still print as
    // "|||".
    return outputOf("/usr/bin/python3", {"-c", script, path}).split(u'\n', Qt::SkipEmptyParts);
}

class Excel5 : public testing::Test
{
protected:
    QString path(const QString &name = "목록.xls") const { return folder.filePath(name); }

    QTemporaryDir folder;
    Table table{{{"품목"}, {"일자", Kind::Date}, {"수량", Kind::Number}, {"비고"}}};
};

TEST_F(Excel5, KeepsTextNumbersAndDatesApart)
{
    // Text that looks like a formula or a number must stay text, so that "0012" keeps its zeros. 똠
    // is in code page 949 but not in the smaller KS X 1001 set.
    table.appendValues({"똠방각하 철근", QDate(2026, 3, 2), 1234.5_d, "=SUM(A1:A2)"});
    table.appendValues({"모래", QDate(1900, 2, 28), -7, "0012"});
    table.appendValues({"", QDate(), Value(), ""});
    table.appendValues({"자갈", QDate(2099, 12, 31), Decimal::parse(u"1234567890123456.5").value(), "끝"});
    // Each expected width is the longest text plus 3, with a Hangul syllable counted as two: 똠방각하
    // 철근 takes 13 and gives 16, a date takes 10 and gives 13.
    writeExcel5(table, path(), "바탕");
    EXPECT_THAT(readByXlrd(path()),
                ElementsAre("codepage 949 biff 50 font 바탕", "sheet Sheet1 5", "widths 16 13 21 14",
                            "t:품목|t:일자|t:수량|t:비고",
                            "t:똠방각하 철근|d:2026-03-02|n:1234.5|t:=SUM(A1:A2)",
                            // Excel would count the day before March 1900 otherwise than others do.
                            "t:모래|t:1900.02.28|n:-7.0|t:0012", "|||",
                            // Beyond fifteen digits a spreadsheet's number would lose some.
                            "t:자갈|d:2099-12-31|t:1234567890123456.5|t:끝"));
}

TEST_F(Excel5, GoesOnToFurtherSheetsEachWithItsHeads)
{
    // A sheet of this format holds 16,384 rows, one of them the heads. So 32,768 rows fill two
    // sheets and leave two rows for a third, which has 3 with its heads.
    constexpr int rows = 2 * 16'383 + 2;
    for (int row = 1; row <= rows; ++row)
        table.appendValues({QString::number(row), QDate(2026, 1, 1), row, ""});
    writeExcel5(table, path(), "굴림");
    const QStringList read = readByXlrd(path());
    EXPECT_EQ(read.filter("sheet "),
              (QStringList{"sheet Sheet1 16384", "sheet Sheet2 16384", "sheet Sheet3 3"}));
    EXPECT_EQ(read.filter("t:품목|").size(), 3);
    // Just one column holds numbers, so this counts each data row once.
    EXPECT_EQ(read.filter("|n:").size(), rows);
    EXPECT_EQ(read.mid(read.size() - 2),
              (QStringList{"t:32767|d:2026-01-01|n:32767.0|", "t:32768|d:2026-01-01|n:32768.0|"}));
}

TEST_F(Excel5, ARefusedTextLeavesTheEarlierFileWhole)
{
    table.appendValues({"모래", QDate(2026, 3, 2), 1, ""});
    writeExcel5(table, path(), "굴림");
    const QByteArray earlier = readFile(path());
    // The emoji has no place in code page 949, and 128 Hangul syllables take 256 bytes there, one
    // more than the 255 a text cell may have.
    for (const QString &text : {QString("😀"), QString("가").repeated(128)}) {
        Table wrong = table;
        wrong.appendValues({text, QDate(), 0, ""});
        EXPECT_THROW(writeExcel5(wrong, path(), "굴림"), Refusal);
        EXPECT_EQ(readFile(path()), earlier);
    }
    // The listing also shows that no half-written file stays beside the earlier one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"목록.xls"});
}

TEST_F(Excel5, OpensInTheSpreadsheetProgram)
{
    table.appendValues({"똠방각하", QDate(2026, 3, 2), 1234.5_d, "=1+1"});
    writeExcel5(table, path("a.xls"), "굴림");
    // A profile of its own keeps this run apart from a LibreOffice that is already open, which
    // would otherwise take over the request.
    const QString profile = "-env:UserInstallation=file://" + folder.filePath("profile");
    outputOf("soffice", {profile, "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                         "--outdir", folder.path(), path("a.xls")});
    // The formula-like text arrives as typed and not as 2, and the date shows in the format of its
    // cell.
    EXPECT_EQ(QString::fromUtf8(readFile(path("a.csv"))).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{"품목,일자,수량,비고", "똠방각하,2026.03.02,1234.5,=1+1"}));
}

} // namespace
} // namespace jaje
