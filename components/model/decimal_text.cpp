#include "decimal_text.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Appends the run of digits that starts at `position` and moves past it; gives the run's length.
std::size_t TakeDigits(std::string_view text, std::size_t& position, std::string& normalized)
{
    const std::size_t start = position;
    while (position < text.size() && IsDigit(text[position]))
        normalized.push_back(text[position++]);
    return position - start;
}

// The decimal exponent of the first non-zero digit of a mantissa written as integer digits and
// fraction digits, or nothing when all digits are zero.
std::optional<long long> LeadingExponent(std::string_view integerDigits, std::string_view fractionDigits)
{
    const std::size_t integerLead = integerDigits.find_first_not_of('0');
    if (integerLead != std::string_view::npos)
        return static_cast<long long>(integerDigits.size() - integerLead) - 1;
    const std::size_t fractionLead = fractionDigits.find_first_not_of('0');
    if (fractionLead != std::string_view::npos)
        return -static_cast<long long>(fractionLead) - 1;
    return std::nullopt;
}

// The exponent digits as a number, saturated far beyond any exponent long double can reach.
long long SaturatedExponent(std::string_view digits, bool negative)
{
    constexpr long long limit = 1'000'000'000;
    long long exponent = 0;
    for (char digit : digits) {
        exponent = exponent * 10 + (digit - '0');
        if (exponent > limit) {
            exponent = limit;
            break;
        }
    }
    return negative ? -exponent : exponent;
}

}  // namespace

std::optional<long double> ParseDecimal(std::string_view text, char decimalSeparator)
{
    // The text is checked and copied in the syntax from_chars reads: "." as separator, no "+".
    std::string normalized;
    normalized.reserve(text.size());
    std::size_t position = 0;
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        if (negative)
            normalized.push_back('-');
        ++position;
    }

    const std::size_t integerStart = normalized.size();
    const std::size_t integerCount = TakeDigits(text, position, normalized);
    std::size_t fractionStart = normalized.size();
    std::size_t fractionCount = 0;
    if (position < text.size() && text[position] == decimalSeparator) {
        ++position;
        normalized.push_back('.');
        fractionStart = normalized.size();
        fractionCount = TakeDigits(text, position, normalized);
    }
    if (integerCount + fractionCount == 0)
        return std::nullopt;

    std::size_t exponentStart = normalized.size();
    std::size_t exponentCount = 0;
    bool negativeExponent = false;
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        ++position;
        normalized.push_back('e');
        if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
            negativeExponent = text[position] == '-';
            normalized.push_back(text[position++]);
        }
        exponentStart = normalized.size();
        exponentCount = TakeDigits(text, position, normalized);
        if (exponentCount == 0)
            return std::nullopt;
    }
    if (position != text.size())
        return std::nullopt;

    long double value = 0;
    const auto converted = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    if (converted.ec == std::errc())
        return value;

    // Out of range: beyond the largest value, or below the normal range.
    const std::string_view all(normalized);
    const auto leading = LeadingExponent(all.substr(integerStart, integerCount),
                                         all.substr(fractionStart, fractionCount));
    const long long exponent = SaturatedExponent(all.substr(exponentStart, exponentCount), negativeExponent);
    const bool tooLarge = leading && *leading + exponent >= 0;
    const long double magnitude = tooLarge ? std::numeric_limits<long double>::infinity() : 0.0L;
    return negative ? -magnitude : magnitude;
}
