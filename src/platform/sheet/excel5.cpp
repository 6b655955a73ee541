/*
 * Writes a table as an Excel 5 workbook. Sheet turns a run of rows into records, globals makes the
 * part in front of the sheets, and writeExcel5 joins them into one stream, wraps it in a compound
 * file and saves it. The front part holds the offset of each sheet, so the sheets are built first
 * and globals runs twice, once just to learn its own size. Cells name their format by its index,
 * which ties Look to the order in which addLooks writes the formats.
 */
#include "platform/sheet/excel5.h"

#include "platform/files/files.h"
#include "platform/sheet/biff.h"
#include "platform/sheet/compound_file.h"
#include "platform/values/cp949.h"

#include <algorithm>

namespace jaje {
namespace {

constexpr int rowsPerSheet = 16'384 - 1; // under the header row
constexpr int maxColumns = 256;
constexpr int maxTextBytes = 255;
constexpr int exactDigits = 15; // of a spreadsheet's numbers

// Indexes of the cell formats; Excel keeps those before Plain for its styles.
enum Look { Plain = 15, Header, Text, Date, Whole };

// A name with its length in one byte.
QByteArray counted(const QString &name)
{
    // The length counts encoded bytes, not characters, and a Hangul syllable takes two. One byte
    // can tell no more than 255, so names must stay within that.
    const QByteArray bytes = cp949::encodeOrRefuse(name);
    return char(bytes.size()) + bytes;
}

// Opens the workbook part and each sheet; a Biff::End record has to close each of them.
void begin(Biff &biff, int part)
{
    constexpr int version = 0x0500;
    constexpr int build = 0x096C;
    constexpr int year = 1993;
    biff.add(Biff::Begin, version, part, build, year);
}

// One sheet: the header row and the table's rows from first to before end.
class Sheet
{
public:
    // The extra row is the header, so a table without rows still has m_rows = 1.
    Sheet(const Table &table, int first, int end) : m_widths(table.fields().size()), m_rows(end - first + 1)
    {
        for (int column = 0; column < columns(); ++column)
            addText(0, column, Header, table.fields()[column].name);
        for (int row = first; row < end; ++row) {
            for (int column = 0; column < columns(); ++column)
                add(row - first + 1, column, table.at(row, column));
        }
    }

    // Widths are known only when all cells have been added, yet their records stand before the
    // cells. So the cells are collected in m_cells and the records around them are made here.
    QByteArray bytes(bool inFront) const
    {
        constexpr int worksheet = 0x0010;
        constexpr int margin = 3;
        constexpr int widest = 80;
        constexpr int gridAndHeadings = 0x00B6;
        constexpr int selected = 0x0600;

        Biff before;
        begin(before, worksheet);
        for (int column = 0; column < columns(); ++column) {
            // Widths are in 1/256 of a character: a longest text of 7 bytes gives 256 * (7 + 3) =
            // 2560, and nothing gets wider than 80 characters.
            const int width = 256 * std::min(m_widths[column] + margin, widest);
            before.add(Biff::ColumnInfo, column, column, width, int(Plain), 0, 0);
        }
        before.add(Biff::Dimensions, 0, m_rows, 0, columns(), 0);
        Biff after;
        // Only the first sheet is marked as selected.
        after.add(Biff::SheetWindow, gridAndHeadings | (inFront ? selected : 0), 0, 0, quint32(0));
        after.add(Biff::End);
        return before.bytes() + m_cells.bytes() + after.bytes();
    }

private:
    int columns() const { return int(m_widths.size()); }

    // A value that passes none of the tests gets no record, and its cell stays empty.
    void add(int row, int column, const Value &value)
    {
        if (value.kind() == Kind::Number && !value.isNothing())
            addFigure(row, column, value.number());
        else if (value.kind() == Kind::Date && !value.isBlank())
            addDate(row, column, value.date());
        else if (!value.isBlank())
            addText(row, column, Text, value.text());
    }

    void addFigure(int row, int column, Decimal figure)
    {
        // A double holds 15 decimal digits for certain, so a figure with 16 whole digits goes out
        // as text to keep them all. A whole figure's width has one character to spare, enough for
        // a minus sign.
        const int digits = figure.wholeDigits();
        if (digits > exactDigits)
            addText(row, column, Text, figure.toString());
        else if (figure.isWhole())
            addNumber(row, column, Whole, figure.toDouble(), digits + 1);
        else
            addNumber(row, column, Plain, figure.toDouble(), int(figure.toString().size()));
    }

    void addDate(int row, int column, QDate date)
    {
        // Excel takes 1900 for a leap year, so programs disagree about the days before its March.
        static const QDate dayZero(1899, 12, 30);
        // 1 March 1900 is day 61 counted from dayZero, the first day on which this count and
        // Excel's agree. Earlier dates are written as text.
        static const QDate earliest(1900, 3, 1);
        constexpr int width = 10;
        if (date < earliest)
            addText(row, column, Text, dateText(date));
        else
            addNumber(row, column, Date, double(dayZero.daysTo(date)), width);
    }

