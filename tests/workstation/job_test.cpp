/*
 * Runs jobs through runJob(), which carries them out on a worker thread with separate books while
 * the caller waits for the end. The tests follow what passes between the two threads: progress,
 * signals of changed tables, exceptions, the user's rights and scope, faults set for a test, and
 * the wish to cancel.
 */
#include "platform/files/files.h"
#include "support/office.h"
#include "workstation/data_access.h"
#include "workstation/job.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

struct Seen {
    int position;
    int count;
    QString text;
    bool operator==(const Seen &) const = default;
};

class Jobs : public OfficeOnEngine
{
protected:
    std::vector<Seen> seen;
    // Keeps each step shown, so that a test can compare the whole sequence once the job is over.
    Progress progress{[this](int position, int count, const QString &text) {
        seen.push_back({position, count, text});
    }};
};
ON_BOTH_ENGINES(Jobs);

TEST_P(Jobs, RunOnAWorkerWithBooksOfTheirOwnWhoseWritesAreHeardHere)
{
    const QSignalSpy heard(&ws, &Books::booksChanged);
    QThread *worker = nullptr;
    // Kept only to compare addresses. The job's books may be gone once runJob() returns, so this
    // pointer must not be followed.
    Books *theirs = nullptr;
    QString kindName;
    runJob(ws, progress, [&](Books &books, Progress &shown) {
        worker = QThread::currentThread();
        theirs = &books;
        shown.show(1, 2, "하나");
        insertRow(books, "kind4", {{"코드4", "9"}, {"거래처구분", "시험"}});
        // The job reads back its own row before it ends; the caller's books look for the same row
        // afterwards.
        kindName = readRows(books, "kind4", {"코드4 = ?", {"9"}})[0]["거래처구분"].text();
        shown.show(2, 2, "둘");
    });
    EXPECT_NE(worker, QThread::currentThread());
    EXPECT_NE(theirs, &ws);
    EXPECT_EQ(kindName, "시험");
    EXPECT_EQ(readRows(ws, "kind4", {"코드4 = ?", {"9"}}).rowCount(), 1) << "committed on the same books";
    ASSERT_EQ(heard.count(), 1);
    EXPECT_EQ(heard.at(0).at(0).toString(), "kind4");
    EXPECT_THAT(seen, ElementsAre(Seen{1, 2, "하나"}, Seen{2, 2, "둘"}));
}

TEST_P(Jobs, ThrowHereWhatTheyThrewAndKeepTheUsersRightsAndScope)
{
    ws.V_법인코드 = "777";
    ws.logIn("kim01", "김", "C");
    QString scope;
    EXPECT_THROW(runJob(ws, progress,
                        [&](Books &books, Progress &) {
                            // Noted before the write, since the write throws: the scope can be
                            // checked only if the job got this far.
                            scope = books.V_법인코드;
                            insertRow(books, "kind4", {{"코드4", "9"}, {"거래처구분", "시험"}});
                        }),
                 Refusal);
    EXPECT_EQ(scope, "777");
    EXPECT_EQ(readRows(ws, "kind4", {"코드4 = ?", {"9"}}).rowCount(), 0);
}

TEST_P(Jobs, FailTheOperationThatATestSetToFailOnThisThread)
{
    const QString file = ws.path("TDBF/SEO.dbf");
    // The second file operation is to fail. The first readFile() succeeds and raises reads to 1;
    // the second throws before the increment, so reads stays 1.
    fileFaults().failNth(2);
    int reads = 0;
    EXPECT_THROW(runJob(ws, progress,
                        [&](Books &, Progress &) {
                            for (; reads < 3; ++reads)
                                readFile(file);
                        }),
                 Failure);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(fileFaults().hasFailed()) << "the worker's count comes back";
    // Ends the file fault, so that the failure expected next can come only from the statement.
    fileFaults().failNth(0);

    statementFaults().failNth(1);
    EXPECT_THROW(runJob(ws, progress, [](Books &books, Progress &) { readRows(books, "kind4"); }), Failure);
    statementFaults().failNth(0);
}

TEST_P(Jobs, StopAtTheirNextStepWhenCancelled)
{
    // The job could end only by the cancel that this thread's timer sends while it runs.
    QTimer::singleShot(50, [&] { progress.cancel(); });
    try {
        runJob(ws, progress, [&](Books &, Progress &shown) {
            for (;;) {
                // Cancelling does not break into a job: it ends where it asks, here about every 5
                // milliseconds, by an exception that reaches the caller as a Refusal.
                shown.stopIfCancelled();
                QThread::msleep(5);
            }
        });
        ADD_FAILURE() << "not stopped";
    } catch (const Refusal &refusal) {
        EXPECT_EQ(refusal.message(), "작업을 중지했습니다.");
    }
}

} // namespace
} // namespace jaje
