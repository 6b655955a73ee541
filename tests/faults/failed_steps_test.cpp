/*
 * Lets every writing action fail at its first, second and each further operation, first for
 * database statements and then for file operations. After each failure the books must be wholly as
 * before or wholly as after, and the clerk must have been shown an error. failEachStep makes the
 * runs, and its last one, which no failure reached, is the measure for the others.
 */
#include "platform/files/files.h"
#include "snapshot.h"
#include "writing_actions.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

enum class Operations { Statements, Files };

// Returned by reference, since the counter that is armed must be the one later asked whether it
// failed.
FaultCountdown &countdownOf(Operations operations)
{
    return operations == Operations::Statements ? statementFaults() : fileFaults();
}

struct Attempt {
    int failedStep = 0; // 0 for the run that no failure reached
    Snapshot books;
    QStringList said;
    std::vector<WritingMark> worked;
};

QStringList textsOf(const std::vector<Message> &messages)
{
    QStringList texts;
    for (const Message &message : messages)
        texts << message.text;
    return texts;
}

// Works the action from the same books with its first, second, third … operation failing, until it is done
// before the operation set to fail; that last run is the action as it should be.
std::vector<Attempt> failEachStep(Office &office, const WritingAction &action, const Snapshot &before,
                                  Operations operations)
{
    // Bounds the loop for an action that would go on failing however late the failure is set.
    constexpr int mostSteps = 400;
    std::vector<Attempt> runs;
    for (int step = 1; step <= mostSteps; ++step) {
        before.restoreIn(office);
        const auto ws = office.startWorkstation();
        // Cleared after the workstation has started, so that only what the action itself says and
        // marks is kept for this run.
        office.messages.shown.clear();
        takeWorkedMarks();
        const bool hasFailed = [&] {
            FaultCountdown &countdown = countdownOf(operations);
            // Disarms the counter when the lambda is left, even by an exception, so that the
            // snapshot below cannot be hit by the failure. The returned hasFailed is read before
            // that.
            const std::unique_ptr<FaultCountdown, void (*)(FaultCountdown *)> disarmed(
                &countdown, [](FaultCountdown *armed) { armed->failNth(0); });
            // The counter is armed only when the action calls back, so operations before that
            // point are not counted as steps.
            Desk desk{*ws, office.printing, [&] { countdown.failNth(step); }};
            action.work(desk);
            return countdown.hasFailed();
        }();
        runs.push_back(
            {hasFailed ? step : 0, Snapshot::of(office), textsOf(office.messages.shown), takeWorkedMarks()});
        if (!hasFailed)
            return runs;
    }
    ADD_FAILURE() << "still failing after " << mostSteps << " steps";
    return runs;
}

class FailedSteps : public testing::TestWithParam<ActionOnEngine>
{
protected:
    const WritingAction &action = writingActions()[std::get<0>(GetParam())];
    Office office{std::get<1>(GetParam())};
};

TEST_P(FailedSteps, LeaveTheBooksAsBeforeOrAfterAndTellTheClerk)
{
    action.prepare(office);
    // Taken after prepare, so what the action needs beforehand belongs to the books as before.
    const Snapshot before = Snapshot::of(office);
    for (const Operations operations : {Operations::Statements, Operations::Files}) {
        SCOPED_TRACE(operations == Operations::Statements ? "statements" : "file operations");
        const std::vector<Attempt> runs = failEachStep(office, action, before, operations);
        const Attempt &done = runs.back();
        // If the action changed nothing, before and after would be alike and the comparisons below
        // would prove little.
        ASSERT_FALSE(differences(before, done.books).isEmpty()) << "the action wrote nothing";
        if (const std::optional<WritingMark> mark = markOf(action)) {
            ASSERT_THAT(done.worked, testing::Contains(*mark)) << "it works another action than its mark";
        }
        for (const QString &success : action.successes)
            ASSERT_TRUE(done.said.contains(success)) << success.toStdString();
        for (const Attempt &run : runs) {
            if (run.failedStep == 0)
                continue;
            SCOPED_TRACE("failing step " + std::to_string(run.failedStep));
            const QStringList fromBefore = differences(before, run.books);
            const QStringList fromAfter = differences(done.books, run.books);
            // Books that differ from both are half written. Being as after is allowed too, for a
            // step may fail once the books are complete.
            EXPECT_TRUE(fromBefore.isEmpty() || fromAfter.isEmpty())
                << "between: " << fromBefore.join(", ").toStdString() << " / "
                << fromAfter.join(", ").toStdString();
            // A step that may fail on its own, such as saving the rebar mapping before the slips are
            // made, says so; a success is then told only of books as after.
            for (const QString &success : action.successes)
                EXPECT_FALSE(run.said.contains(success) && !fromAfter.isEmpty()) << success.toStdString();
            // An error is any text that the undisturbed run did not show, so no list of error
            // messages has to be kept.
            const auto isError = [&](const QString &text) { return !done.said.contains(text); };
            EXPECT_TRUE(std::ranges::any_of(run.said, isError))
                << "no error shown; said: " << run.said.join(" / ").toStdString();
        }
    }
}

ON_BOTH_ENGINES_FOR_EVERY_ACTION(FailedSteps);

} // namespace
} // namespace jaje
