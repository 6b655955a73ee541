/*
 * Checks the searches for customers by part of a code or name, and for one customer's sites by
 * part of a name. The test stores rows whose codes and names contain % and _, runs the searches on
 * both engines and compares the rows found.
 */
#include "sales/customers.h"
#include "sales/statements.h"
#include "support/office.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Customers = OfficeOnEngine;
ON_BOTH_ENGINES(Customers);

TEST_P(Customers, AreFoundByAnyPartOfCodeOrNameAndAWildcardIsTakenAsTyped)
{
    office.store(customerTable,
                 {{{"d11_code", "100001"}, {"d11_cname", "한빛건설(주)"}, {"D11_tel", "053-1"}},
                  {{"d11_code", "100002"}, {"d11_cname", "100%레미콘"}},
                  {{"d11_code", "2A_001"}, {"d11_cname", "경산교육지원청"}}});
    office.store(siteTable, {{{"d11_code", "100001"}, {"d16_code", "0001"}, {"d16_cname", "하양 물류창고"}},
                             {{"d11_code", "100001"}, {"d16_code", "0002"}, {"d16_cname", "진량_공장"}},
                             {{"d11_code", "100002"}, {"d16_code", "0001"}, {"d16_cname", "하양 아파트"}}});
    const auto codes = [](const Table &found) {
        return lines(found.select({"d11_code"}).orderBy({"d11_code"}));
    };

    // The blanks around the text are trimmed; 2A_001 has only two zeros in a row and stays out.
    EXPECT_THAT(codes(customersByCode(ws, " 0000 ")), ElementsAre("100001", "100002"));
    // Taken as an SQL wildcard, _ would match all three codes.
    EXPECT_THAT(codes(customersByCode(ws, "_")), ElementsAre("2A_001"));
    EXPECT_THAT(codes(customersByCode(ws, "")), ElementsAre("100001", "100002", "2A_001"));
    EXPECT_THAT(codes(customersByName(ws, "%")), ElementsAre("100002"));
    EXPECT_THAT(customersByName(ws, "없는상호").rowCount(), 0);
    EXPECT_EQ(customersByName(ws, "한빛")[0]["D11_tel"].text(), "053-1");

    // 하양 아파트 also fits the name but belongs to 100002. The code is trimmed here as well.
    EXPECT_THAT(lines(sitesNamed(ws, " 100001", "하양").select({"d16_code", "d16_cname"})),
                ElementsAre("0001|하양 물류창고"));
    EXPECT_THAT(lines(sitesNamed(ws, "100001", "_").select({"d16_code"})), ElementsAre("0002"));
    EXPECT_THAT(lines(sitesNamed(ws, "", "")), IsEmpty());
}

} // namespace
} // namespace jaje
