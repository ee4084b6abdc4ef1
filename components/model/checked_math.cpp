#include "checked_math.h"

#include "math_error.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// 2^63 and 2^31 are exact in long double; the integer ranges are [-2^63, 2^63) and [-2^31, 2^31).
constexpr long double TwoTo63 = 9223372036854775808.0L;
constexpr long double TwoTo31 = 2147483648.0L;

[[noreturn]] void Raise(const char* text)
{
    throw EMathError(text);
}

// |base|^count, or nothing when it exceeds the range of long double. Each squaring only forms a
// power that does not exceed the wanted one, so an overflow on the way is an overflow of the result.
std::optional<long double> PowerMagnitude(long double base, std::uint64_t count)
{
    long double result = 1;
    long double factor = base;
    while (count != 0) {
        if (count & 1) {
            result *= factor;
            if (std::isinf(result))
                return std::nullopt;
        }
        count >>= 1;
        if (count != 0) {
            factor *= factor;
            if (std::isinf(factor))
                return std::nullopt;
        }
    }
    return result;
}

void CheckLogarithmArgument(long double value)
{
    if (value == 0)
        Raise(DivisionByZeroText);
    if (value < 0)
        Raise(InvalidOperationText);
}

long double IntegerPower(long double base, std::int64_t exponent)
{
    const auto count = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
    const std::optional<long double> power = PowerMagnitude(base, count);
    if (exponent >= 0) {
        if (!power)
            Raise(OverflowText);
        return *power;
    }
    // A power too large for the range has a reciprocal below it: the result underflows to 0.
    if (!power)
        return 0;
    if (*power == 0) {
        if (base == 0)
            Raise(DivisionByZeroText);
        Raise(OverflowText);
    }
    return CheckedDivide(1, *power);
}

}  // namespace

long double CheckedResult(long double value)
{
    if (std::isnan(value))
        Raise(InvalidOperationText);
    if (std::isinf(value))
        Raise(OverflowText);
    return value;
}

long double CheckedDivide(long double dividend, long double divisor)
{
    if (divisor == 0)
        Raise(DivisionByZeroText);
    return CheckedResult(dividend / divisor);
}

long double CheckedLn(long double value)
{
    CheckLogarithmArgument(value);
    return std::log(value);
}

long double CheckedLog10(long double value)
{
    CheckLogarithmArgument(value);
    return std::log10(value);
}

long double CheckedPower(long double base, long double exponent)
{
    if (exponent == std::trunc(exponent) && exponent >= -TwoTo31 && exponent < TwoTo31)
        return IntegerPower(base, static_cast<std::int64_t>(exponent));
    if (base == 0) {
        if (exponent < 0)
            Raise(DivisionByZeroText);
        return 0;
    }
    const long double logarithm = exponent * CheckedLn(base);
    // A logarithm beyond the range means a power far below it, which underflows to 0.
    if (logarithm == -std::numeric_limits<long double>::infinity())
        return 0;
    return CheckedResult(std::exp(CheckedResult(logarithm)));
}

std::int64_t TruncToInt64(long double value)
{
    return IntegralToInt64(std::trunc(CheckedResult(value)));
}

std::int64_t CheckedRemainder(long double dividend, long double divisor)
{
    const std::int64_t left = TruncToInt64(dividend);
    const std::int64_t right = TruncToInt64(divisor);
    if (right == 0)
        Raise(DivisionByZeroText);
    // The smallest integer divided by -1 does not fit; its remainder is 0 like every other's.
    if (right == -1)
        return 0;
    return left % right;
}

std::int32_t IntegralToInt32(long double value)
{
    if (!(value >= -TwoTo31 && value < TwoTo31))
        Raise(InvalidOperationText);
    return static_cast<std::int32_t>(value);
}

std::int64_t IntegralToInt64(long double value)
{
    if (!(value >= -TwoTo63 && value < TwoTo63))
        Raise(InvalidOperationText);
    return static_cast<std::int64_t>(value);
}
