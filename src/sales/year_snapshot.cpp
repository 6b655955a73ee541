#include "sales/year_snapshot.h"

#include "platform/dbase/dbase_table.h"
#include "platform/files/files.h"
#include "platform/values/cp949.h"
#include "sales/statements.h"
#include "sales/transaction_ledger.h"
#include "workstation/data_access.h"

#include <QDir>
#include <QFile>

namespace jaje {
namespace {

constexpr int widestText = 254;

// A figure's digits, its point and its sign.
int figureWidth(const ColumnDefinition &column)
{
    const int places = std::max(column.places, 0);
    const int digits = column.width > 0 ? column.width : 18;
    return digits + (places > 0 ? 1 : 0) + 1;
}

int longestText(const Table &rows, const QString &column)
{
    int longest = 1;
    for (const TableRow &row : rows)
        longest = std::max(longest, cp949::width(row[column].text()));
    return longest;
}

// The file's columns are the server's, as wide as it declares them or as the rows need.
std::vector<DbaseField> fieldsOf(const std::vector<ColumnDefinition> &columns, const Table &rows)
{
    std::vector<DbaseField> fields;
    for (const Field &field : rows.fields()) {
        const auto declared =
            std::find_if(columns.begin(), columns.end(),
                         [&](const ColumnDefinition &column) { return sameName(column.name, field.name); });
        const ColumnDefinition column =
            declared == columns.end() ? ColumnDefinition{field.name, field.kind} : *declared;
        switch (field.kind) {
        case Kind::Text: {
            const int declaredBytes = column.isCp949 ? column.width : column.width * 2;
            fields.push_back({field.name, Kind::Text,
                              std::min(widestText, std::max(declaredBytes, longestText(rows, field.name)))});
            break;
        }
        case Kind::Number:
            fields.push_back({field.name, Kind::Number, figureWidth(column), std::max(column.places, 0)});
            break;
        case Kind::Date:
            fields.push_back({field.name, Kind::Date, 8});
            break;
        }
    }
    return fields;
}

QByteArray stamped(Books &books, const QString &table, const Table &rows, QDate start_date)
{
    DbaseTable file(fieldsOf(books.nhnd1().describe({table}), rows));
    for (const TableRow &row : rows)
        file.append(row.record());
    if (file.recordCount() == 0)
        file.append({});
    file.update(0, {{"order_no", dateText(start_date)}});
    return file.content();
}

const QString written = ".new";

QString markOf(const QString &year)
{
    return "Temp/pdrt3" + year + ".whole";
}

// Each file written beside its place goes there, then the mark goes.
void putInPlace(const QString &mark, const QStringList &paths)
{
    for (const QString &path : paths) {
        if (QFile::exists(path + written)) {
            saveFile(path, readFile(path + written));
            removeFile(path + written);
        }
    }
    removeFile(mark);
}

} // namespace

void finishStopped(Books &books)
{
    const QDir temp(books.path("Temp"));
    for (const QString &name :
         temp.entryList({"pdrt31*.dbf" + written, "pdrt32*.dbf" + written}, QDir::Files)) {
        const QString year = name.mid(6, 4);
        const QString mark = books.path(markOf(year));
        if (QFile::exists(mark))
            putInPlace(
                mark, {books.path("Temp/pdrt31" + year + ".dbf"), books.path("Temp/pdrt32" + year + ".dbf")});
        else
            removeFile(temp.filePath(name));
    }
    for (const QString &name : temp.entryList({"pdrt3*.whole"}, QDir::Files))
        removeFile(temp.filePath(name));
}

YearSnapshot 전년이월데이타생성1(Books &books, QDate start_date, QDate ssday)
{
    const QString year = QString::number(start_date.year());
    const QDate yearStart(start_date.year(), 1, 1);
    const Period before{ssday, yearStart.addDays(-1)};
    const Period thisYear{yearStart, start_date.addDays(-1)};
    const Sql scope = 법인_구분(books);
    const auto read = [&](const QString &table, const QString &date, Period days) {
        return readRows(books, table, scope && during(date, days));
    };
    const Table jk31 = read(salesTable, "d31_date", before);
    const Table jk32 = read(collectionTable, "d32_date", before);
    YearSnapshot snapshot{"Temp/pdrt31" + year + ".dbf", "Temp/pdrt32" + year + ".dbf",
                          read(salesTable, "d31_date", thisYear),
                          read(collectionTable, "d32_date", thisYear)};
    const QByteArray sales = stamped(books, salesTable, jk31, start_date);
    const QByteArray collections = stamped(books, collectionTable, jk32, start_date);

    const QString salesPath = books.path(snapshot.salesFile);
    const QString collectionPath = books.path(snapshot.collectionFile);
    const FileLock salesLock(salesPath);
    const FileLock collectionLock(collectionPath);
    finishStopped(books);
    // Both files are written beside their places, then marked as whole, then put in place: a run stopped
    // on the way is undone or finished by the next.
    const QString mark = books.path(markOf(year));
    try {
        saveFile(salesPath + written, sales);
        saveFile(collectionPath + written, collections);
        saveFile(mark, {});
    } catch (...) {
        removeFile(salesPath + written);
        removeFile(collectionPath + written);
        throw;
    }
    try {
        putInPlace(mark, {salesPath, collectionPath});
    } catch (const Failure &) {
        // Once more, so that the pair stands whole, and the clerk hears of the failure; one that lasts is
        // the next run's to finish.
        putInPlace(mark, {salesPath, collectionPath});
        throw;
    }
    books.announce(snapshot.salesFile);
    books.announce(snapshot.collectionFile);
    return snapshot;
}

} // namespace jaje
