/*
 * Copies one day's weighings from a database into a dBASE file under a lock, and offers a timed
 * wait. Whoever needs the file's path gets it from carinfomFile.
 */
#include "maintenance/truck_scale.h"

#include "platform/dbase/dbase_copy.h"
#include "platform/files/files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace jaje {

QString carinfomFile(const QString &workFolder)
{
    return locate(workFolder, "DAT/carinfom.dbf");
}

int con_car(const DataSource &source, const QString &workFolder, QDate ddate)
{
    // Bound rather than written as a literal, whose form only one kind of database takes.
    const Table weighings =
        readDataSource(source, "SELECT * FROM tb_계량 WHERE 계량일자 = ? AND flag = '1'", {ddate});
    // The query has run by now, so its failure gets as far as neither the lock nor the file.
    const QString file = carinfomFile(workFolder);
    QDir().mkpath(QFileInfo(file).path());
    const FileLock lock(file);
    if (weighings.isEmpty())
        removeFile(file);
    else
        saveFile(file, dbaseCopyOf(weighings));
    return weighings.rowCount();
}

void delay_time(int seconds)
{
    QElapsedTimer clock;
    clock.start();
    // Widened before multiplying: as int, the milliseconds would overflow past about 24 days.
    const qint64 wait = qint64(seconds) * 1000;
    while (clock.elapsed() < wait)
        QThread::msleep(std::min<qint64>(wait - clock.elapsed(), 50));
}

} // namespace jaje
