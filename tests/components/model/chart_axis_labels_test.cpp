/*
 * Tests the axis-label helpers. They choose between grouped and scientific labels from a range,
 * write one label in a given format with caller-supplied separators, widen a constant or automatic
 * range so it is never empty, and pick round label values inside a range. Each group is either a
 * parameterised suite or a plain test with fixed cases, so a new case is one more entry in the
 * matching list.
 */
#include "chart_axis_labels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct FormatChoiceCase {
    AxisRange range;
    AxisLabelFormat expected;
};

// gtest finds a PrintTo overload by argument lookup and uses it to describe a failing parameter;
// the long double bounds are cast to double for streaming.
void PrintTo(const FormatChoiceCase& c, std::ostream* out)
{
    *out << static_cast<double>(c.range.minimum) << " .. " << static_cast<double>(c.range.maximum);
}

class ChooseAxisLabelFormatTest : public ::testing::TestWithParam<FormatChoiceCase> {};

TEST_P(ChooseAxisLabelFormatTest, ScientificForLargeOrTinyRanges)
{
    EXPECT_EQ(ChooseAxisLabelFormat(GetParam().range), GetParam().expected);
}

// The pairs bracket the switch points: a span reaching 100000 stays grouped while 200000 turns
// scientific, on either side of zero, and a span of 0.001 stays grouped while 0.0005 turns
// scientific; a zero-width range stays grouped.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ChooseAxisLabelFormatTest,
    ::testing::Values(FormatChoiceCase{{0, 0}, AxisLabelFormat::Grouped},
                      FormatChoiceCase{{4.5L, 5.5L}, AxisLabelFormat::Grouped},
                      FormatChoiceCase{{0, 100000}, AxisLabelFormat::Grouped},
                      FormatChoiceCase{{0, 200000}, AxisLabelFormat::Scientific},
                      FormatChoiceCase{{-200000, 5}, AxisLabelFormat::Scientific},
                      FormatChoiceCase{{-0.0005L, 0.0005L}, AxisLabelFormat::Scientific},
                      FormatChoiceCase{{0, 0.0005L}, AxisLabelFormat::Scientific},
                      FormatChoiceCase{{0, 0.001L}, AxisLabelFormat::Grouped}));

struct LabelCase {
    long double value;
    AxisLabelFormat format;
    char decimalSeparator;
    const char* thousandsSeparator;
    std::string expected;
};

void PrintTo(const LabelCase& c, std::ostream* out)
{
    *out << static_cast<double>(c.value) << " -> " << c.expected;
}

class FormatAxisLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(FormatAxisLabelTest, WritesTheFormatWithTheUsersSeparators)
{
    const LabelCase& c = GetParam();
    EXPECT_EQ(FormatAxisLabel(c.value, c.format, c.decimalSeparator, c.thousandsSeparator), c.expected);
}

constexpr auto Grouped = AxisLabelFormat::Grouped;
constexpr auto Scientific = AxisLabelFormat::Scientific;
constexpr auto Integer = AxisLabelFormat::Integer;

// Grouped keeps at most three decimals and writes a value that rounds to zero without a minus
// (-0.0001 gives "0"). Scientific always shows a fraction digit (0 gives "0.0E0", 123456 gives
// "1.235E5"), and Integer rounds 1234.6 to "1,235". The last three cases swap the separators,
// including a multi-byte thousands string that must be inserted whole.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatAxisLabelTest,
    ::testing::Values(LabelCase{1234.5L, Grouped, '.', ",", "1,234.5"}, LabelCase{0.12345L, Grouped, '.', ",", "0.123"},
                      LabelCase{1234567, Grouped, '.', ",", "1,234,567"},
                      LabelCase{-1234.5678L, Grouped, '.', ",", "-1,234.568"}, LabelCase{0, Grouped, '.', ",", "0"},
                      LabelCase{-0.0001L, Grouped, '.', ",", "0"}, LabelCase{5.005L, Grouped, '.', ",", "5.005"},
                      LabelCase{200000, Scientific, '.', ",", "2.0E5"}, LabelCase{0.0005L, Scientific, '.', ",", "5.0E-4"},
                      LabelCase{123456, Scientific, '.', ",", "1.235E5"}, LabelCase{1e10L, Scientific, '.', ",", "1.0E10"},
                      LabelCase{-2.5e-12L, Scientific, '.', ",", "-2.5E-12"}, LabelCase{0, Scientific, '.', ",", "0.0E0"},
                      LabelCase{1234.6L, Integer, '.', ",", "1,235"}, LabelCase{3, Integer, '.', ",", "3"},
                      LabelCase{1234.5L, Grouped, ',', ".", "1.234,5"}, LabelCase{200000, Scientific, ',', ".", "2,0E5"},
                      LabelCase{1234.5L, Grouped, ',', "\u202f", "1\u202f234,5"}));

TEST(ConstantDataRangeTest, TenPercentEitherSide)
{
    const AxisRange positive = ConstantDataRange(5);
    EXPECT_DOUBLE_EQ(static_cast<double>(positive.minimum), 4.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(positive.maximum), 5.5);
    // -5 gives -5.5 .. -4.5, so the ten percent is taken of the magnitude and the minimum still
    // lies below the maximum.
    const AxisRange negative = ConstantDataRange(-5);
    EXPECT_DOUBLE_EQ(static_cast<double>(negative.minimum), -5.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(negative.maximum), -4.5);
}

TEST(ConstantDataRangeTest, ZeroGetsARange)
{
    // Ten percent of zero is zero, so zero must be widened some other way for the range to have
    // any width.
    const AxisRange zero = ConstantDataRange(0);
    EXPECT_LT(zero.minimum, 0);
    EXPECT_GT(zero.maximum, 0);
}

TEST(AutomaticRangeTest, SpansTheValuesAndIsNeverEmpty)
{
    // Only the extremes count, not their order: {3, -1, 7} spans -1 .. 7. Two equal values and an
    // empty list must still give a range whose minimum is below its maximum.
    EXPECT_EQ(AutomaticRange({3, -1, 7}), (AxisRange{-1, 7}));
    const AxisRange equal = AutomaticRange({2, 2});
    EXPECT_LT(equal.minimum, 2);
    EXPECT_GT(equal.maximum, 2);
    const AxisRange none = AutomaticRange({});
    EXPECT_LT(none.minimum, none.maximum);
}

TEST(AxisLabelValuesTest, RoundStepsInsideTheRange)
{
    // With 5 passed on 0 .. 10 the values step by 2 and include both ends, six values in all.
    const std::vector<long double> tens = AxisLabelValues({0, 10}, 5, false);
    EXPECT_EQ(tens, (std::vector<long double>{0, 2, 4, 6, 8, 10}));

    const std::vector<long double> narrow = AxisLabelValues({4.5L, 5.5L}, 5, false);
    ASSERT_GE(narrow.size(), 3u);
    EXPECT_GE(narrow.front(), 4.5L);
    // The 1e-12 allows for rounding when the last step lands on 5.5 in long double.
    EXPECT_LE(narrow.back(), 5.5L + 1e-12L);
    EXPECT_LE(narrow.size(), 6u);

    // With the flag set, passing 10 on 0 .. 3 still gives whole-number steps 0, 1, 2, 3. A range
    // of zero width yields no labels at all.
    EXPECT_EQ(AxisLabelValues({0, 3}, 10, true), (std::vector<long double>{0, 1, 2, 3}));
    EXPECT_TRUE(AxisLabelValues({1, 1}, 5, false).empty());
}

}  // namespace
