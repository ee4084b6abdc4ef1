/*
 * Checks the number writers. FormatGeneral writes a long double with a given count of significant
 * digits and a given decimal separator, switching to E notation outside a range. FormatLongForm
 * writes a fixed 23-character scientific form. FormatGeneralPlot writes plot labels. One
 * parameterised suite runs three tables named for where each digit count is used. Separate tests
 * cover values that are not finite, long-form widths and plot labels.
 */
#include "general_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

struct GeneralCase {
    long double value;
    int digits;
    char separator;
    std::string expected;
};

void PrintTo(const GeneralCase& c, std::ostream* out)
{
    *out << c.expected;
}

class GeneralFormatTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFormatTest, WritesTheValue)
{
    const GeneralCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.digits, c.separator), c.expected);
}

// With 8 digits, E notation drops trailing zeros and the plus sign, as in 1.5E20 and 1E-5.
// Negative zero writes as "0". The separator replaces only the decimal point, never the E.
INSTANTIATE_TEST_SUITE_P(
    FileAndCellDigits, GeneralFormatTest,
    ::testing::Values(
        GeneralCase{0, 8, '.', "0"},
        GeneralCase{-0.0L, 8, '.', "0"},
        GeneralCase{1E-5L, 8, '.', "1E-5"},
        GeneralCase{0.5L, 8, '.', "0.5"},
        GeneralCase{12, 8, '.', "12"},
        GeneralCase{123456789, 8, '.', "1.2345679E8"},
        GeneralCase{-123456789, 8, '.', "-1.2345679E8"},
        GeneralCase{1.0L / 3, 8, '.', "0.33333333"},
        GeneralCase{2.0L / 3, 8, '.', "0.66666667"},
        GeneralCase{-123.456L, 8, '.', "-123.456"},
        GeneralCase{1.5E20L, 8, '.', "1.5E20"},
        GeneralCase{1E-6L, 8, '.', "1E-6"},
        GeneralCase{1200, 8, '.', "1200"},
        GeneralCase{0.00012L, 8, '.', "0.00012"},
        // The upper boundary, judged after the rounding.
        GeneralCase{99999999, 8, '.', "99999999"},
        GeneralCase{99999999.4L, 8, '.', "99999999"},
        GeneralCase{99999999.5L, 8, '.', "1E8"},
        GeneralCase{-99999999.5L, 8, '.', "-1E8"},
        GeneralCase{100000000, 8, '.', "1E8"},
        GeneralCase{123456780, 8, '.', "1.2345678E8"},
        // The lower boundary, judged after the rounding.
        GeneralCase{0.0001L, 8, '.', "0.0001"},
        GeneralCase{-0.0001L, 8, '.', "-0.0001"},
        GeneralCase{0.000099999999L, 8, '.', "9.9999999E-5"},
        GeneralCase{0.00009999999995L, 8, '.', "0.0001"},
        // Halfway cases go to the even digit.
        GeneralCase{12345678.5L, 8, '.', "12345678"},
        GeneralCase{12345677.5L, 8, '.', "12345678"},
        GeneralCase{std::numeric_limits<long double>::max(), 8, '.', "1.1897315E4932"},
        GeneralCase{std::numeric_limits<long double>::denorm_min(), 8, '.', "3.6451995E-4951"},
        GeneralCase{0.5L, 8, ',', "0,5"},
        GeneralCase{-123.456L, 8, ',', "-123,456"},
        GeneralCase{123456789, 8, ',', "1,2345679E8"},
        GeneralCase{1E-5L, 8, ',', "1E-5"}));

// With 18 digits, 999999999999999999 stays plain but 1E18 does not. 9223372036854775807 is rounded
// to 18 significant digits, which ends it in ...81E18.
INSTANTIATE_TEST_SUITE_P(
    EvaluatorDigits, GeneralFormatTest,
    ::testing::Values(
        GeneralCase{1.0L / 3, 18, '.', "0.333333333333333333"},
        GeneralCase{1.0L / 3, 18, ',', "0,333333333333333333"},
        GeneralCase{999999999999999999.0L, 18, '.', "999999999999999999"},
        GeneralCase{1E18L, 18, '.', "1E18"},
        GeneralCase{9223372036854775807.0L, 18, '.', "9.22337203685477581E18"},
        GeneralCase{std::numeric_limits<long double>::max(), 18, '.', "1.18973149535723177E4932"},
        GeneralCase{0.001L, 18, '.', "0.001"},
        GeneralCase{1E-6L, 18, '.', "1E-6"}));

