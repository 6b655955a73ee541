/*
 * Checks the record of statements kept in SQL Server's wording, one JSON object a line with the
 * SQL and its values. The first test adds statements to a StatementRecord directly; the second
 * lets a SQLite connection fill the file named by an environment variable. A wording is written
 * once, with the values it had the first time, so both tests expect fewer lines than statements
 * sent.
 */
#include "platform/sql/connection.h"
#include "platform/sql/statement_record.h"
#include "platform/sql/transaction.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> linesOf(const QString &file)
{
    // Each line is a JSON object of its own; the empty piece after the last line break is dropped.
    QFile record(file);
    EXPECT_TRUE(record.open(QIODevice::ReadOnly));
    std::vector<std::string> lines;
    for (const QByteArray &line : record.readAll().split('\n')) {
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    }
    return lines;
}

TEST(StatementRecord, WordsEachStatementOnceAsSqlServerWouldBeSentIt)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("record.jsonl");
    {
        // The inner block ends the record's life before its file is read.
        StatementRecord record(file);
        const char *const bySlip = "SELECT 품명 FROM jego110 WHERE 코드 = ? AND 일자 < ?";
        record.add(Sql(bySlip, {"A1", QDate(2026, 1, 5)}));
        record.add(Sql(bySlip, {"B2", QDate(2027, 1, 1)})); // the same statement, other values
        // A quoted name takes SQL Server's brackets. A blank value is recorded as null, and a
        // figure as text, which keeps its decimals exact.
        record.add("UPDATE k21 SET " + quotedName("단가") + Sql(" = ?, K21_QTY = ?", {Value(), 1.5_d}));
        record.add(Sql([](const Dialect &dialect) { // a step that SQLite needs and SQL Server does not
            return dialect.widenColumn("staff", {"password", Kind::Text, 128}).value(1);
        }));
        // The lock is worded as a select with table hints, although SQLite has no such statement.
        record.add(Sql([](const Dialect &dialect) { return dialect.lockTable("k21"); }));
        record.add(Select("k21").sum("금액", "K21_QTY", 2).statement());
    }
    EXPECT_THAT(
        linesOf(file),
        ElementsAre(
            R"~({"sql":"SELECT 품명 FROM jego110 WHERE 코드 = ? AND 일자 < ?","values":["A1","20260105"]})~",
            R"~({"sql":"UPDATE k21 SET [단가] = ?, K21_QTY = ?","values":[null,"1.5"]})~",
            R"~({"sql":"SELECT TOP (1) 1 FROM k21 WITH (TABLOCKX, HOLDLOCK)","values":[]})~",
            R"~({"sql":"SELECT SUM(CAST(K21_QTY AS DECIMAL(28, 2))) FROM k21","values":[]})~"));
}

// The variable is read at this program's first statement, so this test must be the first to send one.
TEST(StatementRecord, TakesWhatAConnectionSendsAndLeavesOutWhatOnlyItsOwnEngineIsSent)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("record.jsonl");
    qputenv("JAJE_SQLSERVER_RECORD", file.toUtf8());
    // SQLite takes an empty file for an empty database.
    for (const char *name : {"books.sqlite", "sister.sqlite"}) {
        QFile empty(folder.filePath(name));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }

    Connection books({Engine::Sqlite, folder.filePath("books.sqlite")});
    books.attach(folder.filePath("sister.sqlite"), "sister");
    books.execute("CREATE TABLE k21 (K21_DATE DATE, K21_QTY NUMERIC(12, 2))");
    // The second round repeats the lock and the insert with another day, so it adds no line to the
    // record.
    for (const QDate day : {QDate(2026, 3, 2), QDate(2026, 3, 3)}) {
        Transaction transaction(books);
        transaction.lock("k21"); // SQLite is sent nothing for it
        books.insert("k21", {{"K21_DATE", day}, {"K21_QTY", 2}});
        transaction.commit();
    }

    // onDay() asks for a range from the day up to, but not including, the next one: 20260303 to
    // 20260304. Times within the day are found too.
    EXPECT_EQ(books.read(Select("k21").columns("K21_QTY").where(onDay("K21_DATE", {2026, 3, 3}))).rowCount(),
              1);
    Table many({{"K21_DATE", Kind::Date}, {"K21_QTY", Kind::Number}});
    // Row numbers begin at 0, so the single row left over carries the quantity 450.
    for (int row = 0; row < 451; ++row) // a full statement of 450 rows, prepared once, and one row more
        many.appendValues({QDate(2026, 4, 1), row});
    books.load({"k21"}, many);
    const std::string fullBatch = QStringList(450, "(?, ?)").join(", ").toStdString();
    const std::string lockTimeout =
        R"~({"sql":"SET LOCK_TIMEOUT )~" + std::to_string(lockTimeoutMs) + R"~(","values":[]})~";
    // Attaching the second database leaves no line. The column lookup appears once, ahead of the
    // first insert. That insert puts its names in brackets and load() does not, so the one-row
    // insert of load() counts as a new wording and is recorded too.
    EXPECT_THAT(
        linesOf(file),
        ElementsAre(
            lockTimeout,
            R"~({"sql":"CREATE TABLE k21 (K21_DATE DATE, K21_QTY NUMERIC(12, 2))","values":[]})~",
            R"~({"sql":"SELECT TOP (1) 1 FROM k21 WITH (TABLOCKX, HOLDLOCK)","values":[]})~",
            AllOf(HasSubstr("INFORMATION_SCHEMA.COLUMNS"), HasSubstr(R"~("values":["k21",""])~")),
            R"~({"sql":"INSERT INTO k21 ([K21_DATE], [K21_QTY]) VALUES (?, ?)","values":["20260302","2"]})~",
            R"~({"sql":"SELECT K21_QTY FROM k21 WHERE (K21_DATE >= ?) AND (K21_DATE < ?)","values":["20260303","20260304"]})~",
            HasSubstr(R"~("INSERT INTO k21 (K21_DATE, K21_QTY) VALUES )~" + fullBatch + R"~(")~"),
            R"~({"sql":"INSERT INTO k21 (K21_DATE, K21_QTY) VALUES (?, ?)","values":["20260401","450"]})~"));
}

} // namespace
} // namespace jaje
