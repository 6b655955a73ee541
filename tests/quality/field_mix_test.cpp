/*
 * Checks the correction of a specified mix to the grading and wetness of its aggregates, first as
 * plain calculation, then with designs from the local tables, then on the screen. correctedMix
 * moves mass between gravels and sands pair by pair, adds the surface water on a dry or a wet
 * basis, and takes that water and the admixtures' dilution water off the mixing water. hsujung
 * finds the design by series and code before correcting, and the screen shows the result as boxes
 * are left. The order of rounding decides the last digit of many expected values.
 */
#include "quality/field_mix.h"
#include "quality/field_mix_screen.h"
#include "support/clerk.h"
#include "support/mix_books.h"
#include "support/office.h"
#include "support/printers.h"
#include "workstation/local_tables.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableView>

#include <gmock/gmock.h>

namespace jaje {
namespace {

// The values are indexes into MixQuantities: gravels 0 to 3, sands 4 to 6, then C1 to C3, the two
// water lines and four admixtures. weighed follows the first seven, so weighed[4] is S1. Another
// order here would put masses into the wrong slots.
enum Slot { G1, G2, G3, G4, S1, S2, S3, C1, C2, C3, W1, W2, A1, A2, A3, A4 };

MixQuantities mixOf(std::initializer_list<std::pair<Slot, Decimal>> quantities)
{
    MixQuantities mix{};
    for (const auto &[slot, quantity] : quantities)
        mix[slot] = quantity;
    return mix;
}

// One gravel and one sand of 900 each, with one water line: the example that the firm's engineers work by
// hand.
const MixQuantities plain = mixOf({{G1, 900}, {S1, 900}, {W1, 175}, {A1, 3.5_d}});
// Worked through: S1 = (90000 − 4 × 1800) / 93 = 890.3 and G1 = (90000 − 3 × 1800) / 93 = 909.7.
// The dilution water is 3.5 × (2 − 1) = 3.5. HON is left for a test to add.
const Record plainLine{{"S1G1", 4.0_d}, {"G1S1", 3.0_d}, {"PG1", 0.8_d}, {"PS1", 3.5_d}, {"hmult", 2}};

// Two gravels and two sands, two water lines and two admixtures, one of them with no multiple set.
const MixQuantities twoOfEach =
    mixOf({{G1, 800}, {G2, 200}, {S1, 600}, {S2, 150}, {W1, 160}, {W2, 15}, {A1, 2}, {A2, 1.5_d}});
// A share named S1G1 is taken off in the numerator of the sand, G1S1 in that of the gravel. G1S2
// and S2G1 are left out, so that one pair of materials in use moves nothing.
Record twoOfEachOn(int basis)
{
    return {{"HON", basis},  {"G1S1", 2.0_d}, {"S1G1", 3.0_d}, {"S1G2", 4.0_d},
            {"G2S2", 5.0_d}, {"PS1", 4.0_d},  {"PS2", 2.5_d},  {"PG1", 1.0_d},
            {"PG2", 0.5_d},  {"hmult", 3},    {"hmult1", 0}};
}

// Holds what depends on the basis. Pair results, masses before wetting, dilution water and
// multiples are the same on each basis, and the test checks them as constants.
struct Figures {
    int basis;
    std::array<Decimal, 4> wetGravels;
    std::array<Decimal, 3> wetSands;
    std::array<Decimal, 7> weighed;
    Decimal surfaceWater;
    Decimal water1;
    Decimal water2;
};

class FieldMixOfTwoOfEach : public testing::TestWithParam<Figures>
{
};

TEST_P(FieldMixOfTwoOfEach, MovesMassPairByPairAddsTheSurfaceWaterAndSplitsTheWater)
{
    const Figures &expected = GetParam();
    const FieldMix mix = correctedMix(twoOfEachOn(expected.basis), twoOfEach);
    // G1–S1: (60000 − 3 × 1400) / 95 and (80000 − 2 × 1400) / 95; G2–S1: (60000 − 4 × 800) / 96 and
    // 20000 / 96; G2–S2: 15000 / 95 and (20000 − 5 × 350) / 95. The pair G1–S2 has no shares.
    EXPECT_EQ(mix.sandOfPair[0][0], 587.4_d);
    EXPECT_EQ(mix.gravelOfPair[0][0], 812.6_d);
    EXPECT_EQ(mix.sandOfPair[1][0], 591.7_d);
    EXPECT_EQ(mix.gravelOfPair[1][0], 208.3_d);
    EXPECT_EQ(mix.sandOfPair[1][1], 157.9_d);
    EXPECT_EQ(mix.gravelOfPair[1][1], 192.1_d);
    EXPECT_EQ(mix.sandOfPair[0][1], 150);
    EXPECT_EQ(mix.gravelOfPair[0][1], 800);
    // 600 − 12.6 − 8.3; 150 + 7.9; 800 + 12.6; 200 + 8.3 − 7.9: no mass is lost
    EXPECT_EQ(mix.sands, (std::array<Decimal, 3>{579.1_d, 157.9_d, 0}));
    EXPECT_EQ(mix.gravels, (std::array<Decimal, 4>{812.6_d, 200.4_d, 0, 0}));
    EXPECT_EQ(mix.wetGravels, expected.wetGravels);
    EXPECT_EQ(mix.wetSands, expected.wetSands);
    EXPECT_EQ(mix.weighed, expected.weighed);
    // 2 × (3 − 1); the unset multiple counts as 1 and is to be kept so
    EXPECT_EQ(mix.boad, 4);
    EXPECT_EQ(mix.multiples, (std::array<Decimal, 4>{3, 1, 1, 1}));
    // The wet basis rounds each surface water before adding: 8.2 + 1.0 + 24.1 + 4.0 = 37.3, where
    // the exact terms add up to 37.39 and would give 37.4. The dry basis adds the exact products,
    // 36.2395, and rounds once.
    EXPECT_EQ(mix.surfaceWater, expected.surfaceWater);
    EXPECT_EQ(mix.water1, expected.water1);
    // The second line takes what the first leaves, so the two rounded figures add up to the whole:
    // 123.2 + 11.6 = 134.8.
    EXPECT_EQ(mix.water2, expected.water2);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, FieldMixOfTwoOfEach,
    testing::Values(
        // 812.6 × 1.01, 200.4 × 1.005, 579.1 × 1.04, 157.9 × 1.025; SW 8.126 + 1.002 + 23.164 + 3.9475;
        // W1 = (175 − 36.2 − 4) × 160 / 175 = 123.2457…, W2 = 134.8 − 123.2
        Figures{1,
                {820.7_d, 201.4_d, 0, 0},
                {602.3_d, 161.8_d, 0},
                {821, 201, 0, 0, 602, 162, 0},
                36.2_d,
                123.2_d,
                11.6_d},
        // 812.6 / 0.99, 200.4 / 0.995, 579.1 / 0.96, 157.9 / 0.975; SW 8.2 + 1.0 + 24.1 + 4.0;
        // W1 = 133.7 × 160 / 175 = 122.24, W2 = 133.7 − 122.2
        Figures{2,
                {820.8_d, 201.4_d, 0, 0},
                {603.2_d, 161.9_d, 0},
                {821, 201, 0, 0, 603, 162, 0},
                37.3_d,
                122.2_d,
                11.5_d},
        // A basis never chosen is the wet one.
        Figures{0,
                {820.8_d, 201.4_d, 0, 0},
                {603.2_d, 161.9_d, 0},
                {821, 201, 0, 0, 603, 162, 0},
                37.3_d,
                122.2_d,
                11.5_d}));

TEST(FieldMix, TheWorkedTextsOfTwoOfEachStandInTheirWidths)
{
    const Record texts = correctedMix(twoOfEachOn(1), twoOfEach).texts;
    const auto text = [&](const char *name) { return texts[name].text(); };
    EXPECT_EQ(text("S11_FOM_BJ"), "100 x  600 -  3.0 x ( 600 +  800)");
    EXPECT_EQ(text("G22_FOM_BJ"), "100 x  200 -  5.0 x ( 150 +  200)");
    EXPECT_EQ(text("G21_FOM_BM"), "100 - ( 0.0 +  4.0)");
    // Both results of a pair are divided by the same remainder, here 100 − (0.0 + 4.0) = 96.
    EXPECT_EQ(text("S21_FOM_BM"), text("G21_FOM_BM"));
    EXPECT_EQ(text("S1_FOM_PY"), "S1= 579.1 x (  4.0% + 100 ) / 100 ");
    EXPECT_EQ(text("G2_FOM_PY"), "G2= 200.4 x (  0.5% + 100 ) / 100 ");
    EXPECT_EQ(text("D1"), " 579.1");
    EXPECT_EQ(text("D3"), "   0.0");
    EXPECT_EQ(text("D5"), " 200.4");
    EXPECT_EQ(text("GOL31_IP_DISP"), " S1 = 579.1 Kg/㎥ ,   S2 = 157.9 Kg/㎥ ,   S3 =   0.0 Kg/㎥ ");
    EXPECT_EQ(text("GOL32_IP_DISP"),
              " G1 = 812.6 Kg/㎥ ,   G2 = 200.4 Kg/㎥ ,   G3 =   0.0 Kg/㎥ ,  G4 =   0.0 Kg/㎥ ");
    EXPECT_EQ(text("S2_CHK_DISP1"),
              " S2검산:  157.9-( 157.9x 0.0% + 157.9x 5.0% + 157.9x 0.0% + 157.9x 0.0%  )/100]");
    EXPECT_EQ(text("S1_CHK_DISP2"),
              "+ ( 812.6x 3.0% +  200.4x 4.0% +    0.0x 0.0%+    0.0x 0.0%  )/100   =   600.0 Kg/㎥");
    EXPECT_EQ(text("G2_CHK_DISP"),
              " G2 검산: 200.4-( 200.4x 4.0% + 200.4x 0.0%+ 200.4x 0.0% )/100)+( 579.1x 0.0% "
              "+ 157.9x 5.0% +   0.0x 0.0%)/100= 200.0 Kg/㎥");
    // For a gravel that is not in the mix the mass stands alone, without the check formula.
    EXPECT_EQ(text("G3_CHK_DISP"), " G3 검산:   0.0");
    // The surface waters, sands first: 602.3 − 579.1, 161.8 − 157.9, then 820.7 − 812.6, 201.4 − 200.4.
    EXPECT_EQ(text("W1_FOM1"), "W1=(175.0-(23.2+ 3.9+ 0.0+ 8.1+ 1.0+ 0.0+ 0.0)- 4.00)x160.0/ 175.0");
    EXPECT_EQ(text("W1_FOM2"), "");
    EXPECT_EQ(text("W2_FOM1"), "W2= 134.8-123.2");
    EXPECT_EQ(text("물_특기사항2"), "1.W1,W2값은160.0/175.0x100% 비율로 각각 계산 함");
    // 138.8 is the water left after the surface water, 175 − 36.2, before dilution is taken off.
    // The multiple stored as 0 is printed as 1.0 and so deducts nothing.
    EXPECT_EQ(
        text("물_특기사항1"),
        "2.물량에서 혼화제 희석물량 뺌: 희석물량=138.8-[( 2.00x(3.0-1))+( 1.50x(1.0-1))+( 0.00x(1.0-1))+( "
        "0.00x(1.0-1))]");
    const Record wet = correctedMix(twoOfEachOn(2), twoOfEach).texts;
    // On the wet basis the water is a share of the wet mass, so the text divides by 1 − 4.0%/100
    // where the dry one multiplies.
    EXPECT_EQ(wet["S1_FOM_PY"].text(), "S1= 579.1 / ( 1 -  4.0%/100 )");
}

TEST(FieldMix, TheExampleOnOneWaterLineEitherWayAndOnTwo)
{
    const FieldMix dry = correctedMix(plainLine.with({{"HON", 1}}), plain);
    EXPECT_EQ(dry.sands[0], 890.3_d);
    EXPECT_EQ(dry.gravels[0], 909.7_d);
    EXPECT_EQ(dry.wetSands[0], 921.5_d);
    EXPECT_EQ(dry.wetGravels[0], 917.0_d);
    EXPECT_EQ(dry.weighed[0], 917);
    // Rounded from the exact wet mass, 890.3 × 1.035 = 921.4605, and not from the 921.5 above,
    // which would give 922.
    EXPECT_EQ(dry.weighed[4], 921);
    EXPECT_EQ(dry.boad, 3.5_d);
    // 7.2776 + 31.1605 = 38.4381, rounded once. The text below prints each term rounded by itself,
    // as 7.3 and 31.2.
    EXPECT_EQ(dry.surfaceWater, 38.4_d);
    EXPECT_EQ(dry.water1, 133.1_d);
    EXPECT_EQ(dry.water2, 0);
    EXPECT_EQ(dry.texts["W1_FOM1"].text(), "W1=175.0 -( 7.3+ 0.0+ 0.0+ 0.0+31.2+ 0.0+ 0.0+ 3.5)");
    EXPECT_EQ(dry.texts["W2_FOM1"].text(), "W2=   0.0");
    EXPECT_EQ(dry.texts["물_특기사항2"].text(), "1.W1,W2값은175.0/175.0x100% 비율로 각각 계산 함");

    const FieldMix wet = correctedMix(plainLine.with({{"HON", 2}}), plain);
    EXPECT_EQ(wet.wetSands[0], 922.6_d);
    EXPECT_EQ(wet.wetGravels[0], 917.0_d);
    EXPECT_EQ(wet.weighed[4], 923);
    EXPECT_EQ(wet.weighed[0], 917);
    EXPECT_EQ(wet.surfaceWater, 39.6_d);
    EXPECT_EQ(wet.water1, 131.9_d);

    // The two lines add up to 180, which leaves 180 − 38.4 − 3.5 = 138.1 to share: 138.1 × 150 /
    // 180 = 115.1 for the first and the remaining 23.0 for the second.
    MixQuantities twoLines = plain;
    twoLines[W1] = 150;
    twoLines[W2] = 30;
    const FieldMix split = correctedMix(plainLine.with({{"HON", 1}}), twoLines);
    EXPECT_EQ(split.water1, 115.1_d);
    EXPECT_EQ(split.water2, 23.0_d);
}

TEST(FieldMix, OnlyTheSecondWaterLineTakesTheWholeDeduction)
{
    // The one line in use bears the full deduction, 175 − 38.4 − 3.5 = 133.1, whichever of the two
    // it is. Its formula then stands in W1_FOM2, and no ratio is printed.
    MixQuantities second = plain;
    second[W1] = 0;
    second[W2] = 175;
    const FieldMix mix = correctedMix(plainLine.with({{"HON", 1}}), second);
    EXPECT_EQ(mix.water1, 0);
    EXPECT_EQ(mix.water2, 133.1_d);
    EXPECT_EQ(mix.texts["W1_FOM1"].text(), "W1=   0.0");
    EXPECT_EQ(mix.texts["W1_FOM2"].text(), "W2=175.0 -( 7.3+ 0.0+ 0.0+ 0.0+31.2+ 0.0+ 0.0+ 3.5)");
    EXPECT_EQ(mix.texts["W2_FOM1"].text(), "");
    EXPECT_EQ(mix.texts["물_특기사항2"].text(), "");
    EXPECT_EQ(
        mix.texts["물_특기사항1"].text(),
        "2.물량에서 혼화제 희석물량 뺌: 희석물량=136.6-[( 3.50x(2.0-1))+( 0.00x(1.0-1))+( 0.00x(1.0-1))+( "
        "0.00x(1.0-1))]");

    // With no water in the design there is nothing to deduct from: both lines stay 0 instead of
    // going negative, and the water texts are empty.
    MixQuantities none = plain;
    none[W1] = 0;
    const FieldMix dry = correctedMix(plainLine, none);
    EXPECT_EQ(dry.water1, 0);
    EXPECT_EQ(dry.water2, 0);
    for (const char *text : {"W1_FOM1", "W1_FOM2", "W2_FOM1", "물_특기사항1", "물_특기사항2"})
        EXPECT_EQ(dry.texts[text].text(), "") << text;
}

TEST(FieldMix, WithoutSharesOrSurfaceWaterTheDesignStandsLessTheDilutionWater)
{
    // The masses stay as designed but are still rounded to one decimal, 900.04 to 900.0. The water
    // loses 2 × (3 − 1) = 4 of its 170.
    const FieldMix mix =
        correctedMix({{"HON", 1}, {"hmult", 3}}, mixOf({{G1, 900.04_d}, {S1, 700}, {W1, 170}, {A1, 2}}));
    EXPECT_EQ(mix.gravels[0], 900.0_d);
    EXPECT_EQ(mix.wetGravels[0], 900.0_d);
    EXPECT_EQ(mix.sands[0], 700);
    EXPECT_EQ(mix.weighed[4], 700);
    EXPECT_EQ(mix.boad, 4);
    EXPECT_EQ(mix.water1, 166);
}

TEST(FieldMix, SharesAndWaterOfAnAbsentMaterialChangeNothing)
{
    // Gravel 2 and sand 2 are not in the mix; what the line says of them is cleared.
    const Record line = plainLine.with(
        {{"HON", 1}, {"G2S1", 9.0_d}, {"S1G2", 9.0_d}, {"G1S2", 60}, {"S2G1", 50}, {"PG2", 5}, {"PS2", 120}});
    // G1S2 and S2G1 add up to 110, which is refused for a pair in use but must pass here. The run
    // on the bare line gives the figures to match.
    const FieldMix mix = correctedMix(line, plain);
    const FieldMix without = correctedMix(plainLine.with({{"HON", 1}}), plain);
    EXPECT_EQ(mix.gravels, without.gravels);
    EXPECT_EQ(mix.sands, without.sands);
    EXPECT_EQ(mix.weighed, without.weighed);
    EXPECT_EQ(mix.water1, without.water1);
    EXPECT_EQ(mix.wetGravels[1], 0);
    EXPECT_EQ(mix.weighed[5], 0);
    EXPECT_EQ(mix.texts["G21_FOM_BM"].text(), "100 - ( 0.0 +  0.0)");
}

TEST(FieldMix, APairResultIsRoundedToTwoDecimalsAndThenToOne)
{
    // (70900 − 3 × 1709) / 95 = 692.3473…: 692.35, then 692.4, where rounding once gives 692.3.
    const FieldMix mix = correctedMix({{"HON", 1}, {"S1G1", 3}, {"G1S1", 2}}, mixOf({{G1, 1000}, {S1, 709}}));
    EXPECT_EQ(mix.sandOfPair[0][0], 692.4_d);
}

TEST(FieldMix, APairWhoseSharesReachAHundredOrAWetBasisWithAllWaterIsRefused)
{
    // The divisors come to 100 − 100 = 0, 100 − 105 = −5 and, on the wet basis, 1 − 100/100 = 0.
    for (const Record &line :
         {plainLine.with({{"G1S1", 50}, {"S1G1", 50}}), plainLine.with({{"G1S1", 60}, {"S1G1", 45}}),
          plainLine.with({{"HON", 2}, {"PS1", 100}})}) {
        EXPECT_THROW(correctedMix(line, plain), Refusal);
    }
    try {
        // Repeats the first case of the loop, which has already shown that it throws. What counts
        // here is that the message names the pair.
        correctedMix(plainLine.with({{"G1S1", 50}, {"S1G1", 50}}), plain);
    } catch (const Refusal &refusal) {
        EXPECT_TRUE(refusal.message().startsWith("G1-S1")) << refusal.message().toStdString();
    }
    // Just below a hundred is a mix, and so is the dry basis with all water.
    EXPECT_NO_THROW(correctedMix(plainLine.with({{"G1S1", 49.9_d}, {"S1G1", 50}}), plain));
    EXPECT_NO_THROW(correctedMix(plainLine.with({{"HON", 1}, {"PS1", 100}}), plain));
}

class FieldMixOfTheBooks : public testing::Test
{
protected:
    FieldMixOfTheBooks()
    {
        // Code 21 exists in both series with different masses, so a lookup that ignored the series
        // could be told by a gravel of 1 instead of 900.
        localTable(ws, local::mdesign).change([](DbaseTable &designs) {
            designs.append(
                {{"msx", "001"}, {"code", 21}, {"g25", 900}, {"sand", 900}, {"water", 175}, {"adm", 3.5_d}});
            designs.append({{"msx", "001"}, {"code", 22}, {"g25", 1000}, {"sand", 800}, {"water", 170}});
            designs.append({{"msx", "002"}, {"code", 21}, {"g25", 1}, {"sand", 1}});
        });
        storeColumnMap(ws);
    }

