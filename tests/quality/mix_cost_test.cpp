/*
 * Checks the cost calculation without screen or tables: a design gives the quantities, a line
 * gives the prices, and mixCost turns them into padded texts and a total. The other tests cover
 * the type text made from a design and the comparison of series. The two helpers fill every field
 * with zero first, so a test names only the values it is about.
 */
#include "quality/mix_cost.h"
#include "quality/mix_designs.h"

#include <gtest/gtest.h>

namespace jaje {
namespace {

// A line whose prices are zero but where given.
Record lineOf(const Record &given)
{
    Record line;
    for (const MixMaterial &material : materials) {
        line.set(material.price, 0);
        // Some materials have no unit mass field; those are costed as quantity times price,
        // without a division.
        if (material.unitMass)
            line.set(material.unitMass, 0);
    }
    return line.with(given);
}

Record designOf(const Record &given)
{
    Record design;
    for (const MixMaterial &material : materials)
        design.set(material.quantity, 0);
    return design.with(given);
}

TEST(MixCost, EachMaterialIsCostedFromItsShownQuantityAndTheTotalAddsTheRoundedCosts)
{
    const MixCost cost = mixCost(
        designOf({{"g25", 1000}, {"sand", 800}, {"cement", 320}, {"adm", 2.5_d}}),
        lineOf({{"g1g", 15000}, {"ug1", 1500}, {"s1g", 12000}, {"us1", 1600}, {"c1g", 110}, {"ag", 1200}}));
    // 1000.0 × 15,000 ÷ 1,500; 800.0 × 12,000 ÷ 1,600; 320.0 × 110; 2.50 × 1,200
    EXPECT_EQ(cost.quantities[0], "1000.0");
    // Results are held in the order of the materials: here index 0 is the first aggregate, 4 the
    // sand, 6 the cement and 9 the admixture.
    EXPECT_EQ(cost.costs[0], "    10000");
    EXPECT_EQ(cost.quantities[4], " 800.0");
    EXPECT_EQ(cost.costs[4], "     6000");
    EXPECT_EQ(cost.costs[6], "    35200");
    EXPECT_EQ(cost.quantities[9], " 2.50");
    EXPECT_EQ(cost.costs[9], "     3000");
    EXPECT_EQ(cost.costs[1], "        0");
    EXPECT_EQ(cost.total, 54200);
    // The field names count from 1, so san1 is cost 0 and s13 is quantity 12.
    EXPECT_EQ(cost.texts()["san1"].text(), "    10000");
    EXPECT_EQ(cost.texts()["s13"].text(), " 0.00");
}

TEST(MixCost, RoundsTheQuantityBeforeCostingAndEachCostBeforeAddingIt)
{
    // 801.0 × 1,000 ÷ 2,000 is 400.5; 1050.25 is shown and costed as 1050.3, which at 1 won a kg of a
    // unit mass of 1,000 costs 1050.3 × 1,000 ÷ 1,000; three cements of 0.4 won each cost nothing.
    const MixCost cost = mixCost(
        designOf(
            {{"g25", 801}, {"g40", 1050.25_d}, {"cement", 0.4_d}, {"cement2", 0.4_d}, {"cement3", 0.4_d}}),
        lineOf({{"g1g", 1000},
                {"ug1", 2000},
                {"g2g", 1000},
                {"ug2", 1000},
                {"c1g", 1},
                {"c2g", 1},
                {"c3g", 1}}));
    EXPECT_EQ(cost.costs[0], "      401");
    EXPECT_EQ(cost.quantities[1], "1050.3");
    EXPECT_EQ(cost.costs[1], "     1050");
    EXPECT_EQ(cost.costs[6], "        0");
    // The halves go up, 400.5 to 401. Adding the three cements before rounding would give 1.2 and
    // a total of 1452 instead of 1451.
    EXPECT_EQ(cost.total, 401 + 1050);
}

TEST(MixCost, AnAggregateWithoutUnitMassAndALineWithoutDesignCostNothing)
{
    const MixCost unweighed =
        mixCost(designOf({{"g25", 1000}, {"cement", 300}}), lineOf({{"g1g", 15000}, {"c1g", 100}}));
    // A unit mass of zero would be a division by zero, so the cost is 0 and only the cement
    // counts, 300 × 100.
    EXPECT_EQ(unweighed.costs[0], "        0");
    EXPECT_EQ(unweighed.total, 30000);
    // Without a design the quantities are zero but still formatted, and prices alone cost nothing.
    const MixCost none = mixCost(std::nullopt, lineOf({{"g1g", 15000}, {"ug1", 1500}, {"c1g", 100}}));
    EXPECT_EQ(none.quantities[0], "   0.0");
    EXPECT_EQ(none.quantities[12], " 0.00");
    EXPECT_EQ(none.total, 0);
}

struct TypeCase {
    const char *gmax;
    Decimal strength;
    Decimal slump;
    const char *type;
};

class TypeTexts : public testing::TestWithParam<TypeCase>
{
};

TEST_P(TypeTexts, NameTheLargestAggregateTheStrengthAndTheSlumpInMillimetres)
{
    const TypeCase &given = GetParam();
    EXPECT_EQ(con_type({{"gmax", given.gmax}, {"hcgd", given.strength}, {"slmp", given.slump}}),
              QString(given.type));
}

// A slump below 25 is read as centimetres and multiplied by ten, and from 25 on it is taken as
// millimetres. The cases 24 and 25 sit on either side of that limit: 240 against 25.
INSTANTIATE_TEST_SUITE_P(Cases, TypeTexts,
                         testing::Values(TypeCase{"25", 24, 15, "25-24.0-150"},
                                         TypeCase{"25", 8, 8, "25- 8.0- 80"},
                                         TypeCase{"19", 21, 25, "19-21.0- 25"},
                                         TypeCase{"19", 21, 24, "19-21.0-240"},
                                         TypeCase{"40", 18, 180, "40-18.0-180"}));

TEST(Series, AreTheSameWhateverTheirZerosAndABlankOneIsTheFirst)
{
    EXPECT_EQ(seriesKey("1"), "001");
    EXPECT_EQ(seriesKey(" 3"), "003");
    EXPECT_EQ(seriesKey("001"), "001");
    // A blank series counts as the first, so it also equals "001" in the comparison below.
    EXPECT_EQ(seriesKey(""), "001");
    EXPECT_TRUE(sameSeries("1", "001"));
    EXPECT_TRUE(sameSeries("", "001"));
    EXPECT_FALSE(sameSeries("2", "001"));
}

} // namespace
} // namespace jaje
