/*
 * Evaluates short expressions against a made-up column and compares the results as text, covering
 * precedence, exact decimals, edge cases of the functions, and sums over rows.
 */
#include "platform/print/formula.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace jaje::printout {
namespace {

TEST(Formula, FollowsPrecedenceAndKeepsFiguresExact)
{
    // Rows 1 up to but not including 4, with row 2 as the current one. Each value is ten times its
    // row, so sum(값) + 값 is 10 + 20 + 30 + 20 = 80, and last less first is 30 - 10 = 20.
    const Scope scope{[](const QString &, int row) { return Value(10 * row); }, {1, 4, 2}};
    // Division by zero gives 0, and a choice beyond the list gives an empty text.
    const std::pair<const char *, const char *> cases[]{{"1 + 2 * 3 - 4 - 1", "2"},
                                                        {"-(0.1 + 0.2) * 10", "-3"},
                                                        {"round(5 / 2)", "3"},
                                                        {"round(2 / 3, 2)", "0.67"},
                                                        {"1 / 0", "0"},
                                                        {"'가' + 1 + \"나\"", "가1나"},
                                                        {"1 or 1 and 0", "1"},
                                                        {"not 1 = 2 and 2 >= 2", "1"},
                                                        {"choose(2, 'a', 'b')", "b"},
                                                        {"choose(3, 'a', 'b')", ""},
                                                        {"mid('가나다라', 2, 2)", "나다"},
                                                        {"sum(값) + 값", "80"},
                                                        {"last(값) - first(값)", "20"}};
    for (const auto &[source, expected] : cases)
        EXPECT_EQ(Formula::ofExpression(source).valueIn(scope).text(), expected) << source;
}

} // namespace
} // namespace jaje::printout