    Office office;
    Workstation &ws = office.ws;
};

TEST_F(FieldMixOfTheBooks, TheDesignIsFoundByTheSeriesAsANumberAndItsCode)
{
    const FieldMix mix = hsujung(ws, plainLine.with({{"msx", "1"}, {"sno", 21}, {"HON", 1}}));
    EXPECT_EQ(mix.missingCode, "");
    EXPECT_EQ(mix.code, 21);
    EXPECT_EQ(mix.specified[G1], 900);
    EXPECT_EQ(mix.specified[W1], 175);
    EXPECT_EQ(mix.water1, 133.1_d);
    // An empty series is the first.
    EXPECT_EQ(hsujung(ws, {{"msx", ""}, {"sno", 22}}).specified[G1], 1000);
}

TEST_F(FieldMixOfTheBooks, AMissingCodeIsToldAndTheSeriesFirstDesignTaken)
{
    const FieldMix mix = hsujung(ws, plainLine.with({{"msx", "1"}, {"sno", 35}, {"HON", 1}}));
    EXPECT_EQ(mix.missingCode, "1번 배합        35 코드가 없읍니다 확인 바랍니다!!");
    EXPECT_EQ(mix.code, 21);
    EXPECT_EQ(mix.specified[G1], 900);
    // A series without designs corrects nothing.
    const FieldMix none = hsujung(ws, plainLine.with({{"msx", "9"}, {"sno", 1}}));
    EXPECT_EQ(none.missingCode, "9번 배합         1 코드가 없읍니다 확인 바랍니다!!");
    EXPECT_EQ(none.specified, MixQuantities{});
    EXPECT_EQ(none.water1, 0);
    EXPECT_EQ(none.weighed[0], 0);
}

TEST_F(FieldMixOfTheBooks, AColumnMapThatPointsPastTheDesignsIsRefused)
{
    // 99 lies past the last column of the designs; the lookup is refused instead of going on
    // without that water line.
    localTable(ws, local::pp).change([](DbaseTable &map) { map.update(0, {{"water2", 99}}); });
    EXPECT_THROW(hsujung(ws, {{"msx", "1"}, {"sno", 21}}), Refusal);
    localTable(ws, local::pp).change([](DbaseTable &map) { map.markDeleted(0); });
    EXPECT_THROW(hsujung(ws, {{"msx", "1"}, {"sno", 21}}), Refusal);
}

class FieldMixScreen : public FieldMixOfTheBooks
{
protected:
    QStringList quantities() { return clerk::shownRows(clerk::find<QTableView>(screen, "현장배합")); }
    QString worked() { return clerk::find<QPlainTextEdit>(screen, "계산근거").toPlainText(); }

