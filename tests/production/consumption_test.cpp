/*
 * Checks the calculation that turns one log line and its mix design into the consumption, previous
 * stock and balance of the materials. The fixture stores the column map and two designs; the tests
 * then pass a shared line, varied through with(), together with the balances of the line before or
 * nullopt. Results come back in a ConsumedRow, whose missingCode stays empty when the design was
 * found.
 */
#include "production/consumption.h"
#include "production/materials.h"
#include "support/mix_books.h"
#include "support/office.h"
#include "workstation/local_tables.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

class Consumption : public testing::Test
{
protected:
    Consumption()
    {
        storeColumnMap(ws);
        localTable(ws, local::mdesign).change([](DbaseTable &designs) {
            // Code 100 stands first in the series and is the design fallen back on for an unknown
            // code. Its 500 and 300 differ from the 980 and 330 of code 101, so the result tells
            // which design was used.
            designs.append({{"msx", "001"}, {"code", 100}, {"g25", 500}, {"cement", 300}});
            designs.append({{"msx", "001"},
                            {"code", 101},
                            {"g25", 980},
                            {"g19", 200},
                            {"sand", 800},
                            {"sand2", 100},
                            {"cement", 330},
                            {"cement2", 40},
                            {"water", 170},
                            {"adm", 3.5_d},
                            {"adm1", 2}});
        });
    }

    Decimal of(const ConsumedRow &consumed, const char *field) { return consumed.values[field].number(); }

    Office office;
    Workstation &ws = office.ws;
    // 6.5 m³ of mix 101 without grading shares or surface water; sand 2 has no unit mass.
    const Record line{{"msx", "1"},  {"sno", 101},     {"m3", 6.5_d}, {"HON", 1}, {"U2", 1500},
                      {"U19", 1600}, {"US", 1600},     {"US1", 0},    {"J5", 20}, {"I5", 10},
                      {"JC", 5},     {"JS", 3},        {"JS1", 7},    {"IS1", 1}, {"JA", 1},
                      {"HMULT", 0},  {"HMULT1", 2.5_d}};
};

TEST_F(Consumption, AggregatesGoByUnitMassAndCementsAndAdmixturesByTheTonne)
{
    // nullopt says that no line comes before this one, so the previous stocks are those typed in
    // the line itself.
    const ConsumedRow consumed = 소모량계산(ws, line, std::nullopt);
    EXPECT_EQ(consumed.missingCode, "");
    // 6.5 × 980 / 1500 = 4.2466…; 6.5 × 200 / 1600 = 0.8125; 6.5 × 800 / 1600
    EXPECT_EQ(of(consumed, "OJ"), 4.25_d);
    EXPECT_EQ(of(consumed, "M19"), 0.81_d);
    EXPECT_EQ(of(consumed, "MJ"), 3.25_d);
    EXPECT_EQ(of(consumed, "MS"), 0) << "sand 2 has no unit mass";
    EXPECT_EQ(of(consumed, "SJ"), 0) << "the mix has no gravel 2";
    // 330, 40, 3.5 and 2 kg × 6.5, in tonnes to the kilogram: 22.75 kg is 0.023 t
    EXPECT_EQ(of(consumed, "CJ"), 2.145_d);
    EXPECT_EQ(of(consumed, "CS"), 0.26_d);
    EXPECT_EQ(of(consumed, "AJ"), 0.023_d);
    EXPECT_EQ(of(consumed, "BJ"), 0.013_d);
    // The first line keeps its typed previous stock; balances to two places, unbounded.
    EXPECT_EQ(of(consumed, "J5"), 20);
    EXPECT_EQ(of(consumed, "B51"), 25.75_d); // 10 − 4.25 + 20
    // The exact 2.855 is rounded up at the half. Below, 0.977 becomes 0.98 in the same way.
    EXPECT_EQ(of(consumed, "BC1"), 2.86_d);  // 5 − 2.145
    EXPECT_EQ(of(consumed, "BM1"), -0.25_d); // 3 − 3.25
    EXPECT_EQ(of(consumed, "BM2"), 8);       // 7 + 1, nothing consumed
    EXPECT_EQ(of(consumed, "BA1"), 0.98_d);  // 1 − 0.023
    // An unset dilution factor is 1, a set one stays.
    EXPECT_EQ(of(consumed, "HMULT"), 1);
    EXPECT_EQ(of(consumed, "HMULT1"), 2.5_d);
    // HMULT3 is absent from the line and ends as 1, just like HMULT, which is there with a 0.
    EXPECT_EQ(of(consumed, "HMULT3"), 1);
}

TEST_F(Consumption, AggregatesFollowTheFieldCorrectionAndCementsTheDesign)
{
    // 980 × 1.02 = 999.6, weighed as 1000 kg: 6500 / 1500
    const ConsumedRow wet = 소모량계산(ws, line.with({{"PG1", 2}}), std::nullopt);
    EXPECT_EQ(of(wet, "OJ"), 4.33_d);
    EXPECT_EQ(of(wet, "B51"), 25.67_d);
    // Still 6.5 × 330 ÷ 1000: PG1 raises the gravel and leaves the cement alone.
    EXPECT_EQ(of(wet, "CJ"), 2.145_d);
}

TEST_F(Consumption, AnotherLineTakesItsPreviousStockFromTheBalancesOfTheLineBefore)
{
    Record before;
    // Gives each material a balance of its own, 1.50, 2.50, 3.50 and so on up the index, so a
    // stock carried to the wrong material is noticed. Index 7, for example, gets 8.50.
    for (int index = 0; index < concreteMaterials; ++index)
        before.set(productionMaterials[index].balance, Decimal::scaled(150 + 100 * index, 2));
    const ConsumedRow consumed = 소모량계산(ws, line, before);
    for (int index = 0; index < concreteMaterials; ++index)
        EXPECT_EQ(of(consumed, productionMaterials[index].previous), Decimal::scaled(150 + 100 * index, 2))
            << productionMaterials[index].code;
    // The 20 typed in J5 gives way to the 1.5 carried over.
    EXPECT_EQ(of(consumed, "B51"), 7.25_d); // 10 − 4.25 + 1.5
    EXPECT_EQ(of(consumed, "BC1"), 6.36_d); // 0 − 2.145 + 8.5
    EXPECT_EQ(of(consumed, "BM2"), 7.5_d);  // 1 − 0 + 6.5
    EXPECT_EQ(of(consumed, "BA4"), 14.5_d); // nothing in or out
    // Repeating the call must not subtract the consumption twice, so the result depends on the
    // arguments and not on earlier calls.
    EXPECT_EQ(of(소모량계산(ws, line, before), "B51"), 7.25_d) << "the same again";
}

TEST_F(Consumption, ACodeMissingFromTheSeriesIsToldAndTheSeriesFirstDesignUsed)
{
    const ConsumedRow consumed = 소모량계산(ws, line.with({{"sno", 999}}), std::nullopt);
    EXPECT_EQ(consumed.missingCode, "1번 배합       999 코드가 없읍니다 확인 바랍니다!!");
    EXPECT_EQ(of(consumed, "OJ"), 2.17_d); // 6.5 × 500 / 1500
    EXPECT_EQ(of(consumed, "CJ"), 1.95_d);
    // Design 100 names no sand, so nothing is left over from code 101 with its 800.
    EXPECT_EQ(of(consumed, "MJ"), 0);
}

} // namespace
} // namespace jaje
