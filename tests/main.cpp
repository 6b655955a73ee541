#include "support/headless.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Each test process keeps the data sources it registers in a folder of its own, with the drivers of the
    // given one: the driver manager rewrites the whole file for each registration, and a neighbour reading
    // it meanwhile would find its own source missing. It reads the file once, and keeps its absence, so the
    // file is there before anything connects. Workers that a test starts inherit the folder.
    std::unique_ptr<QTemporaryDir> sources;
    if (const QString given = qEnvironmentVariable("ODBCSYSINI"); !given.isEmpty()) {
        sources = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/jaje-odbc-XXXXXX");
        QFile::copy(given + "/odbcinst.ini", sources->filePath("odbcinst.ini"));
        QFile(sources->filePath("odbc.ini")).open(QIODevice::Append);
        qputenv("ODBCSYSINI", sources->path().toLocal8Bit());
    }
    const auto application = jaje::startHeadless(argc, argv);
    return RUN_ALL_TESTS();
}
