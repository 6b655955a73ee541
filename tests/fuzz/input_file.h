#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// The input as the file NAME (which may name a folder too) in a directory of its own, which the next input
// replaces. Each is new, because Qt's settings cache what they read of a path; and none is synced, for speed.
inline QString directoryWith(const QString &name, const uint8_t *data, size_t size)
{
    static const QTemporaryDir top;
    static int count = 0;
    QDir(top.filePath(QString::number(count))).removeRecursively();
    const QString directory = top.filePath(QString::number(++count));
    QFile file(directory + u'/' + name);
    QDir().mkpath(QFileInfo(file).path());
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    return directory;
}
