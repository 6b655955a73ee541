/*
 * Checks the arithmetic and the kind lookup behind slip entry without a database or a window.
 * Figures are written as text and parsed into Decimal, so the expected values are exact and the
 * comparisons need no tolerance. The tables of cases sit mostly on the rounding limits, where a
 * change of order between multiplying, rounding and taking the VAT would show.
 */
#include "slips/slip_entry.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

Decimal figure(const char *text)
{
    // The result is dereferenced unchecked, so the text must be a valid figure.
    return *Decimal::parse(QString(text));
}

struct Figures {
    const char *price;
    const char *quantity;
    const char *amount;
    const char *vat;
};

TEST(SlipEntry, LeavingTheQuantityRoundsTheAmountButNotTheVat)
{
    // 4.35 x 50 = 217.5 gives the amount 218, while the VAT is a tenth of the unrounded product,
    // 21.75 and not 21.8. Halves go away from zero, so -0.5 becomes -1.
    for (const Figures &expected :
         std::vector<Figures>{{"4.35", "50", "218", "21.75"},
                              {"100.50", "3", "302", "30.15"},
                              {"0.5", "1", "1", "0.05"},
                              {"-0.5", "1", "-1", "-0.05"},
                              {"12.34", "1.234", "15", "1.522756"},
                              {"999999.99", "999999.999", "999999989000", "99999998900.000001"},
                              {"0", "7", "0", "0"}}) {
        const AmountAndVat result = amountAndVat(figure(expected.price), figure(expected.quantity));
        EXPECT_EQ(result.amount, figure(expected.amount)) << expected.price << " x " << expected.quantity;
        EXPECT_EQ(result.vat, figure(expected.vat)) << expected.price << " x " << expected.quantity;
    }
}

TEST(SlipEntry, TheVatOptionTakesTheVatOnTopOrOutOfTheAmount)
{
    struct Case {
        Figures figures;
        bool included;
    };
    // On top, the VAT is a tenth of the rounded amount: 302 gives 30.2. Included, the two parts
    // add up to the rounded product: 301.5 becomes 302, 302 / 1.1 = 274.5 gives 275, and 27 is
    // left for the VAT.
    for (const auto &[expected, included] : std::vector<Case>{{{"100.50", "3", "302", "30.2"}, false},
                                                              {{"100.50", "3", "275", "27"}, true},
                                                              {{"4.35", "50", "218", "21.8"}, false},
                                                              {{"4.35", "50", "198", "20"}, true},
                                                              {{"1", "5.5", "5", "1"}, true},
                                                              {{"1", "16.5", "15", "2"}, true},
                                                              {{"1", "11", "10", "1"}, true}}) {
        const AmountAndVat result = amountAndVat(figure(expected.price), figure(expected.quantity), included);
        EXPECT_EQ(result.amount, figure(expected.amount)) << expected.price << " x " << expected.quantity;
        EXPECT_EQ(result.vat, figure(expected.vat)) << expected.price << " x " << expected.quantity;
    }
}

TEST(SlipEntry, TheUnitWeightTurnsTheQuantityIntoWholeUnits)
{
    EXPECT_EQ(storedQuantity(600, 400), 2) << "1.5 goes up";
    EXPECT_EQ(storedQuantity(500, 400), 1) << "1.25 goes down";
    EXPECT_EQ(storedQuantity(1000, 400), 3) << "2.5 goes up";
    // Weight 0 means no conversion, and the decimals stay.
    EXPECT_EQ(storedQuantity(figure("12.345"), 0), figure("12.345"));
    EXPECT_EQ(storedQuantity(7, -3), 7) << "only a weight above 0 divides";
    EXPECT_EQ(storedQuantity(0, 400), 0);
}

TEST(SlipEntry, APartnersKindIsTheFirstWhoseNameBeginsWithItsOwn)
{
    // The blanks around the first name must not count in the comparison.
    Table kinds({{"코드4"}, {"거래처구분"}});
    for (const auto &[code, name] :
         {std::pair{"01", " 매입 "}, {"02", "소모"}, {"03", "매입처"}, {"04", "운반"}})
        kinds.append({{"코드4", code}, {"거래처구분", name}});

    // Both 매입 and 매입처 begin with this text; the earlier row wins.
    EXPECT_EQ(kindOfPartner(kinds, "매입"), 0);
    // Row 0 is too short to begin with 매입처, so the search goes on to row 2.
    EXPECT_EQ(kindOfPartner(kinds, " 매입처 "), 2);
    EXPECT_EQ(kindOfPartner(kinds, "소"), 1);
    EXPECT_EQ(kindOfPartner(kinds, "  "), 0) << "a partner without a kind takes the first";
    EXPECT_EQ(kindOfPartner(kinds, "판매"), std::nullopt);
    // With no kinds there is no first one to fall back on, even for a blank text.
    EXPECT_EQ(kindOfPartner(Table({{"코드4"}, {"거래처구분"}}), ""), std::nullopt);
}

} // namespace
} // namespace jaje
