#include "support/headless.h"

#include <gmock/gmock.h>

#include <QFile>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The driver manager reads the data sources' file once, and keeps its absence: a test that registers
    // one needs it there before anything connects.
    if (const QString sources = qEnvironmentVariable("ODBCSYSINI"); !sources.isEmpty())
        QFile(sources + "/odbc.ini").open(QIODevice::Append);
    const auto application = jaje::startHeadless(argc, argv);
    return RUN_ALL_TESTS();
}
