#include "decimal_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include <fpu_control.h>

namespace {

// The quick conversion rests on long double's 64-bit significand (x87 extended precision): every
// integer below 2^64 and every power of ten up to 10^27 (= 2^27 * 5^27, 5^27 < 2^64) is held
// exactly.
static_assert(std::numeric_limits<long double>::digits == 64);
constexpr int ExactPowerLimit = 27;
// Nineteen digits stay below 2^64.
constexpr int MantissaDigitLimit = 19;

constexpr std::array<long double, ExactPowerLimit + 1> ExactPowersOfTen = [] {
    std::array<long double, ExactPowerLimit + 1> powers{};
    long double power = 1;
    for (long double& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// A number of the grammar taken apart: its value is +-mantissa * 10^exponent. When the digits
// are more than the mantissa holds, it holds the leading ones (with the exponent counting the
// integer digits left out) and `mantissaHeld` is false.
struct DecimalParts {
    bool negative = false;
    bool mantissaHeld = true;
    std::uint64_t mantissa = 0;
    long long exponent = 0;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the text against the grammar and takes it apart, in one pass.
std::optional<DecimalParts> SplitDecimal(std::string_view text, char decimalSeparator)
{
    DecimalParts parts;
    const char* position = text.data();
    const char* const end = position + text.size();
    if (position != end && (*position == '+' || *position == '-'))
        parts.negative = *position++ == '-';

    int significantDigits = 0;
    bool anyDigit = false;
    const auto takeDigits = [&](bool fraction) {
        for (; position != end && IsDigit(*position); ++position) {
            anyDigit = true;
            const auto digit = static_cast<std::uint64_t>(*position - '0');
            if (significantDigits == MantissaDigitLimit) {
                parts.mantissaHeld = false;
                if (!fraction)
                    ++parts.exponent;
                continue;
            }
            if (significantDigits > 0 || digit != 0) {
                parts.mantissa = parts.mantissa * 10 + digit;
                ++significantDigits;
            }
            if (fraction)
                --parts.exponent;
        }
    };
    takeDigits(false);
    if (position != end && *position == decimalSeparator) {
        ++position;
        takeDigits(true);
    }
    if (!anyDigit)
        return std::nullopt;

    if (position != end && (*position == 'e' || *position == 'E')) {
        ++position;
        bool negativeExponent = false;
        if (position != end && (*position == '+' || *position == '-'))
            negativeExponent = *position++ == '-';
        if (position == end || !IsDigit(*position))
            return std::nullopt;
        // Saturated far beyond any exponent long double reaches, and beyond any count of digits
        // a text can hold.
        constexpr long long saturation = 1'000'000'000'000'000;
        long long exponent = 0;
        for (; position != end && IsDigit(*position); ++position)
            exponent = std::min(exponent * 10 + (*position - '0'), saturation);
        parts.exponent += negativeExponent ? -exponent : exponent;
    }
    if (position != end)
        return std::nullopt;
    return parts;
}

// The x87 unit rounds each operation to nearest at its full 64-bit precision, as it does unless
// some library changed its control word. The library's conversion always rounds to nearest.
bool RoundsToNearestAtFullPrecision()
{
    constexpr fpu_control_t precisionAndRounding = 0xF00;
    fpu_control_t word;
    _FPU_GETCW(word);
    return (word & precisionAndRounding) == (_FPU_EXTENDED | _FPU_RC_NEAREST);
}

// One rounding of one exact operation gives the correctly rounded value of a mantissa of at
// most 19 digits times or divided by an exactly held power of ten (Clinger's fast path).
bool QuickConversionHolds(const DecimalParts& parts)
{
    return parts.mantissaHeld && parts.exponent >= -ExactPowerLimit && parts.exponent <= ExactPowerLimit
           && RoundsToNearestAtFullPrecision();
}

long double QuickValue(const DecimalParts& parts)
{
    const auto mantissa = static_cast<long double>(parts.mantissa);
    const long double magnitude = parts.exponent >= 0
                                      ? mantissa * ExactPowersOfTen[static_cast<std::size_t>(parts.exponent)]
                                      : mantissa / ExactPowersOfTen[static_cast<std::size_t>(-parts.exponent)];
    return parts.negative ? -magnitude : magnitude;
}

int DigitCount(std::uint64_t value)
{
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// Any number of the grammar, through the library's correctly rounded conversion.
long double ConvertByLibrary(std::string_view text, char decimalSeparator, const DecimalParts& parts)
{
    // The text in the syntax from_chars reads: "." as separator, no "+".
    if (text.front() == '+')
        text.remove_prefix(1);
    std::string normalized(text);
    const std::size_t separator = normalized.find_first_not_of("0123456789", parts.negative ? 1 : 0);
    if (separator != std::string::npos && normalized[separator] == decimalSeparator)
        normalized[separator] = '.';

    long double value = 0;
    const auto converted = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    if (converted.ec == std::errc())
        return value;

    // Out of range: beyond the largest value when the leading digit stands at 10^0 or above,
    // else below the normal range.
    const bool tooLarge = parts.mantissa != 0 && parts.exponent + DigitCount(parts.mantissa) - 1 >= 0;
    const long double magnitude = tooLarge ? std::numeric_limits<long double>::infinity() : 0.0L;
    return parts.negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<long double> ParseDecimal(std::string_view text, char decimalSeparator)
{
    const std::optional<DecimalParts> parts = SplitDecimal(text, decimalSeparator);
    if (!parts)
        return std::nullopt;
    if (QuickConversionHolds(*parts))
        return QuickValue(*parts);
    return ConvertByLibrary(text, decimalSeparator, *parts);
}
