/*
 * Tests the chain from production to slips on both engines: readProduction gives the days of a
 * period, rebarTotals multiplies them out per size, and writeRebarSlips turns the totals into
 * issue slips according to a mapping. The mapping is a Record that a test may alter before the
 * call, so a choice can be tried without storing it. Comparing slips() before and after shows what
 * a run replaced, kept or rolled back.
 */
#include "rebar_books.h"
#include "slips/rebar_slips.h"
#include "workstation/data_access.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

class RebarSlips : public RebarBooks
{
protected:
    // Runs the whole chain for March 2026 and returns the number of slips written.
    int generate(const Record &mapping)
    {
        return writeRebarSlips(ws, mapping,
                               rebarTotals(readProduction(ws, ws.settings, {{2026, 3, 1}, {2026, 3, 31}})));
    }
};
ON_BOTH_ENGINES(RebarSlips);

TEST_P(RebarSlips, TotalTheDaysRebarTimesThePiecesMade)
{
    const Table totals = rebarTotals(readProduction(ws, ws.settings, {{2026, 3, 1}, {2026, 3, 31}}));
    // March 4 has production without rebar and still gets a row, all zeros.
    EXPECT_THAT(lines(totals.select({"date", "철근량10", "철근량13", "철근량16", "철근량19"})),
                ElementsAre("2026.03.02|13|10|1.5|0", "2026.03.03|5|0|2.5|0", "2026.03.04|0|0|0|0"));
    // A period that ends before it begins gives an empty table and no error.
    EXPECT_TRUE(readProduction(ws, ws.settings, {{2026, 3, 5}, {2026, 3, 4}}).isEmpty());
}

TEST_P(RebarSlips, ReplaceTheIssueSlipsOfTheMappedItemsOnEachProductionDay)
{
    Record mapping = readRebarMapping(ws);
    // The trailing blank is on purpose: the slips must come out with 0002.
    mapping.set("bp1_code", "0002 ").set("bp1_name", "정비부"); // chosen on the screen, not stored
    const QStringList before = slips();
    EXPECT_EQ(generate(mapping), 5);

    // 13 / 8 = 1.625 and 5 / 8 = 0.625 round up; 10 / 3 = 3.33; no divisor, no quantity.
    const QStringList expected{"2026.03.02|105|1|01||||01010001|||1",
                               "2026.03.02|105|2|01||||04010011|||1",
                               "2026.03.02|105|3|01||||01010002|||1",
                               "2026.03.02|105|4|01||||04010011|||1",
                               "2026.03.02|105|5|02||||07010009|||1",
                               "2026.03.02|105|6|02|소모|0002|정비부|01010001|10mm|톤|1.63",
                               "2026.03.02|105|7|02|소모|0002|정비부|01010002|13mm|톤|3.33",
                               "2026.03.02|105|8|02|소모|0002|정비부|01010003|16mm|톤|0",
                               "2026.03.02|201|1|02||||01010001|||1",
                               "2026.03.03|105|1|02|소모|0002|정비부|01010001|10mm|톤|0.63",
                               "2026.03.03|105|2|02|소모|0002|정비부|01010003|16mm|톤|0",
                               "2026.03.04|105|2|02|||||||1"};
    // Three new slips on March 2 and two on March 3, where 13mm has a total of 0 and gets none.
    // The 16mm slips are written with quantity 0, since their total is not 0. Twelve slips less
    // five new ones leaves seven of the eight from before.
    EXPECT_EQ(slips(), expected);
    EXPECT_EQ(before.size(), 8);

    // A second run replaces its own five slips under the same numbers, so repeating it adds
    // nothing.
    EXPECT_EQ(generate(mapping), 5);
    EXPECT_EQ(slips(), expected);
    EXPECT_EQ(readRebarMapping(ws)["bp1_code"].text(), "0001");
}

TEST_P(RebarSlips, RefuseASizeWithATotalButNoItemBeforeWritingAnything)
{
    const QStringList before = slips();
    Record mapping = readRebarMapping(ws);
    // A code of blanks counts as no item. The 16mm total is 1.5 on March 2 and 2.5 on March 3, so
    // the run must refuse.
    mapping.set("g3_code", "  ");
    try {
        generate(mapping);
        ADD_FAILURE() << "no refusal";
    } catch (const Refusal &refusal) {
        EXPECT_TRUE(refusal.message().startsWith("16㎜")) << refusal.what();
    }
    EXPECT_EQ(slips(), before);

    // Without a mapped item at all, nothing is deleted; a size without production needs no item.
    for (const char *slot : {"g1", "g2", "g3"})
        mapping.set(QString(slot) + "_code", "");
    // March 4 alone has totals of 0 in all sizes, so the empty codes cause no refusal and the
    // result is 0 slips.
    EXPECT_EQ(writeRebarSlips(ws, mapping,
                              rebarTotals(readProduction(ws, ws.settings, {{2026, 3, 4}, {2026, 3, 4}}))),
              0);
    EXPECT_EQ(slips(), before);
}

TEST_P(RebarSlips, LeaveTheBooksAsTheyWereWhereverTheRunFails)
{
    const QStringList before = slips();
    const Record mapping = readRebarMapping(ws);
    int statements = 0;
    // Attempt n breaks the connection at statement n, so each statement of the run fails once. The
    // loop ends with the first attempt that gets through.
    for (int failing = 1;; ++failing) {
        // Counted afresh for each attempt, so that after the loop it holds the count of the
        // successful run.
        statements = 0;
        ws.nhnd().watch([&](const Sql &) {
            if (++statements == failing)
                throw Failure(Fault::Database, "연결이 끊어졌습니다.", "test");
        });
        try {
            generate(mapping);
            break;
        } catch (const Failure &) {
            // Taken off first, so that slips() reads unwatched.
            ws.nhnd().watch({});
            ASSERT_EQ(slips(), before) << "failing at statement " << failing;
        }
    }
    // The watcher refers to local variables and must not outlive them.
    ws.nhnd().watch({});
    EXPECT_GT(statements, 10); // the last attempt reached its commit
    EXPECT_EQ(slips().size(), 12);
}

} // namespace
} // namespace jaje
