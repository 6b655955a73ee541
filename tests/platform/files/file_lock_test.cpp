/*
 * Checks when FileLock takes over a lock file it finds and when it gives up with a Failure. The
 * tests backdate the file "SEO.dbf.lock" to tell age apart from a living holder.
 */
#include "platform/files/files.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace jaje {
namespace {

void leaveLockFile(const QString &path, const QByteArray &content, int secondsAgo)
{
    QFile lock(path + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(content);
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                 QFileDevice::FileModificationTime));
}

TEST(FileLock, AnEmptyLockLeftByAHolderThatDiedIsTakenOver)
{
    const QTemporaryDir directory;
    const QString table = directory.filePath("SEO.dbf");
    // Ten seconds old and without content, so nothing in it names a holder.
    leaveLockFile(table, {}, 10);
    QElapsedTimer clock;
    clock.start();
    {
        const FileLock lock(table);
    }
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(FileLock, ALivingHoldersLockIsWaitedForHoweverOld)
{
    const QTemporaryDir directory;
    const QString table = directory.filePath("SEO.dbf");
    const FileLock held(table);
    // The lock of this running process now looks a minute old; age alone must not free it.
    QFile(table + ".lock")
        .setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    try {
        const FileLock second(table);
        FAIL() << "took a lock that is held";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.message(), "다른 사용자가 파일을 사용하고 있습니다: " + table);
    }
}

} // namespace
} // namespace jaje
