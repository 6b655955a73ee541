/*
 * Checks on both engines what reading gives back: values of each column type, exact sums, and
 * searches for a piece of text. The tests fill a scratch table of their own and compare the rows
 * as lines, with cells parted by bars and blanks left empty.
 */
#include "support/office.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

using Reading = testing::TestWithParam<Engine>;
ON_BOTH_ENGINES(Reading);

// The server's drivers hand texts over in parts of some hundred characters; this one takes several, with
// a character of two halves across the first boundary.
const QString longText = QString(510, u'가') + "😀" + QString(700, u'b') + "끝";

TEST_P(Reading, GivesEveryKindOfColumnBackAsStoredAndNullsAsBlanks)
{
    Office office(GetParam());
    Connection &server = office.ws.nhnd();
    server.execute("CREATE TABLE scratch (id INTEGER, name VARCHAR(2000), whole INTEGER, big BIGINT, "
                   "fraction NUMERIC(16, 6), day DATE, moment TIMESTAMP)");
    // The long text has 510 + 2 + 700 + 1 = 1213 UTF-16 units, as the emoji counts for two, and so
    // fits the column of 2000.
    server.execute(Sql("INSERT INTO scratch VALUES (1, ?, -5, 9000000000, 21.75, ?, '2026-03-16 23:59:59')",
                       {longText, QDate(2026, 3, 16)}));
    server.execute(Sql("INSERT INTO scratch VALUES (2, ?, 0, 0, -0.000001, ?, '1999-12-31 00:00:00')",
                       {"끝에 빈칸   ", QDate(1999, 12, 31)}));
    server.execute("INSERT INTO scratch VALUES (3, NULL, NULL, NULL, NULL, NULL, NULL)");

    const Table stored =
        server.read(Select("scratch").columns("id, name, whole, big, fraction, day, moment")).orderBy({"id"});
    ASSERT_EQ(stored.rowCount(), 3);
    EXPECT_EQ(stored[0]["name"].text(), longText);
    // Of a moment only the day shows here; one second before midnight must not slip into the next
    // day.
    EXPECT_THAT(lines(stored.select({"id", "whole", "big", "fraction", "day", "moment"})),
                ElementsAre("1|-5|9000000000|21.75|2026.03.16|2026.03.16",
                            "2|0|0|-0.000001|1999.12.31|1999.12.31", "3|||||"));
    EXPECT_EQ(stored[1]["name"].text(), "끝에 빈칸") << "trailing blanks go";
    // A null is a blank and not 0, and a null date is an invalid one.
    EXPECT_TRUE(stored[2]["whole"].isNothing());
    EXPECT_FALSE(stored[2]["day"].date().isValid());

    // Figures and dates asked for as text.
    const Table asText =
        server.read(Sql("SELECT whole, big, day FROM scratch WHERE id = 1"), {{"whole"}, {"big"}, {"day"}});
    EXPECT_THAT(lines(asText.select({"whole", "big"})), ElementsAre("-5|9000000000"));
    // Only the day is compared, so a time of day behind it would not matter.
    EXPECT_EQ(asText[0]["day"].text().left(10), "2026-03-16");
}

// An older table may hold its figures as floating point, whose plain sum drifts; the declaration decides.
TEST_P(Reading, SumsAreExactOverDecimalAndFloatingColumnsAlike)
{
    Office office(GetParam());
    Connection &server = office.ws.nhnd();
    server.execute("CREATE TABLE scratch (exact NUMERIC(12, 3), whole INTEGER, floating DOUBLE PRECISION)");
    // Summed as doubles, ten thousand of these drift into the fourth decimal.
    Table rows({{"exact", Kind::Number}, {"whole", Kind::Number}, {"floating", Kind::Number}});
    // The figure is 123456.789, and ten thousand of them make exactly 1234567890.
    const Decimal figure = Decimal::scaled(123456789, 3);
    for (int row = 0; row < 10000; ++row)
        rows.append({{"exact", figure}, {"whole", 1}, {"floating", figure}});
    server.insertAll("scratch", rows);

    // One column that is floating or missing is enough to make the answer Any for the whole list.
    EXPECT_EQ(server.declared("scratch", {"exact", "whole"}), Declared::Exact);
    EXPECT_EQ(server.declared("scratch", {"exact", "floating"}), Declared::Any);
    EXPECT_EQ(server.declared("scratch", {"missing"}), Declared::Any);
    Select sums("scratch");
    // Each sum is told how its own column is declared, and both must come to the same figure to
    // three decimals.
    for (const QString column : {"exact", "floating"})
        sums.sum(column, Sql(column), 3, server.declared("scratch", {column}));
    EXPECT_THAT(lines(server.read(sums)), ElementsAre("1234567890|1234567890"));
}

TEST_P(Reading, ContainingFindsTheTextAsTypedWithItsWildcardsAndBrackets)
{
    Office office(GetParam());
    Connection &server = office.ws.nhnd();
    server.execute("CREATE TABLE scratch (name VARCHAR(20))");
    // The names come in pairs that differ where a wildcard would match: an unescaped _ would find
    // axb beside a_b, and on SQL Server an unescaped [가] would stand for the single character 가.
    for (const char *name : {"50%할인", "50원할인", "a_b", "axb", "[가]나", "가나", "느낌!표", "느낌표"})
        server.execute(Sql("INSERT INTO scratch VALUES (?)", {name}));
    const auto found = [&](const QString &text) {
        return lines(
            server.read(Select("scratch").columns("name").where(containing("name", text))).orderBy({"name"}));
    };

    EXPECT_THAT(found("%"), ElementsAre("50%할인"));
    EXPECT_THAT(found("_"), ElementsAre("a_b"));
    EXPECT_THAT(found("[가]"), ElementsAre("[가]나"));
    EXPECT_THAT(found("!"), ElementsAre("느낌!표"));
    EXPECT_THAT(found("할인"), ElementsAre("50%할인", "50원할인"));
    EXPECT_EQ(found("").size(), 8) << "the empty text is in every name";
}

} // namespace
} // namespace jaje
