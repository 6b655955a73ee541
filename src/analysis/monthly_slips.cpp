/*
 * Reads monthly dBASE slip files and uses them in two ways. One orders a month's rows by eleven
 * keys, giving row numbers and leaving the table as it is: each key is joined into one padded
 * text, so a plain text comparison sorts all its parts at once. The other gathers a range of
 * months into one local file, replacing what it held. Both work on tables read whole into memory.
 */
#include "analysis/monthly_slips.h"

#include "platform/files/files.h"
#include "workstation/local_tables.h"

#include <QFile>

#include <algorithm>
#include <numeric>

namespace jaje {
namespace {

// Decides how a key part is padded: dates and texts on the right, slip and line numbers on the
// left.
enum class Part { Date, Text, Slip, Line };

struct KeyPart {
    const char *column;
    Part part;
};

// The parts of the keys of the tags A to K.
const std::vector<std::vector<KeyPart>> tagKeys{
    {{"K21_DATE", Part::Date},
     {"K21_IO_TAG", Part::Text},
     {"K21_12CODE", Part::Text},
     {"K21_SLIPNO", Part::Slip},
     {"K21_SERIAL", Part::Line}},
    {{"K21_DATE", Part::Date}, {"K21_IO_TAG", Part::Text}, {"K21_SLIPNO", Part::Slip}},
    {{"K21_DATE", Part::Date}, {"K21_12CODE", Part::Text}, {"K21_11CODE", Part::Text}},
    {{"K21_12CODE", Part::Text}, {"K21_DATE", Part::Date}},
    {{"K21_11CODE", Part::Text}, {"K21_DATE", Part::Date}},
    {{"K21_SLIPNO", Part::Slip}, {"K21_DATE", Part::Date}, {"K21_IO_TAG", Part::Text}},
    {{"K21_DATE", Part::Date},
     {"K21_SLIPNO", Part::Slip},
     {"K21_12CODE", Part::Text},
     {"K21_11CODE", Part::Text}},
    {{"K21_12CODE", Part::Text},
     {"K21_DATE", Part::Date},
     {"K21_SLIPNO", Part::Slip},
     {"K21_11CODE", Part::Text}},
    {{"K21_12CODE", Part::Text}, {"K21_11CODE", Part::Text}, {"K21_DATE", Part::Date}},
    {{"K21_12COMP", Part::Text}, {"K21_DATE", Part::Date}},
    {{"K21_11INVE", Part::Text}, {"K21_DATE", Part::Date}},
};

// A stored text keeps its field's width; the longest of the month stands in for it, which orders the same.
int widthOf(const Table &month, const QString &column)
{
    int width = 0;
    for (const TableRow &row : month)
        width = std::max(width, int(row[column].text().size()));
    return width;
}

// Padding on the left makes numbers sort by size: slip 12 becomes "   12" and comes before "
// 105", where bare text would put "105" first.
QString partText(const Value &value, Part part, int width)
{
    switch (part) {
    case Part::Date:
        return dateText(value.date()).leftJustified(10);
    case Part::Text:
        return value.text().leftJustified(width);
    case Part::Slip:
        return QString::number(value.number().toInteger()).rightJustified(5);
    case Part::Line:
        return QString::number(value.number().toInteger()).rightJustified(2);
    }
    return {};
}

// Returns row numbers, not rows: keys "b", "a", "b" give 1, 0, 2. An empty month gives an empty
// list.
std::vector<int> orderOf(const Table &month, const std::vector<KeyPart> &parts)
{
    std::vector<int> widths;
    // Only texts need measuring, once per column, as the other parts have set widths.
    for (const KeyPart &part : parts)
        widths.push_back(part.part == Part::Text ? widthOf(month, part.column) : 0);
    std::vector<QString> keys;
    for (const TableRow &row : month) {
        QString key;
        for (std::size_t index = 0; index < parts.size(); ++index)
            key += partText(row[parts[index].column], parts[index].part, widths[index]);
        keys.push_back(key);
    }
    std::vector<int> rows(month.rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    // Stable, so rows with equal keys stay in the order of the file.
    std::ranges::stable_sort(rows, [&keys](int a, int b) { return keys[a] < keys[b]; });
    return rows;
}

} // namespace

// Two digits each for year and month: 2026 and 3 give T21_2603.dbf.
QString monthlySlipFile(const QString &sharedDataFolder, int year, int month)
{
    return locate(sharedDataFolder,
                  QString("T21_%1%2.dbf").arg(year % 100, 2, 10, QChar('0')).arg(month, 2, 10, QChar('0')));
}

// yy and mm go into the names only; the rows come from the table. Callers may pick a tag by
// position, 0 for A to 10 for K.
std::vector<SlipTag> f_db210(const Table &month, const QString &yy, const QString &mm)
{
    std::vector<SlipTag> tags;
    char letter = 'A';
    for (const std::vector<KeyPart> &parts : tagKeys)
        tags.push_back({"T21" + yy + mm + QChar(letter++), orderOf(month, parts)});
    return tags;
}

std::vector<Table> monthlyTables(const QString &sharedDataFolder, QDate first, QDate last)
{
    std::vector<Table> months;
    // Starting on the 1st keeps a late first day from missing the last month: 20 January to 5
    // March visits January, February and March. An invalid first date gives no months.
    for (QDate month(first.year(), first.month(), 1); month.isValid() && month <= last;
         month = month.addMonths(1)) {
        const QString file = monthlySlipFile(sharedDataFolder, month.year(), month.month());
        if (QFile::exists(file))
            months.push_back(DbaseFile(file).read());
    }
    return months;
}

int nuge_input(Books &books, const QString &sharedDataFolder, QDate S_DATE, QDate L_DATE)
{
    // Read before the cumulative file is touched, so a read that throws leaves it as it was.
    const std::vector<Table> months = monthlyTables(sharedDataFolder, S_DATE, L_DATE);
    int count = 0;
    localTable(books, local::JEGO21_NUGE).change([&](DbaseTable &nuge) {
        for (const TableRow &row : nuge.rows())
            nuge.markDeleted(row[DbaseTable::recordNumber].integer());
        // Drops the records just marked, so that a repeated run doesn't double the slips. With no
        // monthly file in the range, the result is an empty file.
        nuge.pack();
        const std::vector<DbaseField> fields = nuge.fields();
        for (const Table &slips : months) {
            for (const TableRow &row : slips) {
                Record kept; // what the cumulative file lacks is dropped, what the month lacks stays empty
                for (const DbaseField &field : fields) {
                    if (slips.has(field.name))
                        kept.set(field.name, row[field.name]);
                }
                nuge.append(kept);
                ++count;
            }
        }
    });
    return count;
}

} // namespace jaje
