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

} // namespace
} // namespace jaje
