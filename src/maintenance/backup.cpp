/*
 * Backs up the data folders into one archive per folder and day, and puts such a day back. Both
 * directions do the slow work in a temporary folder first and touch the real files only at the
 * end, under a Journal that can undo a half-done replacement. The list written into each archive
 * by backUp() is what restore() later checks the extracted files against. Backups and restores
 * have a lock and a journal prefix each, and the rollback functions must use the same pairs to
 * find what a crash left.
 */
#include "maintenance/backup.h"

#include "platform/files/files.h"
#include "platform/files/journal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace jaje {
namespace {

constexpr char listName[] = "BACKUP.LST"; // in every archive: its files with their sizes and digests
constexpr char restorePrefix[] = "복구전_";
constexpr char backupPrefix[] = "백업전_";

QString digestOf(const QByteArray &content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

QString backupFolder(Books &books)
{
    const QString folder = books.path("BACKUP");
    if (!QDir().mkpath(folder))
        throw Failure(Fault::UnwritableFile, "폴더를 만들 수 없습니다: " + folder, "만들기 " + folder);
    return folder;
}

void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw Failure(Fault::UnwritableFile, "폴더를 만들 수 없습니다: " + path, "만들기 " + path);
}

QTemporaryDir stagingFolder()
{
    QTemporaryDir staging;
    if (!staging.isValid())
        throw Failure(Fault::UnwritableFile, "임시 폴더를 만들 수 없습니다.", "만들기 " + staging.path());
    return staging;
}

// The files directly in the folder, without the lock files that come and go with every change.
QStringList filesOf(const QString &folder)
{
    // Hidden files count as data too. The list is left out so that restore() does not copy it into
    // the books and backUp() does not store it as a data file.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    names.removeIf([](const QString &name) { return name.endsWith(".lock") || name == listName; });
    return names;
}

QString progressText(int position, const char *work)
{
    return "10개중/" + QString::number(position) + work + ".. 시간이 조금 걸릴수도 있습니다 잠시만...";
}

// name → size and digest, as the list in an archive states them.
std::map<QString, std::pair<qint64, QString>> listed(const QByteArray &list)
{
    // A line is digest, size and name, parted by single spaces. The name comes last and takes the
    // rest of the line, so it may contain spaces: "ab12 5 my file.dbf" gives "my file.dbf" with
    // size 5 and digest "ab12".
    std::map<QString, std::pair<qint64, QString>> files;
    for (const QString &line : QString::fromUtf8(list).split(u'\n', Qt::SkipEmptyParts)) {
        const QString digest = line.section(u' ', 0, 0);
        files[line.section(u' ', 2)] = {line.section(u' ', 1, 1).toLongLong(), digest};
    }
    return files;
}

void requireListedFiles(const QString &extracted, const QString &archive)
{
    const QString list = QDir(extracted).filePath(listName);
    if (!QFile::exists(list)) // made by another program
        return;
    for (const auto &[name, sizeAndDigest] : listed(readFile(list))) {
        const QString path = QDir(extracted).filePath(name);
        // The archive is flat: a name with a folder in it would have the check read a file elsewhere.
        const bool isPlainName =
            !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
        // The order matters: the name is judged before the disk is touched, and the cheap size
        // comparison comes before reading and hashing the whole file.
        if (!isPlainName || !QFileInfo(path).isFile() || QFileInfo(path).size() != sizeAndDigest.first ||
            digestOf(readFile(path)) != sizeAndDigest.second)
            throw Failure(Fault::DamagedFile, "압축 파일이 손상되었습니다: " + archive + " (" + name + ")",
                          "검사 " + archive);
    }
}

} // namespace

QString dayStamp(QDate day)
{
    // Two digits of year drop the century; dayOfStamp() puts back 20, so only days from 2000 to
    // 2099 survive the round trip.
    return day.toString("yyMMdd");
}

std::optional<QDate> dayOfStamp(const QString &stamp)
{
    static const QRegularExpression sixDigits("^[0-9]{6}$");
    if (!sixDigits.match(stamp).hasMatch())
        return std::nullopt;
    // Six digits are not yet a day: "131001" gives 1 October 2013, while "130231" makes an invalid
    // date and returns nothing.
    const QDate day(2000 + stamp.left(2).toInt(), stamp.mid(2, 2).toInt(), stamp.right(2).toInt());
    return day.isValid() ? std::optional(day) : std::nullopt;
}

QString archiveName(const QString &folder, const QString &stamp)
{
    return folder + stamp + ".ARJ";
}

