/*
 * Tests the checked arithmetic: the values CheckedPower gives and the fault text it raises,
 * CheckedRemainder's truncating behaviour, the range-checked conversions to 32- and 64-bit
 * integers, and how CheckedResult maps non-finite values to faults. Faults are EMathError
 * exceptions whose what() is compared with the shared text constants, so a changed message breaks
 * these tests.
 */
#include "checked_math.h"
#include "math_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct PowerCase {
    long double base;
    long double exponent;
    long double expected;
};

void PrintTo(const PowerCase& c, std::ostream* out)
{
    *out << static_cast<double>(c.base) << " ^ " << static_cast<double>(c.exponent);
}

class PowerTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerTest, GivesTheValue)
{
    const PowerCase& c = GetParam();
    EXPECT_EQ(CheckedPower(c.base, c.exponent), c.expected);
}

// 0 ^ 0 is 1, and 0 to any positive power, fractional too, is 0. A negative base follows the
// parity of a whole exponent even at the 32-bit limits, so -1 ^ 2147483647 is -1 and -1 ^
// -2147483648 is 1.
INSTANTIATE_TEST_SUITE_P(
    Powers, PowerTest,
    ::testing::Values(
        PowerCase{2, 10, 1024},
        PowerCase{-2, 3, -8},
        PowerCase{-2, -2, 0.25L},
        PowerCase{2, -1, 0.5L},
        PowerCase{0, 0, 1},
        PowerCase{5, 0, 1},
        PowerCase{0, 3, 0},
        PowerCase{0, 0.5L, 0},
        PowerCase{4, 0.5L, 2},
        PowerCase{1, 1E30L, 1},
        PowerCase{-1, 2147483647, -1},
        PowerCase{-1, -2147483648.0L, 1},
        // Below the range the power underflows to zero instead of failing.
        PowerCase{10, -5000, 0},
        PowerCase{2, -2147483648.0L, 0},
        PowerCase{0.5L, 1E10L, 0},
        PowerCase{0.5L, 2147483647, 0}));

struct FaultCase {
    long double base;
    long double exponent;
    std::string text;
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << static_cast<double>(c.base) << " ^ " << static_cast<double>(c.exponent);
}

class PowerFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PowerFaultTest, RaisesTheFault)
{
    const FaultCase& c = GetParam();
    // If CheckedPower returns, FAIL marks the case. An exception of another type is not caught
    // here and fails the test by itself.
    try {
        CheckedPower(c.base, c.exponent);
        FAIL() << c.base << " ^ " << c.exponent << " gave a value";
    } catch (const EMathError& error) {
        EXPECT_EQ(error.what(), c.text);
    }
}

// Zero to a negative power is a division by zero even when the exponent is fractional. A negative
// base is refused with a fractional exponent, and also at -1 ^ 1E10, an exponent past the 32-bit
// range, while -1 ^ 2147483647 gives a value.
INSTANTIATE_TEST_SUITE_P(
    Faults, PowerFaultTest,
    ::testing::Values(
        FaultCase{0, -1, DivisionByZeroText},
        FaultCase{0, -0.5L, DivisionByZeroText},
        FaultCase{10, 5000, OverflowText},
        FaultCase{10, 2147483647, OverflowText},
        FaultCase{2, 2147483648.0L, OverflowText},
        FaultCase{10, 1E4000L, OverflowText},
        FaultCase{1E-3000L, -2, OverflowText},
        FaultCase{-8, 1.0L / 3, InvalidOperationText},
        FaultCase{-1, 1E10L, InvalidOperationText}));

TEST(CheckedPower, LargeIntegralExponentTakesFewProducts)
{
    // Near 1 the power neither overflows nor vanishes; the squaring keeps this instant.
    const long double value = CheckedPower(1.0000001L, 2147483647);
    // log(1.0000001 ^ 2147483647) = 2147483647 · log(1.0000001) ≈ 2147483647 · (1e-7 - 5e-15) =
    // 214.7483647 - 0.0000107.
    EXPECT_NEAR(static_cast<double>(std::log(value)), 214.7483647 - 0.0000107, 0.0001);
}

TEST(CheckedRemainder, TruncatesBothOperandsAndKeepsTheDividendsSign)
{
    // Both operands are truncated toward zero first, so 7.9 % 2.9 is 7 % 2 = 1. The sign follows
    // the dividend: -7 % 3 is -1 and 7 % -3 is 1. The smallest 64-bit value modulo -1 gives 0
    // rather than failing.
    EXPECT_EQ(CheckedRemainder(10, 3), 1);
    EXPECT_EQ(CheckedRemainder(-7, 3), -1);
    EXPECT_EQ(CheckedRemainder(7, -3), 1);
    EXPECT_EQ(CheckedRemainder(7.9L, 2.9L), 1);
    EXPECT_EQ(CheckedRemainder(-9223372036854775808.0L, -1), 0);
}

TEST(CheckedRemainder, RefusesAZeroDivisorAndValuesBeyond64Bits)
{
    // 0.5 truncates to a divisor of zero; 2^63 and -(2^63 + 1) lie outside the signed 64-bit
    // range.
    EXPECT_THROW(CheckedRemainder(5, 0.5L), EMathError);
    EXPECT_THROW(CheckedRemainder(9223372036854775808.0L, 3), EMathError);
    EXPECT_THROW(CheckedRemainder(3, -9223372036854775809.0L), EMathError);
}

TEST(IntegerConversion, ChecksTheRangeFirst)
{
    // Both 32-bit limits convert exactly and one past either limit throws. TruncToInt64 drops the
    // fraction toward zero, so -2.75 gives -2.
    EXPECT_EQ(IntegralToInt32(2147483647), 2147483647);
    EXPECT_EQ(IntegralToInt32(-2147483648.0L), std::numeric_limits<std::int32_t>::min());
    EXPECT_THROW(IntegralToInt32(2147483648.0L), EMathError);
    EXPECT_THROW(IntegralToInt32(-2147483649.0L), EMathError);
    EXPECT_EQ(IntegralToInt64(-9223372036854775808.0L), std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(IntegralToInt64(9223372036854775808.0L), EMathError);
    EXPECT_EQ(TruncToInt64(-2.75L), -2);
}

TEST(CheckedResult, NamesTheFaultOfAValueThatIsNotFinite)
{
    EXPECT_EQ(CheckedResult(1.5L), 1.5L);
    try {
        CheckedResult(std::numeric_limits<long double>::infinity());
        FAIL();
    } catch (const EMathError& error) {
        EXPECT_STREQ(error.what(), OverflowText);
    }
    try {
        CheckedResult(std::numeric_limits<long double>::quiet_NaN());
        FAIL();
    } catch (const EMathError& error) {
        EXPECT_STREQ(error.what(), InvalidOperationText);
    }
}

}  // namespace
