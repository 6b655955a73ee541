/*
 * Checks how inParts cuts a period under two limits: the most parts allowed and the least days a
 * part may have. The cases are written as text, and both the period and the expected parts go
 * through day to become dates.
 */
#include "platform/values/dates.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

QDate day(const char *text)
{
    return dateFromText(QString(text));
}

// Each part follows the one before it without a gap, and together they are the period.
TEST(PeriodInParts, FollowOneAnotherAndCoverThePeriod)
{
    struct Case {
        const char *first;
        const char *last;
        int most;
        int leastDays;
        std::vector<std::pair<const char *, const char *>> parts;
    };
    // The 60 days from 1 January to 1 March are too few for two parts of 90, so they stay whole;
    // four days that may be cut into nine give four parts of one day. A period that ends before it
    // begins comes back as it is.
    for (const Case &c : std::vector<Case>{
             {"2016.12.30",
              "2025.12.31",
              3,
              730,
              {{"2016.12.30", "2019.12.30"}, {"2019.12.31", "2022.12.30"}, {"2022.12.31", "2025.12.31"}}},
             {"2026.01.01",
              "2026.12.29",
              2,
              90,
              {{"2026.01.01", "2026.06.30"}, {"2026.07.01", "2026.12.29"}}},
             {"2026.01.01", "2026.03.01", 2, 90, {{"2026.01.01", "2026.03.01"}}},
             {"2026.01.01", "2026.01.01", 4, 1, {{"2026.01.01", "2026.01.01"}}},
             {"2026.01.01",
              "2026.01.04",
              9,
              1,
              {{"2026.01.01", "2026.01.01"},
               {"2026.01.02", "2026.01.02"},
               {"2026.01.03", "2026.01.03"},
               {"2026.01.04", "2026.01.04"}}},
             {"", "2025.12.31", 3, 1, {{"", "2025.12.31"}}},
             {"2026.02.01", "2026.01.31", 3, 1, {{"2026.02.01", "2026.01.31"}}},
         }) {
        // Both sides become plain pairs of dates, so one comparison covers the number, the order
        // and the ends of the parts.
        std::vector<std::pair<QDate, QDate>> expected;
        for (const auto &[first, last] : c.parts)
            expected.emplace_back(day(first), day(last));
        std::vector<std::pair<QDate, QDate>> cut;
        for (const Period &part : inParts({day(c.first), day(c.last)}, c.most, c.leastDays))
            cut.emplace_back(part.first, part.last);
        EXPECT_EQ(cut, expected) << c.first << " ~ " << c.last;
    }
}

} // namespace
} // namespace jaje