void backUp(Books &books, Progress &progress, const Archiver &archiver, const QString &stamp)
{
    const QString backup = backupFolder(books);
    // The folder is deleted when the function ends, also by an exception, so a run that fails or
    // is cancelled while archiving leaves the day's archives as they were.
    const QTemporaryDir staging = stagingFolder();
    const QDir root(staging.path());
    for (int position = 1; position <= int(backupFolders.size()); ++position) {
        progress.stopIfCancelled();
        progress.show(position, int(backupFolders.size()), progressText(position, "번째압축작업중"));
        const QString &folder = backupFolders[position - 1];
        const QString source = books.path(folder);
        const QString stored = "TJAJE/" + folder;
        makeFolder(root.filePath(stored));
        QStringList files;
        QStringList list;
        for (const QString &name : filesOf(source)) {
            const QString path = QDir(source).filePath(name);
            // The file is locked only while it is read. Copy, size and digest all come from this
            // one content, so they agree even if the file changes right afterwards.
            const QByteArray content = [&] {
                const FileLock lock(path);
                return readFile(path);
            }();
            saveFile(root.filePath(stored + u'/' + name), content);
            files << stored + u'/' + name;
            list << digestOf(content) + u' ' + QString::number(content.size()) + u' ' + name;
        }
        // The list is written for a folder without files as well, so the archiver gets at least
        // one file to add.
        saveFile(root.filePath(stored + u'/' + listName), list.join(u'\n').toUtf8());
        files << stored + u'/' + listName;

        const QString name = archiveName(folder, stamp);
        const QString archive = root.filePath(name);
        // Starting from a copy of the day's earlier archive lets the archiver add to it without
        // changing the one in BACKUP.
        if (const QString earlier = locate(backup, name); QFile::exists(earlier))
            saveFile(archive, readFile(earlier));
        archiver.add(archive, root.path(), files);
        archiver.test(archive);
    }
    progress.clear();

    // Taken only now, as the archiving above works in a staging folder of its own. From here on
    // there is no cancelling.
    const FileLock lock(backup + "/백업");
    // What a crashed run left is undone before the new journal is made, whose folder has the same
    // name when the stamp is the same.
    Journal::rollBackUnfinished(backup, backupPrefix, backup);
    QStringList archives;
    for (const QString &folder : backupFolders)
        archives << locate(backup, archiveName(folder, stamp));
    const QString journalFolder = QDir(backup).filePath(backupPrefix + stamp);
    // The journal must exist before the first archive is overwritten, and it names all of them, so
    // rollBack() covers the whole day and not just the archive that failed.
    Journal journal(journalFolder, backup, archives);
    try {
        for (const QString &archive : archives)
            saveFile(archive, readFile(root.filePath(QFileInfo(archive).fileName())));
        journal.finish();
    } catch (...) {
        journal.rollBack();
        throw;
    }
    QDir(journalFolder).removeRecursively(); // the earlier archives of the day are not kept
}

void restore(Books &books, Progress &progress, const Archiver &archiver, const QString &stamp,
             const QDateTime &now)
{
    const QString backup = backupFolder(books);
    const FileLock lock(backup + "/복구");
    // Must come before anything is read for this restore, so that it starts from whole books and
    // not from a mixture.
    Journal::rollBackUnfinished(backup, restorePrefix, books.p_dir);
    // All archives of the day must be there before the first is unpacked; one missing folder
    // refuses the whole restore.
    for (const QString &folder : backupFolders) {
        if (!QFile::exists(locate(backup, archiveName(folder, stamp))))
            throw Refusal("백업 파일이 없습니다: " + archiveName(folder, stamp), "확인");
    }

    const QTemporaryDir staging = stagingFolder();
    std::vector<std::pair<QString, QString>> copies; // from the staging folder to the books
    for (int position = 1; position <= int(backupFolders.size()); ++position) {
        progress.stopIfCancelled();
        progress.show(position, int(backupFolders.size()), progressText(position, "번째복구작업중"));
        const QString &folder = backupFolders[position - 1];
        const QString archive = locate(backup, archiveName(folder, stamp));
        const QString extracted = QDir(staging.path()).filePath(folder);
        makeFolder(extracted);
        // Tested before extraction, then checked against its list; either failure throws while the
        // books are still unchanged.
        archiver.test(archive);
        archiver.extractFlat(archive, extracted);
        requireListedFiles(extracted, archiveName(folder, stamp));
        for (const QString &name : filesOf(extracted))
            copies.emplace_back(QDir(extracted).filePath(name), locate(books.p_dir, folder + u'/' + name));
    }
    // The last point at which the user can stop; the replacing below runs through or is rolled
    // back.
    progress.stopIfCancelled();

    QStringList targets;
    for (const auto &[from, to] : copies)
        targets << to;
    QString journalFolder = QDir(backup).filePath(restorePrefix + now.toString("yyMMddhhmmss"));
    // A folder that already holds files keeps what another restore replaced, so it is not reused:
    // after "복구전_131001090507" come the same name with "_2", "_3" and so on. Unlike in backUp(),
    // the folder is not removed at the end.
    for (int again = 2; Journal::holdsFiles(journalFolder); ++again)
        journalFolder =
            QDir(backup).filePath(restorePrefix + now.toString("yyMMddhhmmss_") + QString::number(again));
    Journal journal(journalFolder, books.p_dir, targets);
    try {
        // A data folder may be missing from the books; it is made before files are saved into it.
        for (const QString &folder : backupFolders)
            makeFolder(books.path(folder));
        for (const auto &[from, to] : copies) {
            const FileLock replacing(to);
            saveFile(to, readFile(from));
        }
        journal.finish();
    } catch (...) {
        journal.rollBack();
        throw;
    }
    // Announced only after the journal is finished, so a restore that was rolled back announces
    // nothing.
    for (const auto &[from, to] : copies)
        books.announce(QDir(books.p_dir).relativeFilePath(to));
}

QStringList rollBackUnfinishedRestores(Books &books)
{
    const QString backup = books.path("BACKUP");
    // The same lock that restore() holds from start to end, which keeps a restore still at work
    // from being undone as if it had crashed.
    const FileLock lock(backup + "/복구");
    return Journal::rollBackUnfinished(backup, restorePrefix, books.p_dir);
}

QStringList rollBackUnfinishedBackups(Books &books)
{
    const QString backup = books.path("BACKUP");
    const FileLock lock(backup + "/백업");
    return Journal::rollBackUnfinished(backup, backupPrefix, backup);
}

} // namespace jaje
