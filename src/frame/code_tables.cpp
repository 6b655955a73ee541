/*
 * Reads and maintains tables of codes and names, with CodeTable telling which table and which name
 * column are meant. The lookups work on a table already read, while adding, renaming and removing
 * find their record inside the change itself. An entry begins without a name, and packBlankNames
 * clears away those that never got one.
 */
#include "frame/code_tables.h"

#include "platform/values/text.h"

namespace jaje {
namespace {

constexpr int codeDigits = 4;
constexpr int codeColumnWidth = 6; // of GORAE

std::optional<int> recordOf(const Table &stored, const QString &code)
{
    for (const TableRow row : stored) {
        // A blank code matches nothing, so a row with an empty CODE cannot be renamed or removed
        // by accident.
        if (row["CODE"].text().trimmed() == code.trimmed() && !isBlank(code))
            return int(row[DbaseTable::recordNumber].integer());
    }
    return std::nullopt;
}

} // namespace

Table codeEntries(Books &books, const CodeTable &codes, CodeOrder order)
{
    Table stored = localTable(books, codes.table).read();
    switch (order) {
    case CodeOrder::Stored:
        return stored;
    case CodeOrder::Code:
        return stored.orderBy({"CODE", DbaseTable::recordNumber});
    case CodeOrder::Name:
        // Equal names fall back to the code and then the record number, which keeps the order the
        // same at each reading.
        return stored.orderBy({codes.nameColumn, "CODE", DbaseTable::recordNumber});
    }
    return stored;
}

QString nameOfCode(const Table &entries, const CodeTable &codes, const QString &code)
{
    for (const TableRow row : entries) {
        if (!isBlank(code) && row["CODE"].text().trimmed() == code.trimmed())
            return row[codes.nameColumn].text().trimmed();
    }
    // An unknown code, a blank one and an entry without a name all give the same empty text.
    return {};
}

QString nextCode(const Table &stored, const CodeTable &codes)
{
    const Table inCodeOrder = stored.orderBy({"CODE"});
    if (inCodeOrder.isEmpty())
        return zeroPadded(1, codeDigits);
    const QString highest = inCodeOrder[inCodeOrder.rowCount() - 1]["CODE"].text().trimmed();
    const qint64 next = numericValue(highest).toInteger() + 1;
    // After 0041 comes 0042. With widthOfHighest, 00041 gives 00042, and 9999 grows to 10000 until
    // six digits are used up; without it, 9999 is the last code and the next is refused.
    const int width = codes.widthOfHighest ? int(highest.size()) : codeDigits;
    const QString code = QString::number(next).rightJustified(width, u'0');
    if (code.size() > (codes.widthOfHighest ? codeColumnWidth : codeDigits))
        throw Refusal(QString("코드가 %1까지 모두 쓰였습니다.").arg(highest), "확인");
    return code;
}

void packBlankNames(Books &books, const CodeTable &codes)
{
    // Clearing up is optional, so books that refuse writing are left as they are, without a
    // message.
    if (books.writeRefusal())
        return;
    // Nothing to remove leaves the file unwritten.
    localTable(books, codes.table).change([&](DbaseTable &table) {
        const Table rows = table.rows();
        for (const TableRow row : rows) {
            if (isBlank(row[codes.nameColumn].text()))
                table.markDeleted(row[DbaseTable::recordNumber].integer());
        }
        // The record count includes records marked as deleted, so those left by removeCodeEntry
        // also trigger the packing. Packing renumbers the records, so a record number read earlier
        // must not be used afterwards.
        if (table.recordCount() > table.rows().rowCount())
            table.pack();
    });
}

QString addCodeEntry(Books &books, const CodeTable &codes)
{
    QString code;
    localTable(books, codes.table).change([&](DbaseTable &table) {
        // The code is chosen in the same change that appends it, so that two workstations cannot
        // be given the same one.
        code = nextCode(table.rows(), codes);
        table.append({{"CODE", code}, {codes.nameColumn, ""}});
    });
    return code;
}

void renameCodeEntry(Books &books, const CodeTable &codes, const QString &code, const QString &name)
{
    localTable(books, codes.table).change([&](DbaseTable &table) {
        // A code that has gone meanwhile is passed over silently. Renaming to a blank name leaves
        // the entry to the next packBlankNames.
        if (const std::optional<int> record = recordOf(table.rows(), code))
            table.update(*record, {{codes.nameColumn, name}});
    });
}

void removeCodeEntry(Books &books, const CodeTable &codes, const QString &code)
{
    localTable(books, codes.table).change([&](DbaseTable &table) {
        if (const std::optional<int> record = recordOf(table.rows(), code))
            table.markDeleted(*record);
    });
}

} // namespace jaje
