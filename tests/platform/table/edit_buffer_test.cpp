#include "platform/table/edit_buffer.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

QStringList codes(const Table &rows)
{
    QStringList codes;
    for (const TableRow row : rows)
        codes << row["code"].text() + "|" + row["figure"].text();
    return codes;
}

EditBuffer threeRows()
{
    Table read({{"code"}, {"figure", Kind::Number}});
    for (const auto &[code, figure] : {std::pair("a", 1), {"b", 2}, {"a", 1}})
        read.append({{"code", code}, {"figure", figure}});
    return EditBuffer(read);
}

TEST(EditBuffer, KnowsEachRowsOriginThroughChangesMarksAndAddedRows)
{
    EditBuffer buffer = threeRows();
    EXPECT_FALSE(buffer.isModified());

    buffer.set(1, "figure", 2); // the same value again changes nothing
    EXPECT_FALSE(buffer.isModified());
    buffer.set(2, "figure", 7);
    buffer.setDeleted(0, true);
    const int added = buffer.append({{"code", "c"}, {"figure", 3}});

    EXPECT_TRUE(buffer.isModified());
    EXPECT_EQ(added, 3);
    EXPECT_FALSE(buffer.origin(added).has_value());
    EXPECT_EQ(buffer.origin(2), 2) << "rows alike are told apart by their place, not their values";
    EXPECT_TRUE(buffer.isChanged(2));
    EXPECT_FALSE(buffer.isChanged(1));
    EXPECT_THAT(codes(buffer.kept()), ElementsAre("b|2", "a|7", "c|3"));
    EXPECT_THAT(codes(buffer.read()), ElementsAre("a|1", "b|2", "a|1"));

    buffer.setDeleted(0, false); // a mark taken back before the store
    buffer.setDeleted(3, true);
    EXPECT_THAT(codes(buffer.kept()), ElementsAre("a|1", "b|2", "a|7"));
}

TEST(EditBuffer, AStoreThatThrowsLeavesEveryEditAndMarkAndOneThatReturnsMakesTheKeptRowsRead)
{
    EditBuffer buffer = threeRows();
    buffer.set(0, "code", "x");
    buffer.setDeleted(1, true);

    EXPECT_THROW(buffer.save([](const EditBuffer &) { throw std::runtime_error("server gone"); }),
                 std::runtime_error);
    EXPECT_TRUE(buffer.isDeleted(1));
    EXPECT_THAT(codes(buffer.rows()), ElementsAre("x|1", "b|2", "a|1"));
    EXPECT_TRUE(buffer.isModified());

    Table stored;
    buffer.save([&](const EditBuffer &edits) { stored = edits.kept(); });
    EXPECT_THAT(codes(stored), ElementsAre("x|1", "a|1"));
    EXPECT_FALSE(buffer.isModified());
    EXPECT_THAT(codes(buffer.read()), ElementsAre("x|1", "a|1"));
    EXPECT_EQ(buffer.origin(1), 1);
}

} // namespace
} // namespace jaje
