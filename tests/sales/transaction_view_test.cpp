/*
 * Checks shownOrder, which turns a ledger table and a LedgerView into a list of row numbers. Each
 * case sorts the same five rows and states the expected order, so rows that tie must fall in a
 * fixed sequence.
 */
#include "sales/transaction_view.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAreArray;

// Customer, site, site name, specification and price of five rows in the ledger's order.
Table fiveRows()
{
    // 현장명 sorts differently from D16_CODE: site 0002 is 진량 공장, which comes before 하양 물류창고 of site
    // 0001.
    Table rows({{"D11_CODE"}, {"D16_CODE"}, {"현장명"}, {"D14_CODE"}, {"단가", Kind::Number}});
    rows.appendValues({"100001", "0002", "진량 공장", "0101", 60000});
    rows.appendValues({"100001", "0001", "하양 물류창고", "0102", 65000});
    rows.appendValues({"100002", "0001", "가나 현장", "0101", 58000});
    rows.appendValues({"100001", "0001", "하양 물류창고", "0101", 62000});
    rows.appendValues({"100001", "0002", "진량 공장", "0101", 61000});
    return rows;
}

TEST(TransactionView, GroupsByCustomerAndSiteAndOrdersWithinByDayOrSpecification)
{
    // With 규격별 and no grouping, the four 0101 rows come by price, 58000, 60000, 61000, 62000,
    // which is 2, 0, 4, 3; the 0102 row 1 follows.
    const struct {
        LedgerView view;
        std::vector<int> rows;
    } cases[]{
        {{"", "", "날자별"}, {0, 1, 2, 3, 4}},
        {{"거래처별", "", "날자별"}, {0, 1, 3, 4, 2}},
        {{"거래처및현장별", "현장별", "날자별"}, {1, 3, 0, 4, 2}},
        {{"거래처및현장별", "", "날자별"}, {1, 3, 0, 4, 2}},
        {{"거래처및현장별", "현장명별", "날자별"}, {0, 4, 1, 3, 2}},
        {{"", "현장명별", "날자별"}, {0, 1, 2, 3, 4}},
        {{"", "", "규격별"}, {2, 0, 4, 3, 1}},
        {{"거래처별", "", "규격별"}, {0, 4, 3, 1, 2}},
        {{"거래처및현장별", "현장별", "규격별"}, {3, 1, 0, 4, 2}},
    };
    for (const auto &[view, rows] : cases)
        EXPECT_THAT(shownOrder(fiveRows(), view), ElementsAreArray(rows))
            << view.grouping.toStdString() << " " << view.sites.toStdString() << " "
            << view.order.toStdString();
}

} // namespace
} // namespace jaje
