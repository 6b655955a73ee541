/*
 * Kills a process in the middle of each writing action and checks that the books are left wholly
 * as before or wholly as after, and that the next run still succeeds. The test program starts
 * itself again for this: the disabled test is the child's part, told by environment variables
 * which directory and action to take. The parent first works the action itself to learn how long
 * it takes and what the books should become.
 */
#include "platform/ui/window.h"
#include "snapshot.h"
#include "writing_actions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gmock/gmock.h>

#include <iostream>
#include <random>

namespace jaje {
namespace {

constexpr char directoryVariable[] = "JAJE_KILLED_DIRECTORY";
constexpr char actionVariable[] = "JAJE_KILLED_ACTION";
constexpr char begun[] = "begun";

// Run by the test below in a process of its own, which it kills.
TEST(Killed, DISABLED_WorksOneActionOfAnotherProcess)
{
    ScriptedMessages messages;
    RecordedPrinting printing;
    RecordedSpreadsheet spreadsheet;
    const Devices devices{[] { return QDateTime(QDate(2026, 3, 16), QTime(9, 30)); }, // as the office's
                          messages,
                          printing,
                          spreadsheet,
                          [](const QString &) { return false; },
                          closeAllWindows};
    const auto ws = startWorkstation(qEnvironmentVariable(directoryVariable), devices);
    // The flush of std::endl matters: output to a pipe is buffered, and the parent waits for this
    // word before it starts counting.
    Desk desk{*ws, printing, [] { std::cout << begun << std::endl; }};
    writingActions().at(qEnvironmentVariableIntValue(actionVariable)).work(desk);
}

class Killed : public testing::TestWithParam<ActionOnEngine>
{
protected:
    // Starts the action in another process, and kills that when so many milliseconds of it have passed.
    void killAfter(int milliseconds)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(directoryVariable, office.directory());
        environment.insert(actionVariable, QString::number(index));
        child.setProcessEnvironment(environment);
        // Errors of the child appear among the test's own, while its standard output stays
        // readable here for the word awaited.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=Killed.DISABLED_*"});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray said;
        // The test framework's own output comes first and may arrive in pieces, so it is gathered
        // until the word is in it. Thirty seconds without output end the wait, and the assertion
        // fails.
        while (!said.contains(begun) && child.waitForReadyRead(30000))
            said += child.readAllStandardOutput();
        ASSERT_TRUE(said.contains(begun)) << said.toStdString();
        QThread::msleep(milliseconds);
        child.kill();
        // The process has to be gone before the books are looked at or restored.
        child.waitForFinished();
    }

    // Declared before action, whose initialiser uses it.
    int index = std::get<0>(GetParam());
    const WritingAction &action = writingActions()[index];
    Office office{std::get<1>(GetParam())};
};

TEST_P(Killed, InTheMiddleLeavesTheBooksAsBeforeOrAfter)
{
    action.prepare(office);
    const Snapshot before = Snapshot::of(office);
    QElapsedTimer clock;
    const auto work = [&] {
        const auto ws = office.startWorkstation();
        // The clock starts at the same callback at which the child reports, so both times count
        // from the same point.
        Desk desk{*ws, office.printing, [&] { clock.start(); }};
        action.work(desk);
    };
    work();
    const int took = int(clock.elapsed());
    const Snapshot after = Snapshot::of(office);

    // Seeded with the action's index, so an action draws from the same random sequence on every
    // run, though the measured time may differ.
    std::mt19937 random(index);
    for (int kill = 1; kill <= 3; ++kill) {
        // Both ends are included. A kill that comes after the child has finished leaves the books
        // as after, which passes as well.
        const int milliseconds = std::uniform_int_distribution(0, took)(random);
        SCOPED_TRACE("killed after " + std::to_string(milliseconds) + " of " + std::to_string(took) + " ms");
        before.restoreIn(office);
        killAfter(milliseconds);
        // Some actions need a recovery step after a crash; it runs on a newly started workstation
        // before the books are judged.
        if (action.recover)
            action.recover(*office.startWorkstation());
        const Snapshot left = Snapshot::of(office);
        const QStringList fromBefore = differences(before, left);
        const QStringList fromAfter = differences(after, left);
        EXPECT_TRUE(fromBefore.isEmpty() || fromAfter.isEmpty())
            << "between: " << fromBefore.join(", ").toStdString() << " / "
            << fromAfter.join(", ").toStdString();

        // Nothing that the killed process held, a lock file or a transaction, keeps the next clerk out.
        before.restoreIn(office);
        work();
        EXPECT_THAT(differences(after, Snapshot::of(office)), testing::IsEmpty()) << "the next run";
    }
}

ON_BOTH_ENGINES_FOR_EVERY_ACTION(Killed);

} // namespace
} // namespace jaje
