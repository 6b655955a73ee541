/*
 * Tests registering, correcting, deleting and reading slips on both engines, along with the
 * default item of a partner. The tests pass a Record such as entered() gives, and registerSlip
 * adds the day, the number and the serial itself. Rows written directly by stored() set the scene,
 * often with the codes of another plant or company. Reading the day back shows that each operation
 * touched the firm's own slip alone.
 */
#include "platform/values/failure.h"
#include "slips/slip_register.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

// The day of nearly all the slips here; neighbouring days are reached with addDays.
const QDate monday(2026, 3, 16);

// A receipt as the entry boxes give it: 50 at 4.35 is 217.5, stored as 218, with 21.75 VAT.
Record entered(const QString &partner = "대한철강", const QString &item = "철근 D13")
{
    // Holds neither number nor serial, since those are settled at registration. The item code ends
    // in blanks, which must be gone when the slip is read back.
    return {{"K21_IO_TAG", "01"},
            {"K21_GUBUN", "매입"},
            {"K21_12CODE", "0001"},
            {"K21_12COMP", partner},
            {"K21_J_DATE", monday},
            {"K21_J_AMT", 0},
            {"K21_REMK", ""},
            {"K21_11CODE", "01010001  "},
            {"K21_11INVE", item},
            {"K21_11SIZE", "13mm"},
            {"K21_UNIT", "TON"},
            {"K21_PRI", Decimal::scaled(435, 2)},
            {"K21_QTY", 50},
            {"K21_AMT", 218},
            {"K21_VAT", Decimal::scaled(2175, 2)},
            {"K21_TIME", "09:30"},
            {"K21_CNO", "12가3456"},
            {"K21_NAME", "김기사"},
            {"K21_ROTA", 1},
            {"K21_UPRI", 4500},
            {"U_CODE", "000001"},
            {"U_COMP", "한길운수"},
            {"K21_GB", "1"}};
}

// The columns that show whose slip it is and what it carries, for comparing whole rows.
QStringList shown(const Table &slips)
{
    // With both firm codes in the line, a slip of another plant or company cannot pass for the
    // firm's own.
    return lines(slips.select({"K21_SLIPNO", "K21_12COMP", "K21_11CODE", "K21_QTY", "K21_AMT", "K21_VAT",
                               "K21_SERIAL", "법인코드", "공장코드"}));
}

class SlipRegister : public testing::TestWithParam<Engine>
{
protected:
    // A slip stored past the screen: of the firm unless the codes say otherwise.
    void stored(int number, int serial, const Record &more = {})
    {
        // The extra fields are applied last, so they replace the defaults, the day and the codes
        // included.
        office.store("JEGO210", {Record{{"K21_DATE", monday},
                                        {"K21_SLIPNO", number},
                                        {"K21_12COMP", "이전거래처"},
                                        {"K21_11INVE", "시멘트"},
                                        {"K21_SERIAL", serial}}
                                     .with(more)});
    }

    Office office{GetParam()};
    // Refers into office and must therefore be declared after it.
    Workstation &ws = office.ws;
};
ON_BOTH_ENGINES(SlipRegister);

TEST_P(SlipRegister, TheFirstSlipOfADayIsNumberOneWithSerialZeroAndExactFigures)
{
    // On a day without slips there is nothing to count on from or to take a serial from: number 1,
    // serial 0.
    EXPECT_EQ(registerSlip(ws, monday, entered()), 1);

    const Table day = readSlips(ws, monday);
    EXPECT_THAT(shown(day), ElementsAre("1|대한철강|01010001|50|218|21.75|0|105|001"));
    const TableRow slip = day[0];
    EXPECT_EQ(slip["K21_DATE"].date(), monday);
    EXPECT_EQ(slip["K21_UPRI"].number(), 4500);
    EXPECT_EQ(slip["K21_CNO"].text(), "12가3456");
    EXPECT_EQ(slip["K21_GB"].text(), "1");
    EXPECT_TRUE(readSlips(ws, monday.addDays(1)).isEmpty());
}

TEST_P(SlipRegister, NumbersCountTheFirmsSlipsOfTheDayAndCarryTheLowestOnesSerial)
{
    stored(3, 7);
    stored(5, 8);
    // Numbers 9, 12 and 20 belong to another plant, another company and the day before. If one of
    // them counted, the next number would not be 6, and their serial 99 would give them away.
    stored(9, 99, {{"공장코드", "002"}});
    stored(12, 99, {{"법인코드", "002"}});
    stored(20, 99, {{"K21_DATE", monday.addDays(-1)}});

    // The highest number of the firm's day is 5, so the next is 6. The serial is 7, taken from
    // slip 3, the lowest, and not 8 from slip 5.
    EXPECT_EQ(registerSlip(ws, monday, entered()), 6);
    EXPECT_EQ(registerSlip(ws, monday, entered("한빛")), 7);

    EXPECT_THAT(shown(readSlips(ws, monday)),
                ElementsAre("3|이전거래처||0|0|0|7|105|001", "5|이전거래처||0|0|0|8|105|001",
                            "6|대한철강|01010001|50|218|21.75|7|105|001",
                            "7|한빛|01010001|50|218|21.75|7|105|001"));
}

