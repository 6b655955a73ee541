#include "platform/table/table.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

QStringList linesOf(const Table &rows)
{
    QStringList lines;
    for (const TableRow row : rows)
        lines << row["code"].text() + "|" + row["figure"].text();
    return lines;
}

Table unordered()
{
    Table rows({{"code"}, {"figure", Kind::Number}});
    for (const auto &[code, figure] : {std::pair("b", 2), {"c", 3}, {"a", 1}, {"b", 4}})
        rows.append({{"code", code}, {"figure", figure}});
    return rows;
}

TEST(Ordering, ATableGivenUpToItsOrderLeavesTheTableThatSharesItsColumns)
{
    Table rows = unordered();
    const Table shared = rows.select({"code", "figure"});
    const Table ordered = std::move(rows).orderBy({"code"});
    EXPECT_EQ(linesOf(ordered), QStringList({"a|1", "b|2", "b|4", "c|3"})) << "ties keep their order";
    EXPECT_EQ(linesOf(shared), QStringList({"b|2", "c|3", "a|1", "b|4"}));
    EXPECT_EQ(linesOf(ordered), linesOf(unordered().orderBy({"code"})));
}

TEST(Appending, RowsOfAnotherTableAreMatchedByNameAndTakeTheKindOfTheColumn)
{
    Table rows = unordered();
    Table more({{"figure"}, {"code"}, {"other"}});
    more.append({{"figure", "7"}, {"code", "d"}, {"other", "x"}});
    Table figures({{"figure", Kind::Number}});
    figures.append({{"figure", 8}});
    figures.appendValues({Value()});
    rows.appendRows(more);
    rows.appendRows(figures);
    EXPECT_EQ(linesOf(rows), QStringList({"b|2", "c|3", "a|1", "b|4", "d|7", "|8", "|"}));
    EXPECT_TRUE(rows[6]["figure"].isNothing()) << "no figure stays no figure";
    EXPECT_EQ(rows[4]["figure"].kind(), Kind::Number);
}

} // namespace
} // namespace jaje
