#include "line_format.h"

#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

std::string rightAligned(const std::string& value, int width)
{
    if (width <= 0)
        return {};
    if (static_cast<int>(value.size()) > width)
        return std::string(width, '*');
    return std::string(width - value.size(), ' ') + value;
}

// Drops the optional zero before the decimal point when that is what makes the value fit.
std::string fitLeadingZero(std::string value, int width)
{
    if (static_cast<int>(value.size()) <= width)
        return value;
    const auto zero = value.find("0.");
    if (zero == 0 || (zero == 1 && value[0] == '-'))
        value.erase(zero, 1);
    return value;
}

std::string overflow(int width) { return std::string(width > 0 ? width : 0, '*'); }

bool isNegativeZeroText(const std::string& text)
{
    if (text.empty() || text[0] != '-')
        return false;
    return text.find_first_not_of("-0.") == std::string::npos;
}

// Mantissa digits and decimal exponent of |value| rounded to the given number of significant
// digits: value = 0.d1d2...dn * 10^exponent. Zero gives all zeros and exponent 0.
void decompose(float value, int digits, std::string& mantissa, int& exponent)
{
    if (value == 0.0f) {
        mantissa.assign(digits, '0');
        exponent = 0;
        return;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, std::fabs(static_cast<double>(value)));
    const std::string text = buffer;
    const auto e = text.find('e');
    mantissa.clear();
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            mantissa += text[i];
    exponent = std::atoi(text.c_str() + e + 1) + 1;
}

std::string exponentText(int exponent)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return buffer;
}

}  // namespace

std::string formatInteger(long long value, int width) { return rightAligned(std::to_string(value), width); }

std::string formatFixed(float value, int width, int decimals)
{
    if (!std::isfinite(value))
        return overflow(width);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    std::string text = buffer;
    if (isNegativeZeroText(text))
        text.erase(0, 1);
    return rightAligned(fitLeadingZero(text, width), width);
}

std::string formatExponent(float value, int width, int decimals)
{
    if (!std::isfinite(value) || decimals < 1)
        return overflow(width);
    std::string mantissa;
    int exponent = 0;
    decompose(value, decimals, mantissa, exponent);
    const std::string sign = value < 0.0f ? "-" : "";
    return rightAligned(fitLeadingZero(sign + "0." + mantissa + exponentText(exponent), width), width);
}

std::string formatScientific(float value, int width, int decimals)
{
    if (!std::isfinite(value))
        return overflow(width);
    std::string mantissa;
    int exponent = 0;
    decompose(value, decimals + 1, mantissa, exponent);
    const std::string sign = value < 0.0f ? "-" : "";
    const int shown = value == 0.0f ? 0 : exponent - 1;
    std::string text = sign + mantissa.substr(0, 1) + "." + mantissa.substr(1) + exponentText(shown);
    return rightAligned(text, width);
}

Line& Line::blanks(int count)
{
    if (count > 0)
        text_.append(count, ' ');
    return *this;
}

Line& Line::kept(std::string_view text)
{
    text_.append(text);
    keptLength_ = text_.size();
    return *this;
}

Line& Line::text(std::string_view text) { return kept(text); }

Line& Line::paddedText(std::string_view text, int width)
{
    std::string field(text.substr(0, width > 0 ? width : 0));
    field.resize(width > 0 ? width : 0, ' ');
    return kept(field);
}

Line& Line::integer(long long value, int width) { return kept(formatInteger(value, width)); }

Line& Line::fixed(float value, int width, int decimals) { return kept(formatFixed(value, width, decimals)); }

Line& Line::exponent(float value, int width, int decimals) { return kept(formatExponent(value, width, decimals)); }

Line& Line::scientific(float value, int width, int decimals)
{
    return kept(formatScientific(value, width, decimals));
}

std::string Line::str() const { return text_.substr(0, keptLength_); }

void writeLine(std::FILE* file, const Line& line)
{
    const std::string text = line.str();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputs("\r\n", file);
}

void writeEmptyLines(std::FILE* file, int count)
{
    for (int i = 0; i < count; ++i)
        std::fputs("\r\n", file);
}

}  // namespace engine