    void addNumber(int row, int column, Look look, double number, int width)
    {
        m_cells.add(Biff::Number, row, column, int(look), number);
        m_widths[column] = std::max(m_widths[column], width);
    }

    void addText(int row, int column, Look look, const QString &text)
    {
        // The limit applies to encoded bytes: 127 Hangul syllables make 254 and fit, 128 make 256
        // and are refused. Nothing is cut off.
        const QByteArray bytes = cp949::encodeOrRefuse(text);
        if (bytes.size() > maxTextBytes)
            throw textTooLong(text, maxTextBytes, true);
        m_cells.add(Biff::Label, row, column, int(look), int(bytes.size()), bytes);
        m_widths[column] = std::max(m_widths[column], int(bytes.size()));
    }

    Biff m_cells;
    std::vector<int> m_widths;
    int m_rows;
};

// Fonts and cell formats get their numbers from their order in the stream, so a record added or
// moved here shifts the ones that cells refer to.
void addLooks(Biff &biff, const QString &fontName)
{
    enum { RegularFont = 0, BoldFont = 1, FontCount = 4 };
    enum { General = 0, Digits = 1, AsTyped = 49, YearFirst = 164 };
    enum { OfCell = 0x0001, OfStyle = 0xFFF5 };

    for (int font = 0; font < FontCount; ++font) {
        constexpr int twips = 200;
        constexpr int automaticColour = 0x7FFF;
        constexpr quint8 hangul = 129;
        biff.add(Biff::Font, twips, 0, automaticColour, font == BoldFont ? 700 : 400, 0, quint8(0), quint8(0),
                 hangul, quint8(0), counted(fontName));
    }
    // Defines the one format of our own; the other numbers in the enum are built into Excel and
    // need no record.
    biff.add(Biff::NumberFormat, int(YearFirst), counted(R"(yyyy\.mm\.dd)"));

    const auto addLook = [&](int font, int format, int owner) {
        constexpr int atBottom = 0x0020;
        constexpr int ownFontAndFormat = 0x0C00;
        constexpr quint32 noFill = 0x20C0;
        constexpr quint32 noBorder = 0;
        biff.add(Biff::CellFormat, font, format, owner, atBottom | (owner == OfCell ? ownFontAndFormat : 0),
                 noFill, noBorder);
    };
    // Fills the indexes 0 to 14, so that the next format gets 15, the value of Plain.
    for (int style = 0; style < Plain; ++style)
        addLook(RegularFont, General, OfStyle);
    // In the order of Look.
    addLook(RegularFont, General, OfCell);
    addLook(BoldFont, AsTyped, OfCell);
    addLook(RegularFont, AsTyped, OfCell);
    addLook(RegularFont, YearFirst, OfCell);
    addLook(RegularFont, Digits, OfCell);

    constexpr int builtIn = 0x8000;
    constexpr int normalStyle = 0xFF00;
    biff.add(Biff::Style, builtIn, normalStyle);
}

// What stands before the sheets; it tells where each of them starts.
QByteArray globals(const QByteArrayList &sheets, qsizetype firstSheetAt, const QString &font)
{
    constexpr int workbook = 0x0005;
    constexpr int scrollBarsAndTabs = 0x0038;

    Biff biff;
    begin(biff, workbook);
    biff.add(Biff::CodePage, 949);
    biff.add(Biff::BookWindow, 0, 0, 18'000, 9'000, scrollBarsAndTabs, 0, 0, 1, 600);
    addLooks(biff, font);
    // Each sheet starts where the one before ends: with the first at 1000 and 400 bytes long, the
    // second is at 1400.
    qsizetype at = firstSheetAt;
    for (qsizetype sheet = 0; sheet < sheets.size(); ++sheet) {
        biff.add(Biff::SheetEntry, quint32(at), 0, counted(QString("Sheet%1").arg(sheet + 1)));
        at += sheets[sheet].size();
    }
    biff.add(Biff::End);
    return biff.bytes();
}

} // namespace

void writeExcel5(const Table &table, const QString &path, const QString &font)
{
    if (table.fields().size() > maxColumns)
        throw Refusal(QString("엑셀 파일에는 %1개 항목까지 저장할 수 있습니다.").arg(maxColumns));

    QByteArrayList sheets;
    // The test for 0 gives an empty table one sheet with just the header row. 20,000 rows make two
    // sheets, of 16,383 and 3,617 rows.
    for (int first = 0; first == 0 || first < table.rowCount(); first += rowsPerSheet)
        sheets << Sheet(table, first, std::min(first + rowsPerSheet, table.rowCount())).bytes(first == 0);
    // The offsets are 0 in this first pass. They are fields of fixed size, so the real ones in the
    // second pass leave the length as measured.
    const qsizetype firstSheetAt = globals(sheets, 0, font).size();
    // Offsets count from the start of the Book stream, so the front part must come first and the
    // sheets must follow in the order of the list.
    saveFile(path, compoundFile("Book", globals(sheets, firstSheetAt, font) + sheets.join()));
}

} // namespace jaje