    // Constructed after the base class has filled the tables, from which it shows a design on
    // opening, and destroyed before office.
    conmix screen{ws, nullptr};
};

TEST_F(FieldMixScreen, ShowsTheCorrectionOfTheTypedGradingAsEachBoxIsLeft)
{
    using namespace clerk;
    open(screen);
    EXPECT_EQ(textOf(screen, "sno"), "21") << "the series' first design";
    for (const auto &[box, value] : std::vector<std::pair<QString, QString>>{
             {"S1G1", "4"}, {"G1S1", "3"}, {"PG1", "0.8"}, {"PS1", "3.5"}, {"hmult", "2"}})
        fill(screen, box, value);
    press(Qt::Key_Tab);
    // Materials missing from the design have no row, yet the second water line is shown with 0.0.
    // Water and admixtures have no corrected or wet mass, so those cells are empty.
    EXPECT_EQ(quantities(), QStringList({"G1|900.0|909.7|917.0|917.0", "S1|900.0|890.3|921.5|921.0",
                                         "W1|175.0|||133.1", "W2|0.0|||0.0", "AD1|3.5|||3.5"}));
    EXPECT_THAT(
        worked().split(u'\n'),
        testing::IsSupersetOf(
            {QString("G1-S1  S11 = (100 x  900 -  4.0 x ( 900 +  900)) / (100 - ( 3.0 +  4.0)) = 890.3"),
             QString("        G11 = (100 x  900 -  3.0 x ( 900 +  900)) / (100 - ( 3.0 +  4.0)) = 909.7"),
             QString("G1= 909.7 x (  0.8% + 100 ) / 100  = 917.0"),
             QString("W1=175.0 -( 7.3+ 0.0+ 0.0+ 0.0+31.2+ 0.0+ 0.0+ 3.5)")}));
    EXPECT_FALSE(worked().contains("G1-S2")) << "a pair without shares moves nothing";

    auto &basis = find<QComboBox>(screen, "표면수보정");
    basis.setCurrentIndex(1);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit basis.activated(1);
    EXPECT_EQ(quantities()[1], "S1|900.0|890.3|922.6|923.0");
    EXPECT_EQ(quantities()[2], "W1|175.0|||131.9");
    EXPECT_THAT(office.messages.take(), testing::IsEmpty());
}

TEST_F(FieldMixScreen, AMissingCodeIsToldOnceAndAPairOfAHundredIsRefusedInItsBox)
{
    using namespace clerk;
    open(screen);
    fill(screen, "sno", "35");
    press(Qt::Key_Tab);
    EXPECT_EQ(office.messages.take(), QStringList{"1번 배합        35 코드가 없읍니다 확인 바랍니다!!"});
    EXPECT_EQ(quantities()[0], "G1|900.0|900.0|900.0|900.0") << "corrected with the first design";
    fill(screen, "PS1", "1");
    press(Qt::Key_Tab);
    // The code is still 35, but a further correction does not repeat the message.
    EXPECT_THAT(office.messages.take(), testing::IsEmpty());

    fill(screen, "G1S2", "0"); // sand 2 is not in the mix, and no pair reaches 100
    // 55 alone is accepted. S1G1 then brings the sum to 100, so the refusal falls on that box,
    // which keeps the focus and the typed 45.
    fill(screen, "G1S1", "55");
    fill(screen, "S1G1", "45");
    press(Qt::Key_Tab);
    EXPECT_EQ(office.messages.take(),
              QStringList{"G1-S1의 잔류율과 통과율을 더하면 100 이상입니다. 확인 바랍니다."});
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "S1G1");
    EXPECT_EQ(textOf(screen, "S1G1"), "45.0");
}

} // namespace
} // namespace jaje
