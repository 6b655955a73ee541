#pragma once

#include "platform/values/failure.h"
#include "platform/values/fault_countdown.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>

namespace jaje {

// The path of a file under a directory, found whatever its case and with either slash.
// What does not exist yet keeps the spelling given.
QString locate(const QString &directory, const QString &relativePath);

QByteArray readFile(const QString &path, Place place = Place::here());
// Writes beside the file and renames, so that a failure leaves the earlier file whole.
void saveFile(const QString &path, const QByteArray &content, Place place = Place::here());

// A file that is missing already counts as removed.
void removeFile(const QString &path, Place place = Place::here());

// Keeps other programs from changing the same file for as long as it lives.
class FileLock
{
public:
    explicit FileLock(const QString &path, Place place = Place::here());

private:
    QLockFile m_lock;
};

// The file operations of this thread: taking a lock, reading a file, and opening, writing, flushing and
// renaming a saved one, and removing a file. The one set to fail fails as the system's call would.
FaultCountdown &fileFaults();

} // namespace jaje
