/*
 * Formats chart axis labels and picks their values. FormatAxisLabel prints a value with
 * std::to_chars, which always writes '.', then rebuilds the text with the given separators,
 * grouping and exponent style. ChooseAxisLabelFormat picks that style from the range.
 * AutomaticRange and ConstantDataRange give a non-empty range, and AxisLabelValues lays labels on
 * it at a RoundStep multiple.
 */
#include "chart_axis_labels.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The value written with "." in fixed or scientific form; the text is locale-free.
std::string Written(long double value, std::chars_format form, int precision)
{
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, form, precision);
    return std::string(buffer, result.ptr);
}

void DropTrailingZeros(std::string& fraction, std::size_t keep)
{
    while (fraction.size() > keep && fraction.back() == '0')
        fraction.pop_back();
}

// Inserts the separator before each digit that has a multiple of three digits after it, so
// "1234567" with a comma becomes "1,234,567".
std::string Grouped(std::string_view digits, std::string_view thousandsSeparator)
{
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 * thousandsSeparator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += thousandsSeparator;
        grouped += digits[i];
    }
    return grouped;
}

// Splits the printed value into sign, integer and fraction, drops the fraction's trailing zeros
// and regroups the integer. With 3 decimals, 1234.5 prints as "1234.500" and becomes "1,234.5",
// and -0.0004 prints as "-0.000" and becomes "0".
std::string FormatFixed(long double value, int decimals, char decimalSeparator, std::string_view thousandsSeparator)
{
    std::string written = Written(value, std::chars_format::fixed, decimals);
    const bool negative = written.front() == '-';
    if (negative)
        written.erase(0, 1);
    const std::size_t point = written.find('.');
    const std::string_view integer = std::string_view(written).substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : written.substr(point + 1);
    DropTrailingZeros(fraction, 0);
    std::string label;
    // A value that rounds to zero is shown without sign.
    if (negative && (integer.find_first_not_of('0') != std::string_view::npos || !fraction.empty()))
        label.push_back('-');
    label += Grouped(integer, thousandsSeparator);
    if (!fraction.empty()) {
        label += decimalSeparator;
        label += fraction;
    }
    return label;
}

// Rewrites the to_chars form, keeping at least one decimal and dropping the exponent's "+" and
// leading zeros. 150000 prints as "1.500e+05" and becomes "1.5E5", and 0.0005 becomes "5.0E-4".
std::string FormatScientific(long double value, char decimalSeparator)
{
    const std::string written = Written(value, std::chars_format::scientific, 3);
    const std::size_t exponentMark = written.find('e');
    std::string mantissa = written.substr(0, exponentMark);
    const std::size_t point = mantissa.find('.');
    std::string fraction = mantissa.substr(point + 1);
    DropTrailingZeros(fraction, 1);
    std::string label = mantissa.substr(0, point) + decimalSeparator + fraction + "E";
    std::string_view exponent = std::string_view(written).substr(exponentMark + 1);
    if (exponent.front() == '-')
        label += '-';
    exponent.remove_prefix(1);
    // The min keeps one digit when the exponent is all zeros, so 1 becomes "1.0E0".
    const std::size_t firstDigit = std::min(exponent.find_first_not_of('0'), exponent.size() - 1);
    label += exponent.substr(firstDigit);
    return label;
}

// 1, 2 or 5 times a power of ten, the smallest such at or above the value.
long double RoundStep(long double rough)
{
    // The power of ten is the largest at or below rough. For rough 0.3 it is 0.1, and since 0.1
    // and 0.2 fall short, 0.5 is chosen. rough must be positive and finite.
    const long double power = std::pow(10.0L, std::floor(std::log10(rough)));
    for (const long double factor : {1.0L, 2.0L, 5.0L})
        if (factor * power >= rough)
            return factor * power;
    return 10.0L * power;
}

}  // namespace

AxisLabelFormat ChooseAxisLabelFormat(const AxisRange& range)
{
    const long double high = std::fabs(range.maximum);
    const long double low = std::fabs(range.minimum);
    // Both-zero is tested first, because it would otherwise pass the tiny-value test and be
    // labelled in scientific form.
    if (range.maximum == 0 && range.minimum == 0)
        return AxisLabelFormat::Grouped;
    if (high > 100000 || low > 100000 || (high < 0.001L && low < 0.001L))
        return AxisLabelFormat::Scientific;
    return AxisLabelFormat::Grouped;
}

std::string FormatAxisLabel(long double value, AxisLabelFormat format, char decimalSeparator,
                            std::string_view thousandsSeparator)
{
    switch (format) {
    case AxisLabelFormat::Scientific:
        return FormatScientific(value, decimalSeparator);
    case AxisLabelFormat::Integer:
        return FormatFixed(value, 0, decimalSeparator, thousandsSeparator);
    case AxisLabelFormat::Grouped:
        break;
    }
    return FormatFixed(value, 3, decimalSeparator, thousandsSeparator);
}

AxisRange ConstantDataRange(long double value)
{
    if (value == 0)
        return {-1, 1};
    // For a negative value 0.9 times it is the upper end.
    return {std::min(0.9L * value, 1.1L * value), std::max(0.9L * value, 1.1L * value)};
}

AxisRange AutomaticRange(const std::vector<long double>& values)
{
    if (values.empty())
        return {0, 1};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    if (*low == *high)
        return ConstantDataRange(*low);
    return {*low, *high};
}

std::vector<long double> AxisLabelValues(const AxisRange& range, int maxLabels, bool integerOnly)
{
    std::vector<long double> values;
    const long double span = range.maximum - range.minimum;
    // The negated test also rejects a NaN span, so an empty, reversed or infinite range gives no
    // labels.
    if (!(span > 0) || !std::isfinite(span))
        return values;
    // For 0 to 7 with 5 labels, 7 / 5 = 1.4 rounds up to step 2, giving 0, 2, 4, 6.
    long double step = RoundStep(span / std::max(maxLabels, 1));
    if (integerOnly)
        step = std::max(step, 1.0L);
    // Labels that miss an end of the range only by rounding still belong to it.
    const long double tolerance = step * 1e-9L;
    for (long double index = std::ceil((range.minimum - tolerance) / step);; ++index) {
        const long double value = index * step;
        if (value > range.maximum + tolerance)
            break;
        // A negative zero from index times step is stored as plain zero.
        values.push_back(value == 0 ? 0 : value);
    }
    return values;
}
