/*
 * Compares the Korean words that amountInWords gives with fixed texts, for whole amounts from zero
 * to over a billion, a negative one, and two with a fraction.
 */
#include "platform/values/amount_words.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace jaje {
namespace {

TEST(AmountInWords, WritesEveryOneAndLeavesOutEmptyGroups)
{
    for (const auto &[amount, words] : std::vector<std::pair<qint64, QString>>{
             {0, ""},
             {5, "오"},
             {110, "일백일십"},
             {10'000, "일만"},
             {10'005, "일만오"},
             {50'000, "오만"},
             {110'000, "일십일만"},
             {1'200'000, "일백이십만"},
             {1'234'567, "일백이십삼만사천오백육십칠"},
             {120'000'000, "일억이천만"},
             {987'654'321, "구억팔천칠백육십오만사천삼백이십일"},
             {100'000'000, "일억"},
             {300'005'000, "삼억오천"},
             {1'000'000'000, "일십억"},
             {1'234'567'890, "일십이억삼천사백오십육만칠천팔백구십"},
             {-50'000, "마이너스오만"},
         }) {
        EXPECT_EQ(amountInWords(amount), words) << amount;
    }
}

TEST(AmountInWords, RoundsOffTheFractionOfAWon)
{
    // Decimal::scaled(1105, 1) is 110.5, which goes up to 111; Decimal::scaled(4, 1) is 0.4, which
    // goes down to zero and so expects the same text as the zero row above.
    EXPECT_EQ(amountInWords(Decimal::scaled(1105, 1)), "일백일십일");
    EXPECT_EQ(amountInWords(Decimal::scaled(4, 1)), "");
}

} // namespace
} // namespace jaje
