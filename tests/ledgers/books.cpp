/*
 * Fills an office's tables with a small fixed set of master rows and slips, and turns tables and
 * print jobs into plain text that a test can compare. storeAwkward sets the first-use date, stores
 * the master rows and hands its slips to storeLines, which also takes lines of a caller's own.
 * Page text is stripped by the same function that callers use on the text they seek, so spacing
 * cannot decide a match.
 */
#include "books.h"

#include "platform/print/pdf.h"
#include "support/outside.h"
#include "workstation/data_access.h"
#include "workstation/start_tables.h"

namespace jaje::books {
namespace {

// The text must be a number that Decimal::parse accepts, as the result is dereferenced without a
// check.
Decimal figure(const char *text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

// Cuts the code after two and four characters: "01020003" becomes "01", "02" and "0003". No
// corporation is set here; a row that needs a particular one adds it through with().
Record item(const QString &code, const QString &name, const char *price, const char *initial)
{
    return {{"k1_code1", code.left(2)},
            {"k1_code2", code.mid(2, 2)},
            {"k1_code3", code.mid(4)},
            {"k1_inven", name},
            {"k1_unit", "톤"},
            {"k1_pri", figure(price)},
            {"k1_qty00", figure(initial)}};
}

// Amount and VAT are taken as given, not worked out from quantity and price, so a line can book
// 201 for 2 at 100.
Record slip(const Line &line)
{
    return {{"K21_DATE", line.date},
            {"K21_SLIPNO", line.slip},
            {"K21_IO_TAG", line.direction},
            {"K21_12CODE", "0001"},
            {"K21_12COMP", line.supplier},
            {"K21_11CODE", line.code},
            {"K21_11INVE", line.name},
            {"K21_UNIT", "톤"},
            {"K21_QTY", figure(line.quantity)},
            {"K21_PRI", figure(line.price)},
            {"K21_AMT", figure(line.amount)},
            {"K21_VAT", figure(line.vat)},
            {"법인코드", line.corporation}};
}

} // namespace

void storeAwkward(Office &office)
{
    updateRows(office.ws, "fday", {{"sday", firstUse}}, "1 = 1");
    db_open(office.ws); // as the next start reads them
    // The two rows of 01010001 differ only in corporation and initial quantity, so a lookup that
    // ignores the corporation can pick up 999 instead of 2.5.
    office.store("jego110", {item("01010001", "시멘트", "101", "2.5"), item("01020002", "모래", "10", "0"),
                             item("01020003", "모래", "20", "10"), item("03010005", "골재", "7", "4"),
                             item("01010001", "시멘트", "101", "999").with({{"법인코드", "106"}})});
    const QString a = "01010001";
    const QString b = "01020002";
    const QString c = "01020003";
    const QString m = "09990009";
    // Item a opens the period at 2.5 + 10 - 4 - 1 = 7.5 and closes it at 7.5 + 2 - 1.5 = 8;
    // counting the VAT line would make that 9. Slips that share a date carry different numbers.
    storeLines(office, {{QDate(2023, 1, 15), 1, "01", a, "시멘트(구)", "100", "100", "10000", "1000"},
                        {QDate(2023, 6, 1), 1, "01", a, "시멘트(구)", "10", "100", "1000", "100"},
                        {QDate(2024, 11, 5), 1, "02", a, "시멘트(구)", "4", "100", "400", "40"},
                        {QDate(2025, 2, 3), 1, "02", a, "시멘트", "1", "100", "100", "10"},
                        {QDate(2025, 3, 10), 1, "01", a, "시멘트(구)", "2", "100", "201", "20"},
                        {QDate(2025, 3, 10), 2, "02", a, "시멘트", "1.5", "100", "150", "15"},
                        {QDate(2025, 3, 12), 1, "01", a, "부 가 세", "1", "0", "1000", "0"},
                        {QDate(2025, 3, 15), 1, "03", a, "시멘트", "7", "100", "700", "70"},
                        {QDate(2025, 3, 11), 1, "01", a, "시멘트", "50", "100", "5000", "500", "106"},
                        {QDate(2024, 5, 5), 1, "01", a, "시멘트", "60", "100", "6000", "600", "106"},
                        {QDate(2025, 3, 25), 1, "01", a, "시멘트", "9", "100", "900", "90"},
                        {QDate(2025, 3, 12), 2, "01", b, "모래", "3", "333", "1000", "0"},
                        {QDate(2024, 12, 31), 1, "01", c, "모래", "5", "20", "100", "10"},
                        {QDate(2025, 3, 20), 1, "02", c, "모래", "2", "20", "40", "4"},
                        {QDate(2025, 1, 5), 1, "01", m, "잡자재", "1", "50", "50", "5"},
                        {QDate(2025, 3, 11), 2, "02", m, "잡자재", "1", "50", "50", "5"}});
}

void storeLines(Office &office, const std::vector<Line> &lines)
{
    std::vector<Record> rows;
    for (const Line &line : lines)
        rows.push_back(slip(line));
    office.store("JEGO210", rows);
}

QStringList pagesOf(const PrintJob &job, const QString &name)
{
    const QString pdf = QString::fromStdString(testing::TempDir()) + name + ".pdf";
    writePdf(job, pdf);
    // pdftotext ends each page with a form feed, so the empty part after the last one is dropped.
    // A page without any text would be dropped too and shift the indexes after it.
    QStringList pages = outputOf("pdftotext", {"-layout", pdf, "-"}).split(u'\f', Qt::SkipEmptyParts);
    for (QString &page : pages)
        page = QString::fromStdString(bare(page));
    return pages;
}

std::string bare(const QString &text)
{
    QString squeezed = text;
    squeezed.removeIf([](QChar c) { return c.isSpace() || c == QChar(1); });
    return squeezed.toStdString();
}

QStringList rowsOf(const Table &table, const QStringList &columns)
{
    QStringList rows;
    for (const TableRow row : table) {
        QStringList cells;
        for (const QString &column : columns)
            cells << row[column].text();
        // An empty value keeps its bar, so the position of a cell still tells its column.
        rows << cells.join("|");
    }
    return rows;
}

} // namespace jaje::books
