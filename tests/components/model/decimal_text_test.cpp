#include "decimal_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct DecimalCase {
    std::string text;
    char separator;
    std::optional<long double> expected;
};

void PrintTo(const DecimalCase& c, std::ostream* out)
{
    *out << '"' << c.text << "\" with " << c.separator;
}

class ParseDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimalTest, ReadsTheWholeText)
{
    const DecimalCase& c = GetParam();
    EXPECT_EQ(ParseDecimal(c.text, c.separator), c.expected) << '"' << c.text << '"';
}

constexpr long double Infinity = std::numeric_limits<long double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseDecimalTest,
    ::testing::Values(
        DecimalCase{"1.5", '.', 1.5L},
        DecimalCase{"-1.5", '.', -1.5L},
        DecimalCase{"+2", '.', 2.0L},
        DecimalCase{".5", '.', 0.5L},
        DecimalCase{"5.", '.', 5.0L},
        DecimalCase{"0.1", '.', 0.1L},
        DecimalCase{"1e3", '.', 1000.0L},
        DecimalCase{"1E-3", '.', 0.001L},
        DecimalCase{"2.5e+2", '.', 250.0L},
        DecimalCase{"123456789012345678901234567890", '.', 123456789012345678901234567890.0L},
        DecimalCase{"1,5", ',', 1.5L},
        DecimalCase{"-0,25e1", ',', -2.5L},
        DecimalCase{"0e99999999999999999999", '.', 0.0L},
        // Beyond the range: infinite above, zero below.
        DecimalCase{"1e5000", '.', Infinity},
        DecimalCase{"-1e5000", '.', -Infinity},
        DecimalCase{"0.01e4935", '.', Infinity},
        DecimalCase{"1e99999999999999999999", '.', Infinity},
        DecimalCase{"1e-5000", '.', 0.0L},
        DecimalCase{"1000e-5000", '.', 0.0L}));

INSTANTIATE_TEST_SUITE_P(
    NotNumbers, ParseDecimalTest,
    ::testing::Values(
        DecimalCase{"", '.', std::nullopt},
        DecimalCase{".", '.', std::nullopt},
        DecimalCase{"-", '.', std::nullopt},
        DecimalCase{"e5", '.', std::nullopt},
        DecimalCase{"1e", '.', std::nullopt},
        DecimalCase{"1e+", '.', std::nullopt},
        DecimalCase{"1,5", '.', std::nullopt},
        DecimalCase{"1.5", ',', std::nullopt},
        DecimalCase{"1 000", '.', std::nullopt},
        DecimalCase{" 1", '.', std::nullopt},
        DecimalCase{"1 ", '.', std::nullopt},
        DecimalCase{"--1", '.', std::nullopt},
        DecimalCase{"1.2.3", '.', std::nullopt},
        DecimalCase{"inf", '.', std::nullopt},
        DecimalCase{"nan", '.', std::nullopt},
        DecimalCase{"0x10", '.', std::nullopt},
        DecimalCase{"1d3", '.', std::nullopt}));

}  // namespace
