/*
 * Turns a schema text from the program's resources into table definitions. readSchema goes through
 * it line by line: a table line opens a definition, and the index and column lines after it add to
 * the latest one, so the first entry must be a table line.
 */
#include "setup/schema.h"

#include "platform/files/files.h"
#include "platform/values/text.h"

namespace jaje {
namespace {

void addColumns(TableDefinition &table, const QStringList &words)
{
    const Kind kind = words[1] == "number" ? Kind::Number : words[1] == "date" ? Kind::Date : Kind::Text;
    // A missing or non-numeric word counts as 0: "ID text 8 key" gives width 8 and no decimal
    // places.
    ColumnDefinition column{words[0], kind, words.value(2).toInt(), words.value(3).toInt()};
    column.isKey = words.last().startsWith("key");
    column.ignoresCase = words.last() == "key-any-case";

    if (column.isKey) {
        // The first key column creates the unique key index. Key columns must stand before the
        // table's index lines, since later ones go to whichever index is in front.
        if (table.indexes.empty())
            table.indexes.push_back({table.name.table.toLower() + "_key", {}, true});
        table.indexes.front().columns.push_back(column);
    }
    const QString months = "01..12";
    if (!words[0].endsWith(months)) {
        table.columns.push_back(column);
        return;
    }
    // One line stands for twelve columns: QTY01..12 becomes QTY01 to QTY12.
    for (int month = 1; month <= 12; ++month) {
        column.name = words[0].chopped(months.size()) + zeroPadded(month, 2);
        table.columns.push_back(column);
    }
}

void addIndex(TableDefinition &table, const QStringList &words)
{
    IndexDefinition &index = table.indexes.emplace_back(IndexDefinition{words[1]});
    for (const QString &column : words.mid(2))
        index.columns.push_back({column});
}

} // namespace

std::vector<TableDefinition> readSchema(const QString &name)
{
    std::vector<TableDefinition> tables;
    for (const QString &line : QString(readFile(":/schema/" + name + ".schema")).split(u'\n')) {
        // Text after # is dropped, and runs of blanks count as one.
        const QStringList words = line.section(u'#', 0, 0).simplified().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if (words[0] == "table")
            tables.push_back({.name = {words[1]}, .isOutside = words.value(2) == "outside"});
        else if (words[0] == "index")
            addIndex(tables.back(), words);
        else
            addColumns(tables.back(), words);
    }
    return tables;
}

} // namespace jaje
