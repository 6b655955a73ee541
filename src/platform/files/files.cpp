#include "platform/files/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

namespace jaje {
namespace {

// About ten seconds for a neighbour to finish with a file; four times as long under the address sanitizer,
// where every step takes several times as long, the neighbour's too, as a statement waits for a lock.
#if defined(__SANITIZE_ADDRESS__)
constexpr int lockTries = 4000;
#else
constexpr int lockTries = 1000;
#endif
constexpr int lockPauseMs = 10;
constexpr qint64 abandonedAfterMs = 2000;

// A holder writes who it is as soon as it has made the lock file, so an unreadable lock file of some age was
// left by one that died in between; no living holder will ever take it away.
bool isAbandoned(const QLockFile &lock, const QString &file)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const QDateTime made = QFileInfo(file).lastModified();
    return made.isValid() && made.msecsTo(QDateTime::currentDateTime()) > abandonedAfterMs;
}

QString spellingIn(const QDir &directory, const QString &name)
{
    if (directory.exists(name))
        return name;
    for (const QString &entry : directory.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

FaultCountdown &fileFaults()
{
    thread_local FaultCountdown countdown;
    return countdown;
}

QString locate(const QString &directory, const QString &relativePath)
{
    QString path = directory;
    for (const QString &name : QString(relativePath).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts))
        path = QDir(path).filePath(spellingIn(path, name));
    return path;
}

QByteArray readFile(const QString &path, Place place)
{
    QFile file(path);
    if (!file.exists())
        throw Failure(Fault::MissingFile, "파일이 없습니다: " + path, "읽기 " + path, place);
    const bool isOpen = fileFaults().pass() && file.open(QIODevice::ReadOnly);
    const QByteArray content = isOpen ? file.readAll() : QByteArray();
    if (!isOpen || file.error() != QFile::NoError)
        throw Failure(Fault::UnreadableFile,
                      "파일을 읽을 수 없습니다: " + path + " (" + file.errorString() + ")", "읽기 " + path,
                      place);
    return content;
}

void saveFile(const QString &path, const QByteArray &content, Place place)
{
    QSaveFile file(path);
    FaultCountdown &faults = fileFaults();
    if (!(faults.pass() && file.open(QIODevice::WriteOnly)) ||
        !(faults.pass() && file.write(content) == content.size()) || !(faults.pass() && file.flush()) ||
        !(faults.pass() && file.commit()))
        throw Failure(Fault::UnwritableFile,
                      "파일을 저장할 수 없습니다: " + path + " (" + file.errorString() + ")", "저장 " + path,
                      place);
}

void removeFile(const QString &path, Place place)
{
    QFile file(path);
    if (!(fileFaults().pass() && (file.remove() || !file.exists())))
        throw Failure(Fault::UnwritableFile,
                      "파일을 지울 수 없습니다: " + path + " (" + file.errorString() + ")", "삭제 " + path,
                      place);
}

FileLock::FileLock(const QString &path, Place place) : m_lock(path + ".lock")
{
    const bool mayTry = fileFaults().pass();
    for (int tries = 1; !(mayTry && m_lock.tryLock()); ++tries) {
        if (!mayTry || m_lock.error() != QLockFile::LockFailedError)
            throw Failure(Fault::UnwritableFile, "파일을 잠글 수 없습니다: " + path, "잠금 " + path, place);
        if (isAbandoned(m_lock, path + ".lock"))
            m_lock.removeStaleLockFile();
        if (tries == lockTries)
            throw Failure(Fault::LockedFile, "다른 사용자가 파일을 사용하고 있습니다: " + path,
                          "잠금 " + path, place);
        QThread::msleep(lockPauseMs);
    }
}

} // namespace jaje
