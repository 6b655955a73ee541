#pragma once

#include "maintenance/archiver.h"
#include "workstation/progress.h"

#include <optional>

namespace jaje {

// The folders of the start directory that a backup keeps, each in an archive of its own, in this order.
inline const QStringList backupFolders{"DAT",  "DATA", "PDBF",  "pdata", "KDBF",
                                       "SDBF", "MDBF", "SODBF", "TDBF",  "IDX"};

// The day of a backup as its archives name it: 131001 for 1 October 2013.
QString dayStamp(QDate day);
// The day of a stamp, when it is six digits of a real day.
std::optional<QDate> dayOfStamp(const QString &stamp);
// BACKUP/<folder><stamp>.ARJ
QString archiveName(const QString &folder, const QString &stamp);

// Archives the files of each folder, under its lock, into the day's archive, which keeps what an earlier
// backup of the day put there. The day's archives are replaced only when all ten new ones have passed the
// archiver's test; each also lists its files, so that even an empty folder has one.
void backUp(Books &books, Progress &progress, const Archiver &archiver, const QString &stamp);

// Puts back the files of the day's ten archives, which are tested and read first; files that are not in
// them stay. What it replaces is kept in a folder of BACKUP named after the moment, and put back if
// anything fails on the way.
void restore(Books &books, Progress &progress, const Archiver &archiver, const QString &stamp,
             const QDateTime &now);

// Undo a restore or the replacing of a day's archives that a crash stopped half way, and name what they
// undid.
QStringList rollBackUnfinishedRestores(Books &books);
QStringList rollBackUnfinishedBackups(Books &books);

} // namespace jaje
