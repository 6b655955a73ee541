/*
 * Checks on both engines how rows get into a table: in bulk with load(), checked with insertAll(),
 * and step by step inside a Transaction. Each test makes its own scratch table in a new Office and
 * reads it back, sorting in the Table rather than on the server, so that the order does not hang
 * on an engine's collation.
 */
#include "platform/sql/transaction.h"
#include "support/office.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

using Loading = testing::TestWithParam<Engine>;
ON_BOTH_ENGINES(Loading);

TEST_P(Loading, KeepsEveryCharacterFigureAndBlankAsItWas)
{
    Office office(GetParam());
    Connection &server = office.ws.nhnd();
    server.execute("CREATE TABLE scratch (name VARCHAR(40), figure NUMERIC(12, 3), day DATE)");
    Table rows({{"name"}, {"figure", Kind::Number}, {"day", Kind::Date}});
    // Quotes, backslashes, commas, braces and the word NULL could be mistaken for syntax on the
    // way in, and must come back as plain text.
    rows.appendValues({"볼트 \"특\" 3/4", Decimal::scaled(-12345, 3), QDate(2026, 3, 16)});
    rows.appendValues({"a\\b,{c}", 0, QDate()});
    rows.appendValues({"NULL", Value(), QDate(1999, 12, 31)});
    rows.appendValues({"", 7, QDate(2026, 1, 1)});
    // Padding to three digits makes the order by name the order by number.
    for (int more = 0; more < 100; ++more) // past the rows of one statement
        rows.appendValues({QString("똠 %1").arg(more, 3, 10, QChar(u'0')), more, QDate(2026, 2, 1)});
    server.load({"scratch"}, rows);

    const Table stored = server.read(Select("scratch").columns("name, figure, day")).orderBy({"name"});
    ASSERT_EQ(stored.rowCount(), 104);
    // Rows 3 and 102 are the first and last of the hundred, 000 and 099; the four special rows
    // sort around them.
    EXPECT_THAT(lines(stored.picked({0, 1, 2, 3, 102, 103})),
                ElementsAre("|7|2026.01.01", "NULL||1999.12.31", "a\\b,{c}|0|", "똠 000|0|2026.02.01",
                            "똠 099|99|2026.02.01", "볼트 \"특\" 3/4|-12.345|2026.03.16"));
}

TEST_P(Loading, ManyRowsCheckedAreRefusedWholeWhereOneDoesNotFit)
{
    Office office(GetParam());
    Connection &server = office.ws.nhnd();
    server.execute("CREATE TABLE scratch (name VARCHAR(4), figure NUMERIC(5, 2))");
    Table rows({{"NAME"}, {"figure", Kind::Number}});
    rows.appendValues({"볼트", Decimal::scaled(1234, 2)});
    // Five characters do not fit VARCHAR(4). The row before it would fit, yet it must not be
    // stored either.
    rows.appendValues({"볼트와너트", 1});
    EXPECT_THROW(server.insertAll("scratch", rows), Refusal);
    EXPECT_EQ(server.read(Select("scratch").columns("name")).rowCount(), 0);

    // The same table goes in once the text is shortened. Its head is NAME while the column is
    // name, so case does not matter.
    rows.set(1, "NAME", "너트");
    server.insertAll("scratch", rows);
    EXPECT_THAT(lines(server.read(Select("scratch").columns("name, figure")).orderBy({"name"})),
                ElementsAre("너트|1", "볼트|12.34"));
}

TEST_P(Loading, AStepThatFailsInATransactionIsTakenBackAndWhatCameBeforeIsCommitted)
{
    Office office(GetParam());
    Connection &server = office.ws.nhnd();
    server.execute("CREATE TABLE scratch (name VARCHAR(10) PRIMARY KEY)");
    {
        Transaction transaction(server);
        transaction.keepUnlessFails([&] { server.insert("scratch", {{"name", "first"}}); });
        // "second" goes in before the repeated key fails, and must vanish with the failed step.
        // The exception still reaches the caller, while the transaction stays usable for "third"
        // and the commit.
        EXPECT_THROW(transaction.keepUnlessFails([&] {
            server.insert("scratch", {{"name", "second"}});
            server.insert("scratch", {{"name", "first"}}); // the key again
        }),
                     SqlFailure);
        transaction.keepUnlessFails([&] { server.insert("scratch", {{"name", "third"}}); });
        transaction.commit();
    }
    EXPECT_THAT(lines(server.read(Select("scratch").columns("name")).orderBy({"name"})),
                ElementsAre("first", "third"));
}

} // namespace
} // namespace jaje
