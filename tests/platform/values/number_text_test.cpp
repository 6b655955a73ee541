/*
 * Checks two conversions between figures and text: numberText writes a Decimal into a fixed width,
 * and typedFigure reads a figure from what was typed. Each runs over its own table of cases, one
 * row at a time through GetParam, and a last test gives typedFigure thirty digits, which must
 * throw a Refusal.
 */
#include "platform/values/failure.h"
#include "platform/values/text.h"

#include <gtest/gtest.h>

namespace jaje {
namespace {

struct NumberTextCase {
    const char *figure;
    int width;
    int places;
    const char *text;
};

class NumberTexts : public testing::TestWithParam<NumberTextCase>
{
};

TEST_P(NumberTexts, AreRightAlignedInTheirWidthAndGiveUpDecimalsBeforeTheWholePart)
{
    const NumberTextCase &given = GetParam();
    EXPECT_EQ(numberText(Decimal::parse(QString(given.figure)).value(), given.width, given.places),
              QString(given.text));
}

// 99.96 with one place would be 100.0, five characters in a width of four, so the decimal goes and
// 100 is padded on the left. 12345 does not fit even without decimals and gives asterisks across
// the whole width. -0.04 rounds to zero and loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTexts,
    testing::Values(NumberTextCase{"24", 4, 1, "24.0"}, NumberTextCase{"8", 4, 1, " 8.0"},
                    NumberTextCase{"1050.25", 6, 1, "1050.3"}, NumberTextCase{"2.5", 5, 2, " 2.50"},
                    NumberTextCase{"400.5", 9, 0, "      401"}, NumberTextCase{"0.4", 9, 0, "        0"},
                    // fewer decimals are rounded from the figure itself, not from its first rounding (123.5)
                    NumberTextCase{"123.45", 4, 1, " 123"}, NumberTextCase{"99.96", 4, 1, " 100"},
                    NumberTextCase{"12345", 4, 1, "****"}, NumberTextCase{"99999", 4, 0, "****"},
                    NumberTextCase{"-0.04", 4, 1, " 0.0"}, NumberTextCase{"-5.25", 4, 1, "-5.3"},
                    NumberTextCase{"-123.4", 4, 1, "-123"}, NumberTextCase{"-1234", 4, 1, "****"}));

struct TypedFigureCase {
    const char *typed;
    const char *figure;
};

class TypedFigures : public testing::TestWithParam<TypedFigureCase>
{
};

TEST_P(TypedFigures, AreReadFromTheStartOfTheTextSkippingTheCommasBetweenDigits)
{
    // Compared as text, so the form counts as well as the value: 2.5 may not come back as 2.50.
    EXPECT_EQ(typedFigure(QString(GetParam().typed)).toString(), QString(GetParam().figure));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedFigures,
    testing::Values(TypedFigureCase{"55,000", "55000"}, TypedFigureCase{"  1,234,567.5원", "1234567.5"},
                    TypedFigureCase{"2.5", "2.5"}, TypedFigureCase{"-3,000", "-3000"},
                    TypedFigureCase{"+7", "7"}, TypedFigureCase{"12.5.3", "12.5"},
                    // a comma that does not stand between two digits ends the figure
                    TypedFigureCase{"55,", "55"}, TypedFigureCase{"1,,000", "1"}, TypedFigureCase{",5", "0"},
                    TypedFigureCase{"가100", "0"}, TypedFigureCase{"", "0"}, TypedFigureCase{"    ", "0"},
                    TypedFigureCase{"- 5", "0"}, TypedFigureCase{".", "0"}, TypedFigureCase{"1e3", "1"}));

TEST(TypedFigure, TooManyDigitsAreRefusedRatherThanReadAsZero)
{
    EXPECT_THROW(typedFigure(u"123456789012345678901234567890"), Refusal);
}

} // namespace
} // namespace jaje
