/*
 * Checks how lists of slips, partners and items are filtered, searched and sorted. The first tests
 * build small tables in memory, and the searches answer with a row index into the table they were
 * given or with nothing. The last test reads partners and items from both engines, to cover the
 * sorting and the choice of the firm's own items.
 */
#include "slips/slip_lists.h"
#include "slips/slip_register.h"
#include "support/office.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

// Builds a table of text cells. Each row needs at least as many cells as there are columns, since
// the cells are fetched by column index.
Table tableOf(const QStringList &columns, const std::vector<QStringList> &rows)
{
    std::vector<Field> fields;
    for (const QString &column : columns)
        fields.push_back({column});
    Table table(fields);
    for (const QStringList &row : rows) {
        Record record;
        for (int column = 0; column < columns.size(); ++column)
            record.set(columns[column], row[column]);
        table.append(record);
    }
    return table;
}

TEST(SlipLists, TheItemFilterKeepsTheSlipsWhoseNameTheTextBeginsWith)
{
    // The comparison runs from the slip to the text: a slip stays when the text begins with its
    // name. So 철근 D10 also keeps 철근 and 철근 D1, and a slip without a name stays for any text.
    const Table slips = tableOf(
        {"K21_SLIPNO", "K21_11INVE"},
        {{"1", "철근"}, {"2", " 철근 D10 "}, {"3", "시멘트"}, {"4", ""}, {"5", "철근 D1"}, {"6", "%"}});
    const auto numbers = [&](const QString &text) {
        return lines(ofItem(slips, text).select({"K21_SLIPNO"}));
    };
    EXPECT_THAT(numbers("  철근 D10"), ElementsAre("1", "2", "4", "5"));
    // The text is shorter than 철근 D10, so that slip drops out.
    EXPECT_THAT(numbers("철근"), ElementsAre("1", "4"));
    EXPECT_THAT(numbers(""), ElementsAre("4"));
    // The signs are compared as characters: the slip named % is the beginning of the text, the
    // others are not.
    EXPECT_THAT(numbers("%_"), ElementsAre("4", "6"));
}

TEST(SlipLists, ChoicesFindTheirRowsByCodeAndName)
{
    // In order of neither code nor name, so that a row index and a sorted result cannot be
    // confused.
    const Table partners = tableOf({"k2_code", "k2_company"},
                                   {{"0012", "대한철강"}, {"0001", "한빛 레미콘"}, {"0100", "대한 100%"}});
    EXPECT_EQ(partnerOfCode(partners, "0001"), 1);
    // 0001 contains 01 but does not begin with it; 0100 does.
    EXPECT_EQ(partnerOfCode(partners, "01"), 2);
    EXPECT_EQ(partnerOfCode(partners, ""), 0) << "an empty code is the beginning of every code";
    EXPECT_EQ(partnerOfCode(partners, "9"), std::nullopt);
    EXPECT_EQ(firstNamed(partners, "k2_company", " 대한 "), 0);
    // Found in the middle of 대한 100%, so a name is searched anywhere in the text, with % as a
    // plain character.
    EXPECT_EQ(firstNamed(partners, "k2_company", "0%"), 2);
    EXPECT_EQ(firstNamed(partners, "k2_company", "  "), std::nullopt);
    EXPECT_EQ(firstNamed(partners, "k2_company", "삼성"), std::nullopt);
    // Sorted by name, where the blank comes before 철; the code comes first in each line all the
    // same.
    EXPECT_THAT(lines(partnersNamed(partners, "대한")), ElementsAre("0100|대한 100%", "0012|대한철강"));
    EXPECT_THAT(lines(partnersNamed(partners, "")),
                ElementsAre("0100|대한 100%", "0012|대한철강", "0001|한빛 레미콘"));

    const Table items = tableOf(
        {"코드1", "코드2", "코드3", "품목이름"},
        {{"01", "01", "0001", "철근 D10"}, {" 1", "02", "   7", "철근 D13"}, {"02", "01", "0001", "시멘트"}});
    // Blanks are cut from each part before joining: 1, 02 and 7 give 1027, which is shorter than
    // eight digits.
    EXPECT_THAT(lines(items.select({{"코드", itemListCode()}})), ElementsAre("01010001", "1027", "02010001"));
    EXPECT_EQ(itemOfCode(items, "02010001"), 2);
    EXPECT_EQ(itemOfCode(items, "1027"), 1);
    EXPECT_EQ(itemOfCode(items, "0101000"), std::nullopt) << "the code must hold the item's whole code";
    // Unlike the search for a partner's code, an empty item code finds nothing.
    EXPECT_EQ(itemOfCode(items, ""), std::nullopt);
    EXPECT_THAT(lines(itemsNamed(items, "철근")), ElementsAre("01010001|철근 D10", "1027|철근 D13"));
}

class SlipListsOnBooks : public OfficeOnEngine
{
};
ON_BOTH_ENGINES(SlipListsOnBooks);

TEST_P(SlipListsOnBooks, PartnersOfEveryCompanyByNameAndTheFirmsItemsByCode)
{
    // Stored in the opposite order to the one expected, so that the sorting shows.
    office.store("jego120", {{{"k2_code", "0002"}, {"k2_company", "한빛"}, {"k2_gubun", "매입"}},
                             {{"k2_code", "0001"}, {"k2_company", "대한"}, {"k2_gubun", "소모"}}});
    office.store("jego110",
                 {{{"k1_code1", "02"},
                   {"k1_code2", "01"},
                   {"k1_code3", "0001"},
                   {"k1_inven", "시멘트"},
                   {"k1_pri", Decimal::scaled(455, 1)},
                   {"k1_qty00", 12}},
                  {{"k1_code1", "01"}, {"k1_code2", "01"}, {"k1_code3", "0001"}, {"k1_inven", "철근"}},
                  {{"k1_code1", "01"},
                   {"k1_code2", "01"},
                   {"k1_code3", "0002"},
                   {"k1_inven", "남의것"},
                   {"공장코드", "002"}}});

    EXPECT_THAT(lines(slipPartners(ws).select({"k2_code", "k2_company"})),
                ElementsAre("0001|대한", "0002|한빛"));
    // The item of plant 002 is left out although its code lies between the other two. Columns that
    // were not stored come back empty or as 0.
    EXPECT_THAT(lines(slipItems(ws)), ElementsAre("01|01|0001|철근|||0||0|태송|105|001",
                                                  "02|01|0001|시멘트|||45.5||12|태송|105|001"));
}

} // namespace
} // namespace jaje