// With 4 digits, 12345 is the halfway case 1.2345 and goes to the even digit, giving 1.234E4.
// 9999.5 rounds up to 1E4 and so switches to E notation.
INSTANTIATE_TEST_SUITE_P(
    PlotLabelDigits, GeneralFormatTest,
    ::testing::Values(
        GeneralCase{1234.4L, 4, '.', "1234"},
        GeneralCase{12345, 4, '.', "1.234E4"},
        GeneralCase{9999.5L, 4, '.', "1E4"},
        GeneralCase{0.25L, 5, '.', "0.25"}));

// Values that are not finite are written as names, in both FormatGeneral and FormatLongForm.
TEST(GeneralFormat, NamesValuesThatAreNotFinite)
{
    constexpr long double infinity = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(FormatGeneral(infinity, 8, '.'), "INF");
    EXPECT_EQ(FormatGeneral(-infinity, 8, '.'), "-INF");
    EXPECT_EQ(FormatGeneral(std::numeric_limits<long double>::quiet_NaN(), 8, '.'), "NAN");
    EXPECT_EQ(FormatLongForm(-infinity), "-INF");
}

struct LongFormCase {
    long double value;
    std::string expected;
};

void PrintTo(const LongFormCase& c, std::ostream* out)
{
    *out << '"' << c.expected << '"';
}

class LongFormTest : public ::testing::TestWithParam<LongFormCase> {};

TEST_P(LongFormTest, WritesTwentyThreeCharacters)
{
    const LongFormCase& c = GetParam();
    const std::string text = FormatLongForm(c.value);
    EXPECT_EQ(text, c.expected);
    // The 23 characters are a sign or blank, one digit, the point, 14 decimals, E, and a signed
    // four-digit exponent.
    EXPECT_EQ(text.size(), 23u);
}

// 9.9999999999999999 rounds up in the fourteenth decimal and carries into the exponent, giving
// 1.0…E+0001. Negative zero loses its sign, and exponents beyond the double range keep all four
// digits.
INSTANTIATE_TEST_SUITE_P(
    LayerDepths, LongFormTest,
    ::testing::Values(
        LongFormCase{10, " 1.00000000000000E+0001"},
        LongFormCase{0, " 0.00000000000000E+0000"},
        LongFormCase{-0.0L, " 0.00000000000000E+0000"},
        LongFormCase{-2.5L, "-2.50000000000000E+0000"},
        LongFormCase{0.001L, " 1.00000000000000E-0003"},
        LongFormCase{123.456789012345678L, " 1.23456789012346E+0002"},
        LongFormCase{9.9999999999999999L, " 1.00000000000000E+0001"},
        LongFormCase{1E4000L, " 1.00000000000000E+4000"},
        LongFormCase{-3E-4000L, "-3.00000000000000E-4000"}));

}  // namespace

// The plot form differs from FormatGeneral in its exponents, which always have at least two digits
// (E04, E-06, E123). 0.00005 and -0.000012345 stay plain while 0.000002 does not. 99999 at four
// digits rounds up to five digits and becomes 1E05.
TEST(GeneralFormatPlot, TickLabelsAndReadOuts)
{
    struct Case {
        long double value;
        int digits;
        char separator;
        const char* expected;
    };
    const Case cases[] = {
        {0.2L, 4, '.', "0.2"},
        {1500, 4, '.', "1500"},
        {0, 4, '.', "0"},
        {-12.5L, 4, ',', "-12,5"},
        {0.6000000000000001L, 4, '.', "0.6"},  // a tick value i times a step
        {9999, 4, '.', "9999"},
        {15000, 4, '.', "1.5E04"},
        {123456, 5, '.', "1.2346E05"},
        {0.0001L, 4, '.', "0.0001"},
        {0.00005L, 4, '.', "0.00005"},
        {-0.000012345L, 5, '.', "-0.000012345"},
        {0.000002L, 4, '.', "2E-06"},
        {2.5E-12L, 4, ',', "2,5E-12"},
        {1E123L, 4, '.', "1E123"},
        {99999, 4, '.', "1E05"},  // rounds up to five digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatGeneralPlot(c.value, c.digits, 2, c.separator), c.expected) << static_cast<double>(c.value);
}
