#pragma once
// The short conversion of the form the computation library writes every real in: an optional
// minus, one digit, the point, up to 17 digits and a signed exponent of two digits
// ("-1.2340E+01"). Inline, so that a reader walking a file of such numbers converts each where it
// stands without a call.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include <fpu_control.h>

namespace library_real {

// The conversion rests on long double's 64-bit significand (x87 extended precision): every integer
// below 2^64 and every power of ten up to 10^27 (= 2^27 * 5^27, 5^27 < 2^64) is held exactly.
static_assert(std::numeric_limits<long double>::digits == 64);
inline constexpr int ExactPowerLimit = 27;

inline constexpr std::array<long double, ExactPowerLimit + 1> ExactPowersOfTen = [] {
    std::array<long double, ExactPowerLimit + 1> powers{};
    long double power = 1;
    for (long double& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

inline unsigned DigitValue(char c)
{
    return static_cast<unsigned char>(c) - unsigned{'0'};
}

// The x87 unit rounds each operation to nearest at its full 64-bit precision, as it does unless
// some library changed its control word. The library's conversion always rounds to nearest.
inline bool RoundsToNearestAtFullPrecision()
{
    constexpr fpu_control_t precisionAndRounding = 0xF00;
    fpu_control_t word;
    _FPU_GETCW(word);
    return (word & precisionAndRounding) == (_FPU_EXTENDED | _FPU_RC_NEAREST);
}

}  // namespace library_real

// Reads a real of the library's form at the front of a text that ends with a NUL character, when
// the x87 unit rounds to nearest at full precision and the value is a mantissa of at most 18
// digits times or divided by an exactly held power of ten: one rounding of one exact operation,
// the correctly rounded value (Clinger's fast path). Gives where the form ends, after the second
// digit of the exponent, with its value; nullptr for any other text, value then left as it was.
// A digit where the form ends makes a longer exponent, no number of this form: the caller, which
// looks at what follows anyway, refuses it. Each character is looked at only after the one before
// proved no NUL; a NUL for separator is refused, since it would take the end of the text for a
// point.
inline const char* ParseLibraryReal(const char* text, char decimalSeparator, long double& value)
{
    using library_real::DigitValue;
    const char* position = text;
    const bool negative = *position == '-';
    position += negative ? 1 : 0;
    unsigned digit = DigitValue(position[0]);
    if (digit >= 10 || position[1] != decimalSeparator || decimalSeparator == '\0')
        return nullptr;
    // Unsigned, so that the digits of a longer form, which is refused, wrap instead of overflowing.
    std::uint64_t mantissa = digit;
    const char* const fractionDigits = position += 2;
    for (; (digit = DigitValue(*position)) < 10; ++position)
        mantissa = mantissa * 10 + digit;
    const std::ptrdiff_t fraction = position - fractionDigits;
    // digit holds what the character that ended the digits gives DigitValue.
    if (fraction >= 18 || digit != DigitValue('E') || (position[1] != '+' && position[1] != '-'))
        return nullptr;
    const unsigned tens = DigitValue(position[2]);
    if (tens >= 10)
        return nullptr;
    const unsigned ones = DigitValue(position[3]);
    if (ones >= 10)
        return nullptr;
    const auto written = static_cast<std::ptrdiff_t>(tens * 10 + ones);
    const std::ptrdiff_t exponent = (position[1] == '-' ? -written : written) - fraction;
    if (exponent < -library_real::ExactPowerLimit || exponent > library_real::ExactPowerLimit
        || !library_real::RoundsToNearestAtFullPrecision())
        return nullptr;
    // Below 10^18, the mantissa converts as a signed integer.
    const auto held = static_cast<long double>(static_cast<std::int64_t>(mantissa));
    const long double magnitude = exponent >= 0 ? held * library_real::ExactPowersOfTen[static_cast<std::size_t>(exponent)]
                                                : held / library_real::ExactPowersOfTen[static_cast<std::size_t>(-exponent)];
    value = negative ? -magnitude : magnitude;
    return position + 4;
}
