#include "snapshot.h"

#include "platform/files/files.h"
#include "setup/schema.h"
#include "workstation/data_access.h"
#include "workstation/programs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace jaje {
namespace {

QStringList serverTables()
{
    QStringList names;
    for (const char *schema : {"materials", "sales"}) {
        for (const TableDefinition &table : readSchema(schema))
            names << table.name.table;
    }
    return names;
}

// What a writer killed while saving leaves beside the file: the file's name with six letters or digits
// after a dot. The program never reads it.
bool isHalfWrittenCopy(const QString &path)
{
    static const QRegularExpression copy(R"(\.[A-Za-z0-9]{6}$)");
    const QRegularExpressionMatch match = copy.match(path);
    return match.hasMatch() && QFileInfo::exists(path.left(match.capturedStart()));
}

// The embedded databases are read as tables; lock files, and those with which a stale one is removed, come
// and go with every change, and a killed writer's half-written copy is no part of the books.
bool isBookFile(const QString &directory, const QString &relativePath)
{
    return !relativePath.startsWith("db/") && !relativePath.contains(".lock") &&
           !isHalfWrittenCopy(QDir(directory).filePath(relativePath));
}

// An archive is shown by the files it holds, since the archiver writes the moment of its making into it.
QString archivedFiles(const QByteArray &content)
{
    const QTemporaryDir into;
    saveFile(into.filePath("archive.arj"), content);
    const QString files = into.filePath("files");
    QDir().mkpath(files);
    if (runProgram("arj", {"e", "-y", "--", into.filePath("archive.arj"), files + "/"}, into.path())
            .exitCode != 0)
        return "damaged " + QString::fromLatin1(content.toHex());
    QStringList shown;
    for (const QString &name : QDir(files).entryList(QDir::Files, QDir::Name))
        shown << name + u' ' + QString::fromLatin1(readFile(QDir(files).filePath(name)).toHex());
    return shown.join(u'\n');
}

QString rowsOf(const Table &table, bool masksHashes)
{
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < int(table.fields().size()); ++column) {
            const QString text = table.at(row, column).text();
            cells << (masksHashes && text.startsWith("$argon2") ? "(hash)" : text);
        }
        rows << cells.join(u'|');
    }
    rows.sort();
    return rows.join(u'\n');
}

// A dBase file holds its hashes and protected passwords in fixed places, so they are blanked where they
// stand: each is made afresh with a salt or nonce of its own.
QString bytesOf(QByteArray content, bool isTable)
{
    for (const QByteArray &mark : {QByteArray("$argon2"), QByteArray(isTable ? "v1:" : "$argon2")}) {
        for (qsizetype at = content.indexOf(mark); at >= 0; at = content.indexOf(mark, at)) {
            qsizetype end = content.indexOf(' ', at);
            end = end < 0 ? content.size() : end;
            content.replace(at, end - at, QByteArray(end - at, '#'));
        }
    }
    return QString::fromLatin1(content.toHex());
}

} // namespace

Snapshot Snapshot::of(Office &office)
{
    Snapshot books;
    const auto ws = office.startWorkstation();
    for (const QString &table : serverTables())
        books.tables[table] = readRows(*ws, table);
    const QDir directory(office.directory());
    for (QDirIterator file(office.directory(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString name = directory.relativeFilePath(file.next());
        if (isBookFile(office.directory(), name))
            books.files[name] = readFile(file.filePath());
    }
    return books;
}

void Snapshot::restoreIn(Office &office) const
{
    const Snapshot now = of(office);
    const auto ws = office.startWorkstation();
    for (const auto &[name, rows] : tables) {
        if (rowsOf(rows, false) == rowsOf(now.tables.at(name), false))
            continue;
        Connection &connection = connectionFor(*ws, name);
        connection.remove(name, Sql("1 = 1"));
        connection.load({name}, rows);
    }
    for (const auto &[name, content] : now.files) {
        if (!files.contains(name))
            QFile::remove(QDir(office.directory()).filePath(name));
    }
    for (const auto &[name, content] : files) {
        if (!now.files.contains(name) || now.files.at(name) != content)
            saveFile(QDir(office.directory()).filePath(name), content);
    }
}

std::map<QString, QString> Snapshot::shown() const
{
    std::map<QString, QString> texts;
    for (const auto &[name, rows] : tables)
        texts[name] = rowsOf(rows, true);
    for (const auto &[name, content] : files)
        texts[name] = name.endsWith(".arj", Qt::CaseInsensitive)
                          ? archivedFiles(content)
                          : bytesOf(content, name.endsWith(".dbf", Qt::CaseInsensitive));
    return texts;
}

QStringList differences(const Snapshot &one, const Snapshot &other)
{
    const std::map<QString, QString> first = one.shown();
    const std::map<QString, QString> second = other.shown();
    QStringList names;
    for (const auto &[name, text] : first) {
        if (!second.contains(name) || second.at(name) != text)
            names << name;
    }
    for (const auto &[name, text] : second) {
        if (!first.contains(name))
            names << name;
    }
    return names;
}

} // namespace jaje
