/*
 * Checks the searches behind the pick lists without opening a window. searchCodes gets a table,
 * the names of its code and name columns and the length of a code, and answers a Found with the
 * rows to list and the row to open on. Suppliers with four-digit codes and items with eight-digit
 * ones run through the same kind of cases. customersNamed is checked apart, as it looks at names
 * alone.
 */
#include "frame/searches.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAreArray;

Table listOf(const QString &code, const QString &name, const std::vector<std::pair<QString, QString>> &rows)
{
    Table table({{code}, {name}});
    for (const auto &[codeValue, nameValue] : rows)
        table.append({{code, codeValue}, {name, nameValue}});
    return table;
}

// Keeps the order of the found rows, so a comparison checks the sorting as well as the choice.
QStringList codesOf(const Found &found, const QString &code)
{
    QStringList codes;
    for (const TableRow row : found.rows)
        codes << row[code].text();
    return codes;
}

struct SearchCase {
    const char *text;
    QStringList codes;
    // Row to open on, counted from 0 within the rows found. It is empty when nothing was found.
    std::optional<int> current;
};

void PrintTo(const SearchCase &search, std::ostream *out)
{
    *out << '"' << search.text << '"';
}

const QStringList allSuppliers{"0001", "0012", "0120", "1200", "1234", "9990"};

class SupplierSearch : public testing::TestWithParam<SearchCase>
{
};

TEST_P(SupplierSearch, ListsAndOpensOn)
{
    // Stored out of order. "steel Korea" and "Steel Works" differ in the case of their first
    // letter, which shows that names are compared with case.
    const Table suppliers = listOf("K2_CODE", "K2_COMPANY",
                                   {{"1234", "steel Korea"},
                                    {"0120", "삼표골재"},
                                    {"9990", "Steel Works"},
                                    {"0001", "한국철강"},
                                    {"1200", "한일시멘트"},
                                    {"0012", "대한시멘트"}});
    const Found found = searchCodes(suppliers, {"K2_CODE", "K2_COMPANY", 4}, GetParam().text);
    EXPECT_THAT(codesOf(found, "K2_CODE"), ElementsAreArray(GetParam().codes));
    EXPECT_EQ(found.current, GetParam().current);
}

// The text is trimmed and cut to the length of a code, so "00001" acts as "0000" and "99990" as
// "9999". Those two list all suppliers, opening on the first or the last row. Other digits match
// the start of a code: "12" finds 1200 and 1234 but not 0012 or 0120. A text that is not a number
// is looked for inside the names and sorted by name, so "teel" lists 9990 before 1234. "12 시멘트"
// counts as a name and finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SupplierSearch,
    testing::Values(SearchCase{"", allSuppliers, 0}, SearchCase{"0000", allSuppliers, 0},
                    SearchCase{"00001", allSuppliers, 0}, SearchCase{"9999", allSuppliers, 5},
                    SearchCase{"  9999 ", allSuppliers, 5}, SearchCase{"99990", allSuppliers, 5},
                    SearchCase{"12", {"1200", "1234"}, 0}, SearchCase{" 0", {"0001", "0012", "0120"}, 0},
                    SearchCase{"123456", {"1234"}, 0}, // as far as the code reaches
                    SearchCase{"9", {"9990"}, 0}, SearchCase{"999", {"9990"}, 0},
                    SearchCase{"시멘트", {"0012", "1200"}, 0}, // by name
                    SearchCase{"teel", {"9990", "1234"}, 0}, SearchCase{"Steel", {"9990"}, 0},
                    SearchCase{"12 시멘트", {}, std::nullopt}, SearchCase{"없는이름", {}, std::nullopt}));

class ItemSearch : public testing::TestWithParam<SearchCase>
{
};

TEST_P(ItemSearch, ListsAndOpensOn)
{
    // 00000005 and 99990001 begin with four zeros and four nines. They tell a search for a code's
    // start from the full-length texts that mean the first or last row.
    const Table items = listOf("품목코드", "k1_inven",
                               {{"99990001", "경유"},
                                {"01010002", "시멘트 2종"},
                                {"00000005", "부가세"},
                                {"01020001", "모래"},
                                {"01010001", "시멘트 1종"}});
    const Found found = searchCodes(items, {"품목코드", "k1_inven", 8}, GetParam().text);
    EXPECT_THAT(codesOf(found, "품목코드"), ElementsAreArray(GetParam().codes));
    EXPECT_EQ(found.current, GetParam().current);
}

const QStringList allItems{"00000005", "01010001", "01010002", "01020001", "99990001"};

// The code length is 8 here, so "9999" is an ordinary start of a code and finds one row, while
// "99999999" lists all five and opens on row 4.
INSTANTIATE_TEST_SUITE_P(Cases, ItemSearch,
                         testing::Values(SearchCase{"0101", {"01010001", "01010002"}, 0},
                                         SearchCase{"0000", {"00000005"}, 0}, // four zeros are not eight
                                         SearchCase{"9999", {"99990001"}, 0},
                                         SearchCase{"00000000", allItems, 0},
                                         SearchCase{"99999999", allItems, 4}, SearchCase{"", allItems, 0},
                                         SearchCase{"시멘트", {"01010001", "01010002"}, 0}));

TEST(CustomerSearch, NamesHoldingTheTextByName)
{
    // d11_tel is in the table but not in the result, whose rows hold code, name and d11_remk.
    Table customers({{"d11_code"}, {"d11_cname"}, {"d11_tel"}, {"d11_remk"}});
    customers.append({{"d11_code", "300"}, {"d11_cname", "한라운수"}, {"d11_remk", "12km"}});
    customers.append({{"d11_code", "100"}, {"d11_cname", "대한운수"}, {"d11_remk", "8km"}});
    customers.append({{"d11_code", "200"}, {"d11_cname", "대한건설"}});
    // The rows come by name, so 대한건설 with code 200 stands before 대한운수 with code 100. Its missing
    // distance leaves the last part blank.
    EXPECT_THAT(lines(customersNamed(customers, "대한")),
                ElementsAreArray({"200|대한건설|", "100|대한운수|8km"}));
    EXPECT_THAT(lines(customersNamed(customers, "")),
                ElementsAreArray({"200|대한건설|", "100|대한운수|8km", "300|한라운수|12km"}));
    EXPECT_TRUE(customersNamed(customers, "100").isEmpty()) << "a code is searched as part of a name";
    // The result has its own column names, so a caller must ask for 거래처코드 and not for d11_code.
    EXPECT_EQ(customersNamed(customers, "").fields().front().name, "거래처코드");
}

} // namespace
} // namespace jaje
