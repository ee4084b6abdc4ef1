/*
 * Formats long doubles by rounding them once through std::to_chars in scientific notation, then
 * laying out the digits and decimal exponent that RoundToDigits extracts. FormatGeneral chooses
 * fixed or scientific form from that exponent. FormatGeneralPlot defers to FormatGeneral wherever
 * the results agree; otherwise it extends fixed form one decade lower and pads the exponent.
 * FormatLongForm builds the fixed-width file form directly from the to_chars text. Values that are
 * not finite skip rounding.
 */
#include "general_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// A finite, non-zero value rounded to a number of significant digits: the digits without trailing
// zeros and the decimal exponent of the first one (value = 0.d1d2d3... * 10^(exponent + 1)).
struct RoundedDecimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The exponent after the "e" of a to_chars scientific text ("+dd" or "-dd"; from_chars takes no "+").
int ExponentAfter(std::string_view written, std::size_t exponentMark)
{
    const char* exponentText = written.data() + exponentMark + 1;
    if (*exponentText == '+')
        ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, written.data() + written.size(), exponent);
    return exponent;
}

RoundedDecimal RoundToDigits(long double value, int significantDigits)
{
    // Sign, one digit, point, the other digits, "e", sign and up to 4 exponent digits.
    std::string text(static_cast<std::size_t>(significantDigits) + 10, '\0');
    const auto converted = std::to_chars(text.data(), text.data() + text.size(), value,
                                         std::chars_format::scientific, significantDigits - 1);
    const std::string_view written(text.data(), static_cast<std::size_t>(converted.ptr - text.data()));

    RoundedDecimal rounded;
    std::size_t position = 0;
    if (written[position] == '-') {
        rounded.negative = true;
        ++position;
    }
    // Between here and the 'e' the text holds only digits and one '.'.
    const std::size_t exponentMark = written.find('e', position);
    for (; position < exponentMark; ++position) {
        if (written[position] != '.')
            rounded.digits.push_back(written[position]);
    }
    // Trailing zeros are dropped, but at least one digit stays. For example, 1.2000000e+03 at 8
    // digits gives digits "12" and exponent 3.
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0')
        rounded.digits.pop_back();
    rounded.exponent = ExponentAfter(written, exponentMark);
    return rounded;
}

std::string NotFinite(long double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatGeneral(long double value, int significantDigits, char decimalSeparator)
{
    if (!std::isfinite(value))
        return NotFinite(value);
    if (value == 0)
        return "0";

    const RoundedDecimal rounded = RoundToDigits(value, significantDigits);
    const std::string& digits = rounded.digits;
    const int exponent = rounded.exponent;
    std::string text = rounded.negative ? "-" : "";

    // Fixed form covers exponents -4 to significantDigits - 1. For example, 0.00012 has exponent
    // -4 and stays fixed, while 0.000012 has exponent -5 and goes scientific.
    if (exponent >= -4 && exponent < significantDigits) {
        if (exponent < 0) {
            text += '0';
            text += decimalSeparator;
            // Zeros between the separator and the first digit: exponent -3 needs two of them, as
            // in 0.00123.
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            // Digits "12" with exponent 3 give 1200, while digits "12345" with exponent 1 give
            // 12.345.
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text.append(digits, 0, integerDigits);
                text += decimalSeparator;
                text.append(digits, integerDigits);
            }
        }
        return text;
    }

    text += digits[0];
    if (digits.size() > 1) {
        text += decimalSeparator;
        text.append(digits, 1);
    }
    text += 'E';
    // to_string writes a '-' only for a negative exponent and no leading zeros.
    text += std::to_string(exponent);
    return text;
}

std::string FormatLongForm(long double value)
{
    if (!std::isfinite(value))
        return NotFinite(value);

    // "d.dddddddddddddde+dd" for the magnitude; the sign is written separately so that -0 gets
    // the blank of a value >= 0.
    char buffer[32];
    const auto converted = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, 14);
    const std::string_view written(buffer, static_cast<std::size_t>(converted.ptr - buffer));
    const std::size_t exponentMark = written.find('e');
    const int exponent = ExponentAfter(written, exponentMark);

    // The blank is written for any value not below zero, including both zeros.
    std::string text(1, value < 0 ? '-' : ' ');
    text.append(written.substr(0, exponentMark));
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    // Pads the exponent to four digits, so an exponent of 1 becomes 0001.
    text.append(4 - exponentDigits.size(), '0');
    text += exponentDigits;
    return text;
}

std::string FormatGeneralPlot(long double value, int significantDigits, int exponentDigits, char decimalSeparator)
{
    if (!std::isfinite(value) || value == 0)
        return FormatGeneral(value, significantDigits, decimalSeparator);
    const RoundedDecimal rounded = RoundToDigits(value, significantDigits);
    const int exponent = rounded.exponent;
    if (exponent >= -4 && exponent < significantDigits)
        return FormatGeneral(value, significantDigits, decimalSeparator);

    std::string text = rounded.negative ? "-" : "";
    // The one extra fixed decade: digits "5" at exponent -5 give 0.00005.
    if (exponent == -5) {
        text += '0';
        text += decimalSeparator;
        text += "0000";
        text += rounded.digits;
        return text;
    }
    text += rounded.digits[0];
    if (rounded.digits.size() > 1) {
        text += decimalSeparator;
        text.append(rounded.digits, 1);
    }
    text += 'E';
    if (exponent < 0)
        text += '-';
    const std::string exponentText = std::to_string(std::abs(exponent));
    // For example, with exponentDigits 2, an exponent of 7 becomes "07".
    if (static_cast<int>(exponentText.size()) < exponentDigits)
        text.append(static_cast<std::size_t>(exponentDigits) - exponentText.size(), '0');
    text += exponentText;
    return text;
}