TEST_P(SlipRegister, TwoWorkstationsThatBothShowAnEmptyDayGetOneAndTwo)
{
    const auto other = office.startWorkstation();
    // Both workstations have seen an empty day before either registers. The number must therefore
    // come from the state of the server at registration, or both would get 1.
    ASSERT_TRUE(readSlips(ws, monday).isEmpty());
    ASSERT_TRUE(readSlips(*other, monday).isEmpty());

    EXPECT_EQ(registerSlip(ws, monday, entered("첫째")), 1);
    EXPECT_EQ(registerSlip(*other, monday, entered("둘째")), 2);
    EXPECT_THAT(lines(readSlips(*other, monday).select({"K21_SLIPNO", "K21_12COMP"})),
                ElementsAre("1|첫째", "2|둘째"));
}

TEST_P(SlipRegister, ASlipNeedsThePartnersAndTheItemsName)
{
    // Blanks alone, an empty text and a column that is not there at all are all treated as a
    // missing name.
    for (const Record &missing : {entered("   "), entered("대한철강", ""), Record{{"K21_11INVE", "철근"}}}) {
        try {
            registerSlip(ws, monday, missing);
            // Reached when nothing was thrown; without it a slip accepted by mistake would pass
            // the test.
            ADD_FAILURE() << "registered without a name";
        } catch (const Refusal &refusal) {
            EXPECT_EQ(refusal.message(), "거래처명 혹은 품목명을 입력 하세요!!!");
        }
    }
    EXPECT_TRUE(readSlips(ws, monday).isEmpty());
}

TEST_P(SlipRegister, ACorrectionChangesTheFirmsSlipAloneAndKeepsItsKeyAndSerial)
{
    stored(4, 7);
    // The same day and number in another plant, so that the plant code alone tells the two slips
    // apart.
    stored(4, 99, {{"공장코드", "002"}});

    // Replaces the figures in the full entry. The serial is not part of it, so the stored 7 has to
    // survive the correction.
    const Record correction =
        entered("고친거래처").with({{"K21_QTY", 2}, {"K21_AMT", 9}, {"K21_VAT", Decimal::scaled(9, 1)}});
    correctSlip(ws, monday, 4, correction);
    EXPECT_THAT(shown(readSlips(ws, monday)), ElementsAre("4|고친거래처|01010001|2|9|0.9|7|105|001"));
    // readSlips goes by the plant set on the workstation, so this switch shows the other plant's
    // slip 4. It is put back because the refusals below are meant for plant 001.
    ws.V_공장코드 = "002";
    EXPECT_THAT(shown(readSlips(ws, monday)), ElementsAre("4|이전거래처||0|0|0|99|105|002"));
    ws.V_공장코드 = "001";

    // A slip that is not there has to be reported, not passed over as a change to no rows.
    EXPECT_THROW(correctSlip(ws, monday, 5, correction), Refusal);
    EXPECT_THROW(correctSlip(ws, monday.addDays(1), 4, correction), Refusal);
}

TEST_P(SlipRegister, ADeletionTakesTheFirmsSlipAloneAndSaysWhenItHasGone)
{
    stored(1, 0);
    stored(2, 0);
    stored(2, 0, {{"법인코드", "002"}});

    deleteSlip(ws, monday, 2);
    EXPECT_THAT(lines(readSlips(ws, monday).select({"K21_SLIPNO"})), ElementsAre("1"));
    // Counts the whole table without regard to the firm: slip 1 and the other company's slip 2 are
    // left.
    EXPECT_EQ(readRows(ws, slipTable).rowCount(), 2);
    EXPECT_THROW(deleteSlip(ws, monday, 2), Refusal);
}

TEST_P(SlipRegister, QuotesAndWildcardsAreJustCharacters)
{
    const QString partner = "O'Neil 100%_ \"상사\"";
    // These codes hold the signs that SQL gives a meaning: quote, percent and underscore.
    stored(1, 0, {{"K21_12CODE", "9%_'"}, {"K21_IO_TAG", "01"}, {"K21_11CODE", "0101%_'"}});
    EXPECT_EQ(registerSlip(ws, monday, entered(partner, "철근 %_'")), 2);
    EXPECT_EQ(readSlips(ws, monday)[1]["K21_12COMP"].text(), partner);
    EXPECT_EQ(defaultItemCode(ws, "9%_'"), "0101%_'");
    // Taken as a pattern, 9% would match the partner stored above; as plain text it matches none.
    EXPECT_EQ(defaultItemCode(ws, "9%"), "");
}

TEST_P(SlipRegister, ThePartnersDefaultItemIsTheLowestItHasEverDelivered)
{
    const auto line = [&](int number, const QString &partner, const QString &direction, const QString &item,
                          const QString &plant) {
        stored(
            number, 0,
            {{"K21_12CODE", partner}, {"K21_IO_TAG", direction}, {"K21_11CODE", item}, {"공장코드", plant}});
    };
    line(1, "0001", "01", "01020001", "001");
    line(2, "0001", "1", "01010007", "001");
    line(3, "0001", "02", "00010001", "001");
    line(4, "0001", "01", "01010003", "002");
    line(5, "0002", "01", "00000001", "001");
    line(6, "0001", "01", "", "001");

    EXPECT_EQ(defaultItemCode(ws, "0001"), "01010003");
    EXPECT_EQ(defaultItemCode(ws, "0003"), "");
}

} // namespace
} // namespace jaje
