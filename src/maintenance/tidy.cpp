/*
 * Looks after the local files: it packs the tables of DAT one by one and deletes the index files
 * of IDX as a unit. Packing carries on past a table that fails and reports the first failure at
 * the end, while a failed removal is rolled back from a journal. Each removal first recovers one
 * that was cut short, so that restored files are there when the folder is listed.
 */
#include "maintenance/tidy.h"

#include "platform/dbase/dbase_file.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace jaje {
namespace {

// Files directly in the folder whose names end so, whatever their case, in the directory's own order.
QStringList filesEndingIn(const QString &folder, const QString &ending)
{
    QStringList names;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Unsorted)) {
        if (name.endsWith(ending, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

// Compared in upper case, so the spelling of the file name on disk does not matter.
bool isLocalDatabaseTable(const QString &name)
{
    const QString upper = name.toUpper();
    return upper == "LOGBOOK.DBF" || upper == "STAFF.DBF";
}

constexpr char indexJournal[] = "인덱스정리";

} // namespace

// The count must not be zero; packTables() does not get here for an empty folder. Table 1 of 8 is
// 12.5 percent, which rounds to 13 and is shown with two blanks before it.
QString packingMessage(int position, int count)
{
    const int percent = int(std::lround(position * 100.0 / count));
    return " 작업중, 잠시만 기다리세요...!!! " + QString::number(percent).rightJustified(4) + "%";
}

void packTables(Books &books, Progress &progress)
{
    const QString folder = books.path("DAT");
    const QStringList tables = filesEndingIn(folder, ".dbf");
    std::exception_ptr firstFailure;
    for (int position = 1; position <= int(tables.size()); ++position) {
        // Asked between tables and outside the try, so an exception from it ends the run and is
        // not kept as the failure of a table.
        progress.stopIfCancelled();
        const QString &name = tables[position - 1];
        progress.show(position, int(tables.size()), packingMessage(position, int(tables.size())));
        const QString path = QDir(folder).filePath(name);
        // Skipped tables have already moved the progress on. The file is looked for again because
        // the list was made before the first table was packed.
        if (isLocalDatabaseTable(name) || !QFile::exists(path))
            continue;
        try {
            DbaseFile(path, [&books, name] { books.announce("DAT/" + name); }).change([](DbaseTable &table) {
                table.pack();
            });
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    // Cleared before the failure is thrown, or the progress would be left standing.
    progress.clear();
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void removeIndexFiles(Books &books)
{
    recoverIndexRemoval(books);
    const QString folder = books.path("IDX");
    QStringList paths;
    for (const QString &name : filesEndingIn(folder, ".idx"))
        paths << QDir(folder).filePath(name);
    if (paths.isEmpty())
        return;
    const QString copies = QDir(books.p_dir).filePath(indexJournal);
    // The journal has to exist before the first file is removed, since rollBack() restores from
    // it.
    Journal journal(copies, books.p_dir, paths);
    try {
        for (const QString &path : paths)
            removeFile(path);
        journal.finish();
    } catch (...) {
        journal.rollBack();
        throw;
    }
    // Reached only after finish(), when the copies are no longer needed.
    QDir(copies).removeRecursively();
}

void recoverIndexRemoval(Books &books)
{
    // Has to come before the folder is removed, because the copies to put back lie in it.
    Journal::rollBackUnfinished(books.p_dir, indexJournal, books.p_dir);
    QDir(QDir(books.p_dir).filePath(indexJournal)).removeRecursively(); // finished, but not yet cleared away
}

} // namespace jaje
