/*
 * Tests the functions beneath the code list dialogs: proposing the next code, adding, deleting and
 * reading. The proposal is checked on tables built in memory, the rest on a real database, once
 * for each of two engines. Adding without a code takes the next one at the moment of storing,
 * which lets several workstations add side by side.
 */
#include "masters/code_lists.h"
#include "platform/sql/sql_failure.h"
#include "support/office.h"
#include "support/printers.h"
#include "workstation/data_access.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

const CodeList majorClasses{.table = "kind1", .code = "코드1", .name = "대분류이름"};
const CodeList partnerKinds{.table = "kind4", .code = "코드4", .name = "거래처구분"};

// Builds a list in the order given, without sorting, so that a case can put the highest code
// first.
Table codes(const QStringList &texts)
{
    Table table({{"코드1"}});
    for (const QString &text : texts)
        table.append({{"코드1", text}});
    return table;
}

TEST(NextCode, IsTheHighestPlusOneInAsManyDigits)
{
    // The width comes from the codes listed, two digits if there are none: 7 gives 8, but 0099
    // gives 0100. A result too long for the width loses its front digit, so 99 gives 00.
    const std::vector<std::pair<QStringList, QString>> cases{
        {{}, "01"},     {{"01", "02", "05"}, "06"}, // gaps stay
        {{"07"}, "08"}, {{"10", "09"}, "11"},       // the highest, not the last
        {{"09"}, "10"}, {{"99"}, "00"},
        {{"7"}, "8"},   {{"0099"}, "0100"},
        {{"가"}, "1"}, // a name for a code counts as 0
    };
    for (const auto &[listed, expected] : cases)
        EXPECT_EQ(nextCode(codes(listed), "코드1"), expected) << listed.join(",").toStdString();
}

class CodeLists : public OfficeOnEngine
{
};
ON_BOTH_ENGINES(CodeLists);

TEST_P(CodeLists, TwoWorkstationsTakingTheNextCodeGetDifferentCodes)
{
    const auto other = office.startWorkstation();
    // No code is passed, so each workstation gets the next one: 01, then 02. After 07 is added by
    // hand, the following is 08 and not 03.
    EXPECT_EQ(addCode(ws, majorClasses, std::nullopt, "철근"), "01");
    EXPECT_EQ(addCode(*other, majorClasses, std::nullopt, "양생제"), "02");
    EXPECT_EQ(addCode(ws, majorClasses, "07", ""), "07");
    EXPECT_EQ(addCode(*other, majorClasses, std::nullopt, "골재"), "08");

    EXPECT_THROW(addCode(*other, majorClasses, "02", "다시"), Refusal);
    // Goes past the check in addCode and straight to the table. The key there refuses the
    // duplicate, so two entries at the same moment cannot both be stored.
    EXPECT_THROW(insertRow(ws, "kind1", {{"코드1", "02"}, {"대분류이름", "키 없이"}}), SqlFailure)
        << "the table has a key of its own";
    // The name may be empty, as 07 shows; only the code has to be unique.
    EXPECT_THAT(lines(readCodes(ws, majorClasses)), ElementsAre("01|철근", "02|양생제", "07|", "08|골재"));
}

TEST_P(CodeLists, ADeletionOfACodeThatHasGoneIsRefused)
{
    const auto other = office.startWorkstation();
    addCode(ws, majorClasses, "05", "철근");
    deleteCode(*other, majorClasses, "05");
    // Deleting nothing is reported and not passed over, so a clerk learns that somebody else was
    // faster.
    EXPECT_THROW(deleteCode(ws, majorClasses, "05"), Refusal);
    EXPECT_TRUE(readCodes(ws, majorClasses).isEmpty());
}

TEST_P(CodeLists, BlankCodesAreLeftOut)
{
    // Added beside the two kinds that the office starts with. The blank code neither appears in
    // the list nor changes the proposal, which goes on from 02 to 03.
    office.store("kind4", {{{"코드4", " "}, {"거래처구분", "빈 코드"}}});
    EXPECT_EQ(addCode(ws, partnerKinds, std::nullopt, "운반"), "03");
    EXPECT_THAT(lines(readCodes(ws, partnerKinds)), ElementsAre("01|매입", "02|소모", "03|운반"));
    EXPECT_TRUE(readCodes(ws, majorClasses).isEmpty());
}

TEST_P(CodeLists, AnInquiryUserChangesNothing)
{
    ws.logIn("guest", "손님", "C");
    EXPECT_THROW(addCode(ws, majorClasses, std::nullopt, "철근"), Refusal);
    // Code 01 exists, so this refusal is due to the user's rights and not to a missing code.
    // Reading still works below.
    EXPECT_THROW(deleteCode(ws, partnerKinds, "01"), Refusal);
    EXPECT_EQ(readCodes(ws, partnerKinds).rowCount(), 2);
}

} // namespace
} // namespace jaje
