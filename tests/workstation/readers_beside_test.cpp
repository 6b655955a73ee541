/*
 * Checks readings that run on other threads, with books and connections of their own, beside the
 * caller's work. Creating a ReadingBeside starts the reading, and take() waits for its result or
 * throws its failure. The tests cover reuse of a reader, the caller's scope, two readings at once,
 * failures and a reopened database.
 */
#include "support/office.h"
#include "workstation/data_access.h"
#include "workstation/reading_beside.h"
#include "workstation/start_tables.h"

#include <QFile>
#include <QThread>

#include <gmock/gmock.h>

namespace jaje {
namespace {

class ReadingsBeside : public OfficeOnEngine
{
};
ON_BOTH_ENGINES(ReadingsBeside);

// Where a reading ran, and what it read of the kinds of customer.
struct Seen {
    QThread *thread = nullptr;
    const Books *books = nullptr;
    QString scope;
    int kinds = 0;
};

// Runs inside the reading, so the thread, books and scope it notes are those of the reader.
Seen seen(Books &own)
{
    return {QThread::currentThread(), &own, own.V_법인코드, int(readRows(own, "kind4", {}).rowCount())};
}

// A temporary table lives as long as the connection that made it.
TEST_P(ReadingsBeside, RunOnBooksOfTheirOwnKeptFromOneReadingToTheNextInTheScopeOfTheirCaller)
{
    const int kinds = int(readRows(ws, "kind4", {}).rowCount());
    const Seen first = ReadingBeside<Seen>(ws, [](Books &own) {
                           own.nhnd().executeNative(Sql("CREATE TEMPORARY TABLE kept_beside (x INTEGER)"));
                           return seen(own);
                       }).take();
    insertRow(ws, "kind4", {{"코드4", "9"}, {"거래처구분", "시험"}});
    ws.V_법인코드 = "777";
    const Seen second = ReadingBeside<Seen>(ws, [](Books &own) {
                            // Fails if this reading got another connection than the first, because
                            // the temporary table would be unknown there. The count itself is not
                            // used.
                            own.nhnd().read(Sql("SELECT COUNT(*) FROM kept_beside"), {{"n", Kind::Number}});
                            return seen(own);
                        }).take();

    EXPECT_NE(first.thread, QThread::currentThread());
    EXPECT_NE(first.books, &ws);
    EXPECT_EQ(first.scope, "105");
    EXPECT_EQ(second.scope, "777");
    EXPECT_EQ(first.kinds, kinds);
    EXPECT_EQ(second.kinds, kinds + 1) << "what was committed here is read there";
}

// Each reading waits for the other to begin: on one reader the first would wait in vain.
TEST_P(ReadingsBeside, RunAtOnceEachOnItsOwnBooks)
{
    std::promise<void> firstBegan;
    std::promise<void> secondBegan;
    const auto waitingFor = [](std::promise<void> &began, std::promise<void> &other) {
        return [&began, &other](Books &own) {
            // Announced before waiting. If both readings waited first, neither would ever see the
            // other begin.
            began.set_value();
            // The limit turns a missing second reader into a failed check instead of a test that
            // hangs.
            const bool met =
                other.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
            return std::make_pair(&own, met);
        };
    };
    ReadingBeside<std::pair<Books *, bool>> first(ws, waitingFor(firstBegan, secondBegan));
    // Must be created before the first take(), or the first reading would wait for one that has
    // not been started.
    ReadingBeside<std::pair<Books *, bool>> second(ws, waitingFor(secondBegan, firstBegan));
    const auto [firstBooks, firstMet] = first.take();
    const auto [secondBooks, secondMet] = second.take();
    EXPECT_TRUE(firstMet);
    EXPECT_TRUE(secondMet);
    EXPECT_NE(firstBooks, secondBooks);
}

TEST_P(ReadingsBeside, ThrowWhereTakenAndTheReaderReadsAgainAfterwards)
{
    // The failure on the reader's thread is kept until take(), so creating the reading does not
    // throw.
    ReadingBeside<int> failing(ws,
                               [](Books &own) { return int(readRows(own, "no_such_table", {}).rowCount()); });
    EXPECT_THROW(failing.take(), SqlFailure);
    EXPECT_GT(ReadingBeside<Seen>(ws, seen).take().kinds, 0);
}

// Books opened anew are read by new readers: those before would still read the database as it was.
TEST(ReadingsBesideAfterReconnecting, ReadTheDatabaseAsItIsNow)
{
    Office office(Engine::Sqlite);
    Workstation &ws = office.ws;
    const QString file = ws.settings.addressOf(Database::Materials, ws.p_dir, {}).database;
    // This reading comes before the copy so that a reader is already open on the database when its
    // file is later exchanged.
    const int kinds = ReadingBeside<Seen>(ws, seen).take().kinds;
    ASSERT_TRUE(QFile::copy(file, file + ".before"));
    insertRow(ws, "kind4", {{"코드4", "9"}, {"거래처구분", "시험"}});
    EXPECT_EQ(ReadingBeside<Seen>(ws, seen).take().kinds, kinds + 1);

    ws.close();
    // QFile::rename() does not overwrite an existing file, so the old one must go first.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(file + ".before", file));
    sql_연결(ws);
    // The file put back lacks the inserted row. A reader kept from before could still hold the
    // removed file open and count kinds + 1.
    EXPECT_EQ(ReadingBeside<Seen>(ws, seen).take().kinds, kinds);
}

} // namespace
} // namespace jaje
