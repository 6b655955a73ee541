/*
 * Copies files into a folder before a change and puts them back if the change does not finish.
 * What the folder holds tells how far things got: the suffix beingMade means copies still under
 * way, a list means that the change may have begun, and the finished mark that it is complete.
 * rollBackUnfinished() decides by these alone, so the order in which they appear and vanish
 * matters.
 */
#include "platform/files/journal.h"

#include "platform/files/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>

#include <vector>

namespace jaje {
namespace {

constexpr char listName[] = "목록.txt";
constexpr char finishedName[] = "완료";
constexpr char copiesName[] = "파일";
constexpr char beingMade[] = ".새";

void makeFolder(const QString &path)
{
    if (!(fileFaults().pass() && QDir().mkpath(path)))
        throw Failure(Fault::UnwritableFile, "폴더를 만들 수 없습니다: " + path, "만들기 " + path);
}

} // namespace

Journal::Journal(QString folder, QString root, const QStringList &changing)
    : Journal(std::move(folder), std::move(root))
{
    const QString made = m_folder + beingMade;
    QDir(made).removeRecursively();
    // Clears the half-made folder when a step below throws. After the rename nothing is left under
    // this name.
    const auto unmade = qScopeGuard([&made] { QDir(made).removeRecursively(); });
    QStringList list;
    const QDir top(m_root);
    for (const QString &path : changing) {
        const QString relative = top.relativeFilePath(path);
        const bool exists = QFileInfo::exists(path);
        // The mark and the blank take two characters, which rollBack() cuts off again: "0 a/b.dbf"
        // is a file that did not exist yet.
        list << QString(exists ? "1 " : "0 ") + relative;
        if (exists) {
            const QString copy = made + u'/' + copiesName + u'/' + relative;
            makeFolder(QFileInfo(copy).path());
            saveFile(copy, readFile(path));
        }
    }
    // Needed when none of the files exists yet, since then no copy has made the folder.
    makeFolder(made);
    saveFile(made + u'/' + listName, list.join(u'\n').toUtf8());
    // A folder that still holds files is kept, and the rename below then fails rather than replace
    // it.
    if (!holdsFiles(m_folder)) // left behind by one whose files were taken away
        QDir(m_folder).removeRecursively();
    if (!(fileFaults().pass() && QDir().rename(made, m_folder)))
        throw Failure(Fault::UnwritableFile, "폴더를 만들 수 없습니다: " + m_folder, "이름 바꾸기 " + made);
}

void Journal::finish()
{
    // The empty file is the turning point: until it exists, a recovery undoes the change.
    saveFile(m_folder + u'/' + finishedName, {});
}

void Journal::rollBack()
{
    struct Entry {
        bool existed;
        QString path;
        QString copy;
    };
    const QString list = m_folder + u'/' + listName;
    std::vector<Entry> entries;
    // Every entry is checked before any file is touched: a damaged list could name any file of the
    // system, and a list undone half way would leave the books neither as before nor as after.
    for (const QString &line : QString::fromUtf8(readFile(list)).split(u'\n', Qt::SkipEmptyParts)) {
        // Cleaning comes before the checks, so that "a/../../b" turns into "../b" and is refused
        // below.
        const QString relative = QDir::cleanPath(line.mid(2));
        const bool existed = line.startsWith(u"1 ");
        Entry entry{existed, QDir(m_root).filePath(relative), m_folder + u'/' + copiesName + u'/' + relative};
        if ((!existed && !line.startsWith(u"0 ")) || relative.isEmpty() || relative == u"." ||
            QDir::isAbsolutePath(relative) || relative == u".." || relative.startsWith(u"../") ||
            (existed && !QFileInfo(entry.copy).isFile()))
            throw Failure(Fault::DamagedFile,
                          "작업 기록이 손상되어 되돌릴 수 없습니다: " + QDir::toNativeSeparators(m_folder) +
                              "\n기록 폴더는 그대로 둡니다. 관리자에게 알리십시오.",
                          "되돌리기 " + list);
        entries.push_back(entry);
    }
    // The copies are only read here. If a step fails, the folder is still whole and the rollback
    // can run again from the start.
    for (const Entry &entry : entries) {
        if (entry.existed)
            saveFile(entry.path, readFile(entry.copy));
        else
            removeFile(entry.path);
    }
    QDir(m_folder).removeRecursively();
}

void Journal::changeAsOne(const QString &folder, const QString &root, const QStringList &changing,
                          const std::function<void()> &change)
{
    // Must come before the new copies, or files left half changed would be copied as the state to
    // return to.
    recover(folder, root);
    Journal journal(folder, root, changing);
    try {
        change();
        // Inside the try, so that a change whose mark cannot be written is undone too.
        journal.finish();
    } catch (...) {
        // If this throws as well, its failure replaces the first one and the folder stays for a
        // later recovery.
        journal.rollBack();
        throw;
    }
    recover(folder, root);
}

void Journal::recover(const QString &folder, const QString &root)
{
    const QFileInfo place(folder);
    // The folder's own name is the prefix, so a half-made folder beside it is cleared too.
    rollBackUnfinished(place.path(), place.fileName(), root);
    // The list goes first: a folder without it is never taken for a change to roll back.
    QFile::remove(folder + u'/' + listName);
    QDir(folder).removeRecursively();
}

bool Journal::holdsFiles(const QString &folder)
{
    return QDirIterator(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories).hasNext();
}

QStringList Journal::rollBackUnfinished(const QString &parent, const QString &prefix, const QString &root)
{
    QStringList undone;
    // A finished journal meets neither condition below and is left in place.
    for (const QString &name : QDir(parent).entryList({prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = QDir(parent).filePath(name);
        // Nothing had changed yet while it was being made; without its list it was emptied by hand.
        if (name.endsWith(beingMade) || !QFileInfo::exists(folder + u'/' + listName)) {
            QDir(folder).removeRecursively();
        } else if (!QFileInfo::exists(folder + u'/' + finishedName)) {
            Journal(folder, root).rollBack();
            undone << name;
        }
    }
    return undone;
}

} // namespace jaje
