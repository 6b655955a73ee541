/*
 * Runs the sales summary of March 2026 from two together-worker processes at once, twenty times
 * each, on both engines. The test stores the sales and one issued statement, starts both workers
 * before it waits for either, and compares the closing amount that each run printed. Then it reads
 * the dBASE files left on disk, since a right printed figure does not prove that the stored ones
 * are whole.
 */
#include "platform/dbase/dbase_table.h"
#include "platform/files/files.h"
#include "sales/sales_summary.h"
#include "support/office.h"
#include "support/printers.h"
#include "together/office_books.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace jaje {
namespace {

constexpr int patienceMs = 120'000;
const QDate march(2026, 3, 31);

class TwoSummaries : public testing::TestWithParam<Engine>
{
protected:
    Office office{GetParam(), -1, memoryFolder()};
};
ON_BOTH_ENGINES(TwoSummaries);

// Two clerks summarise March at the same time, over and over: each run takes its turn at the files.
TEST_P(TwoSummaries, OfTheSameMonthKeepOneBalanceAndWholeFiles)
{
    office.store(salesTable,
                 {{{"d31_date", QDate(2026, 2, 10)}, {"d11_code", "100001"}, {"d31_amt", 70000}},
                  {{"d31_date", QDate(2026, 3, 10)}, {"d11_code", "100001"}, {"d31_amt", 50000}},
                  {{"d31_date", QDate(2026, 3, 11)}, {"d11_code", "100001"}, {"d31_amt", 30000}}});
    office.store(headerTable, {{{"d31_wdate", QDate(2026, 3, 31)}, {"d52_si", 1}, {"amt1", 60000}}});
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const char *name : {"s1", "s2"}) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->start(QCoreApplication::applicationDirPath() + "/together-worker",
                              {office.directory(), march.toString(Qt::ISODate), "summary", name});
    }
    QStringList said;
    for (const auto &worker : workers) {
        if (!worker->waitForFinished(patienceMs)) {
            ADD_FAILURE() << "a summary hangs";
            // Killing does not wait, so the second wait lets the process end before its exit code
            // and output are read.
            worker->kill();
            worker->waitForFinished();
        }
        EXPECT_EQ(worker->exitCode(), 0);
        said += QString::fromUtf8(worker->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    // A failed save prints a line too, so 40 lines alone do not prove 40 good runs; the pattern
    // below does.
    ASSERT_EQ(said.size(), 40);
    // 50,000 + 30,000 shipped, 60,000 issued.
    EXPECT_EQ(said.filter(QRegularExpression(R"(^summary\|\d+\|20000$)")).size(), 40)
        << said.join(", ").toStdString();
    const Workstation &ws = office.ws;
    const auto rowsOf = [&](QDate month) {
        return DbaseTable(readFile(ws.path(carryFileOf(month))), "").rows();
    };
    // One row after 40 runs: a rerun must neither add a second balance nor sum onto the first.
    // February's 70,000 is not in it.
    EXPECT_THAT(lines(rowsOf(march).select({"amt1"})), testing::ElementsAre("20000"));
    EXPECT_EQ(rowsOf(QDate(2026, 2, 1)).rowCount(), 0);
    EXPECT_THAT(
        lines(DbaseTable(readFile(ws.path(salesCopyOf(QDate(2026, 2, 1)))), "").rows().select({"d31_amt"})),
        testing::ElementsAre("70000"));
    EXPECT_FALSE(QFileInfo::exists(ws.path("DAT/매출집계_작업")));
}

} // namespace
} // namespace jaje
