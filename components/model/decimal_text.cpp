#include "decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "library_real.h"

namespace {

using library_real::DigitValue;
using library_real::ExactPowerLimit;
using library_real::ExactPowersOfTen;
using library_real::RoundsToNearestAtFullPrecision;

// Nineteen digits stay below 2^64.
constexpr int MantissaDigitLimit = 19;

// A number of the grammar taken apart: its value is +-mantissa * 10^exponent. When the digits
// are more than the mantissa holds, it holds the leading ones (with the exponent counting the
// integer digits left out) and `mantissaHeld` is false. `length` is the number of characters the
// number takes.
struct DecimalParts {
    bool negative = false;
    bool mantissaHeld = true;
    std::uint64_t mantissa = 0;
    long long exponent = 0;
    std::size_t length = 0;
};

bool IsDigit(char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

// Reads the number at the front of the text as far as the grammar goes, in one pass; nothing
// when what it read is no number (no digit, or an exponent mark without digits).
std::optional<DecimalParts> SplitLeadingDecimal(std::string_view text, char decimalSeparator)
{
    DecimalParts parts;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* position = begin;
    if (position != end && (*position == '+' || *position == '-'))
        parts.negative = *position++ == '-';

    // Significant digits go into the mantissa while it holds them; leading zeros are none.
    int significantDigits = 0;
    const char* const integerDigits = position;
    while (position != end && *position == '0')
        ++position;
    for (; position != end && IsDigit(*position); ++position) {
        if (significantDigits == MantissaDigitLimit) {
            parts.mantissaHeld = false;
            ++parts.exponent;
            continue;
        }
        parts.mantissa = parts.mantissa * 10 + static_cast<std::uint64_t>(*position - '0');
        ++significantDigits;
    }
    bool anyDigit = position != integerDigits;
    if (position != end && *position == decimalSeparator) {
        const char* const fractionDigits = ++position;
        if (significantDigits == 0)
            for (; position != end && *position == '0'; ++position)
                --parts.exponent;
        for (; position != end && IsDigit(*position); ++position) {
            if (significantDigits == MantissaDigitLimit) {
                parts.mantissaHeld = false;
                continue;
            }
            parts.mantissa = parts.mantissa * 10 + static_cast<std::uint64_t>(*position - '0');
            ++significantDigits;
            --parts.exponent;
        }
        anyDigit = anyDigit || position != fractionDigits;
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
    parts.length = static_cast<std::size_t>(position - begin);
    return parts;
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

// The value of a number of the grammar from its parts, the text being its characters.
long double ValueOfParts(const DecimalParts& parts, std::string_view text, char decimalSeparator)
{
    if (QuickConversionHolds(parts))
        return QuickValue(parts);
    return ConvertByLibrary(text.substr(0, parts.length), decimalSeparator, parts);
}

// How far the characters that a number of the grammar may hold reach from the front of a text
// that ends with a NUL character.
std::size_t NumberCharactersLength(const char* text, char decimalSeparator)
{
    std::size_t length = 0;
    for (char c = text[0]; IsDigit(c) || c == '+' || c == '-' || c == 'e' || c == 'E' || (c == decimalSeparator && c != '\0');
         c = text[++length]) {
    }
    return length;
}

// Any number of the grammar at the front of a text that ends with a NUL character.
const char* ParseCarefully(const char* text, char decimalSeparator, long double& value)
{
    const std::string_view number(text, NumberCharactersLength(text, decimalSeparator));
    const std::optional<DecimalParts> parts = SplitLeadingDecimal(number, decimalSeparator);
    if (!parts)
        return nullptr;
    value = ValueOfParts(*parts, number, decimalSeparator);
    return text + parts->length;
}

// Reads as SplitLeadingDecimal does, with the NUL at the end of the text standing in for a test
// of its length and the values kept in registers: a number of at most 19 significant digits with
// an exponent below 10000, as every file of the program holds them, converted quickly. Any other
// is read carefully. Kept apart from the short path of the library's form, which so needs few
// registers saved.
[[gnu::noinline]] const char* ParseAnyLeadingDecimal(const char* text, char decimalSeparator, long double& value)
{
    const char* position = text;
    const bool negative = *position == '-';
    if (negative || *position == '+')
        ++position;
    const char* const integerDigits = position;
    while (*position == '0')
        ++position;
    const char* const significant = position;
    std::uint64_t mantissa = 0;
    unsigned digit;
    for (; (digit = DigitValue(*position)) < 10; ++position)
        mantissa = mantissa * 10 + digit;
    std::ptrdiff_t digits = position - significant;
    bool anyDigit = position != integerDigits;
    long long exponent = 0;
    if (*position == decimalSeparator && decimalSeparator != '\0') {
        const char* const fractionDigits = ++position;
        // Zeros that lead the fraction of a number without integer digits only move the point.
        if (digits == 0)
            while (*position == '0')
                ++position;
        const char* const fractionSignificant = position;
        for (; (digit = DigitValue(*position)) < 10; ++position)
            mantissa = mantissa * 10 + digit;
        digits += position - fractionSignificant;
        exponent = fractionDigits - position;
        anyDigit = anyDigit || position != fractionDigits;
    }
    if (!anyDigit)
        return nullptr;
    if (digits > MantissaDigitLimit)
        return ParseCarefully(text, decimalSeparator, value);
    if (*position == 'e' || *position == 'E') {
        ++position;
        const bool negativeExponent = *position == '-';
        if (negativeExponent || *position == '+')
            ++position;
        if ((digit = DigitValue(*position)) >= 10)
            return nullptr;
        long long written = digit;
        for (++position; (digit = DigitValue(*position)) < 10; ++position) {
            if (written >= 1000)
                return ParseCarefully(text, decimalSeparator, value);
            written = written * 10 + digit;
        }
        exponent += negativeExponent ? -written : written;
    }
    if (exponent < -ExactPowerLimit || exponent > ExactPowerLimit || !RoundsToNearestAtFullPrecision())
        return ParseCarefully(text, decimalSeparator, value);
    const auto held = static_cast<long double>(mantissa);
    const long double magnitude = exponent >= 0 ? held * ExactPowersOfTen[static_cast<std::size_t>(exponent)]
                                                : held / ExactPowersOfTen[static_cast<std::size_t>(-exponent)];
    value = negative ? -magnitude : magnitude;
    return position;
}

}  // namespace

// First the form the computation library writes every real in, then any other, such as one with a
// longer exponent.
const char* ParseLeadingDecimal(const char* text, char decimalSeparator, long double& value)
{
    long double libraryValue;
    if (const char* const end = ParseLibraryReal(text, decimalSeparator, libraryValue); end && DigitValue(*end) >= 10) {
        value = libraryValue;
        return end;
    }
    return ParseAnyLeadingDecimal(text, decimalSeparator, value);
}

std::optional<long double> ParseDecimal(std::string_view text, char decimalSeparator)
{
    const std::optional<DecimalParts> parts = SplitLeadingDecimal(text, decimalSeparator);
    if (!parts || parts->length != text.size())
        return std::nullopt;
    return ValueOfParts(*parts, text, decimalSeparator);
}
