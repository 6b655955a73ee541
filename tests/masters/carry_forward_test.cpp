/*
 * Checks the stock carried into a work month, computed from one record with an opening quantity
 * and numbered receipt and issue fields. The result holds the figures around the chosen month and
 * two arrays covering the whole year.
 */
#include "masters/carry_forward.h"

#include <gtest/gtest.h>

namespace jaje {
namespace {

const MonthColumns months{"opening", "IN", "OUT"};

struct Case {
    int month;
    std::array<Decimal, 6> shown; // brought, previous in and out, this month's in and out, closing
};

TEST(CarryForward, SumsTheMonthsBeforeTheWorkMonth)
{
    // For March, 100 + 10 - 5 + 20 - 0 brings 125 forward, and 125 + 0 - 7 closes at 118. Fields
    // left out, such as IN04, count as zero. The receipt in December shows that January has no
    // previous month: its previous figures are 0, not 4.
    const Record row{{"opening", 100}, {"IN01", 10}, {"OUT01", 5}, {"IN02", 20},
                     {"OUT02", 0},     {"IN03", 0},  {"OUT03", 7}, {"IN12", 4}};
    for (const Case &c : {Case{3, {125, 20, 0, 0, 7, 118}}, Case{1, {100, 0, 0, 10, 5, 105}},
                          Case{2, {105, 10, 5, 20, 0, 125}}, Case{12, {118, 0, 0, 4, 0, 122}}}) {
        const CarryForward result = carryForward(row, months, c.month);
        const std::array<Decimal, 6> shown{result.brought,  result.previousReceipts, result.previousIssues,
                                           result.receipts, result.issues,           result.closing};
        EXPECT_EQ(shown, c.shown) << "month " << c.month;
    }
    const CarryForward march = carryForward(row, months, 3);
    // The arrays do not stop at the work month, so December's 4 is there when March is asked for.
    const std::array<Decimal, 12> receipts{10, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    EXPECT_EQ(march.monthlyReceipts, receipts);
    // The elements not listed are zero, so this names all twelve months.
    const std::array<Decimal, 12> issues{5, 0, 7};
    EXPECT_EQ(march.monthlyIssues, issues);
}

TEST(CarryForward, AnEmptyListShowsZeros)
{
    // An empty record stands for a list with no current row. It must give zeros and not fail on
    // missing fields.
    const CarryForward result = carryForward({}, months, 5);
    EXPECT_EQ(result.closing, Decimal());
    EXPECT_EQ(result.monthlyReceipts, (std::array<Decimal, 12>()));
}

} // namespace
} // namespace jaje
