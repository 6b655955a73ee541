/*
 * Checks the two ways VAT is worked out: vatOf takes an exact tenth of an amount, while
 * vatIncludedIn splits a total that already contains the tax. The figures are given as text, so
 * they reach Decimal without passing through a binary floating-point number.
 */
#include "platform/values/vat.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

Decimal figure(const char *text)
{
    // The parse result is dereferenced at once, so the text has to be a figure that Decimal::parse
    // can read.
    return *Decimal::parse(QString(text));
}

TEST(Vat, IsATenthOfTheAmountUnrounded)
{
    for (const auto &[amount, vat] :
         std::vector<std::pair<const char *, const char *>>{{"218", "21.8"},
                                                            {"217.5", "21.75"},
                                                            {"1.522756", "0.1522756"},
                                                            {"-35", "-3.5"},
                                                            {"0", "0"},
                                                            {"999999999999", "99999999999.9"}}) {
        EXPECT_EQ(vatOf(figure(amount)), figure(vat)) << amount;
    }
}

// An eleventh of the total, to the won with halves away from zero; the supply amount is what is left.
TEST(Vat, IncludedInATotalIsAnEleventhToTheWonAndTheRestIsTheAmount)
{
    struct Case {
        const char *total;
        const char *amount;
        const char *vat;
    };
    for (const Case &expected : std::vector<Case>{{"11", "10", "1"},
                                                  {"110000", "100000", "10000"},
                                                  {"10", "9", "1"},      // 0.909… goes up
                                                  {"16", "15", "1"},     // 1.454… goes down
                                                  {"16.5", "14.5", "2"}, // exactly 1.5 goes up
                                                  {"-16.5", "-14.5", "-2"},
                                                  {"5", "5", "0"}, // 0.454… leaves no VAT
                                                  {"0", "0", "0"}}) {
        // Both parts are checked, and in each row they add up to the total again: -16.5 / 11 is
        // -1.5, which goes to -2 and leaves -14.5 as the amount.
        const AmountAndVat parts = vatIncludedIn(figure(expected.total));
        EXPECT_EQ(parts.amount, figure(expected.amount)) << expected.total;
        EXPECT_EQ(parts.vat, figure(expected.vat)) << expected.total;
    }
}

} // namespace
} // namespace jaje
