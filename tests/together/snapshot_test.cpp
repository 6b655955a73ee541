/*
 * Runs two together-worker processes at once on one office directory, on both engines, each making
 * the previous year's snapshot files twenty times. The fixture stores the sales before the workers
 * start. The test gathers what they print, then opens the sales file with Python's dbfread, so the
 * last check does not rest on the program's own reader.
 */
#include "support/office.h"
#include "support/outside.h"

#include <QCoreApplication>
#include <QProcess>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::Each;

constexpr int patienceMs = 120'000;

class TwoSnapshotMakers : public testing::TestWithParam<Engine>
{
protected:
    TwoSnapshotMakers()
    {
        std::vector<Record> sales;
        // Steps of five days run from 6 January to 28 October 2025, so every sale falls in the
        // year before the workers' 2026-03-10.
        for (int day = 1; day <= 60; ++day)
            sales.push_back({{"d31_date", QDate(2025, 1, 1).addDays(day * 5)},
                             {"d11_code", "100001"},
                             {"d31_qty", 1},
                             {"d31_pri", 60000},
                             {"d31_amt", 60000},
                             {"d31_vat", 6000}});
        office.store("pdrt310", sales);
        ws.nhnd().update("fday", {{"sday", QDate(2025, 1, 1)}}, Sql("sday IS NOT NULL"));
    }

    Office office{GetParam()};
    Workstation &ws = office.ws;
};
ON_BOTH_ENGINES(TwoSnapshotMakers);

TEST_P(TwoSnapshotMakers, EachRunFindsTheFilesWholeAndLeavesThemWhole)
{
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const char *name : {"s1", "s2"}) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->start(QCoreApplication::applicationDirPath() + "/together-worker",
                              {office.directory(), "2026-03-10", "snapshot", name});
    }
    QStringList said;
    for (const std::unique_ptr<QProcess> &process : workers) {
        if (!process->waitForFinished(patienceMs)) {
            ADD_FAILURE() << "a worker hangs";
            process->kill();
            process->waitForFinished();
        }
        EXPECT_EQ(process->exitCode(), 0);
        // The round number is dropped: "snapshot|7|60" becomes "snapshot|60", while a failure
        // keeps its message and so shows up in the match below.
        for (const QString &line : QString::fromUtf8(process->readAllStandardOutput()).split(u'\n'))
            if (!line.isEmpty())
                said << line.section(u'|', 0, 0) + u'|' + line.section(u'|', 2);
    }
    // Each also holds for an empty list, so the count, two workers times 20 rounds, is checked as
    // well.
    EXPECT_EQ(said.size(), 40);
    EXPECT_THAT(said, Each(QString("snapshot|60")));
    const QString script = "import dbfread, sys\n"
                           "rows = list(dbfread.DBF(sys.argv[1], encoding='cp949', lowernames=True))\n"
                           "print(len(rows), rows[0]['order_no'], end='')";
    EXPECT_EQ(outputOf("/usr/bin/python3", {"-c", script, ws.path("Temp/pdrt312026.dbf")}), "60 2026.03.10");
}

} // namespace
} // namespace jaje
