#include "line_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// Every field is composed in a small buffer on the stack and then right-aligned into its line, so
// that writing a line allocates nothing beyond the line itself.
constexpr int FieldCapacity = 128;

struct Field {
    char text[FieldCapacity];
    int length = 0;

    // Callers bound the decimals, so a field never outgrows its capacity.
    void add(char c) { text[length++] = c; }
    void add(const char* first, const char* last)
    {
        std::memcpy(text + length, first, static_cast<std::size_t>(last - first));
        length += static_cast<int>(last - first);
    }
    // Drops the optional zero before the decimal point when that is what makes the field fit.
    void fitLeadingZero(int width)
    {
        if (length <= width)
            return;
        const int zero = text[0] == '-' ? 1 : 0;
        if (length > zero + 1 && text[zero] == '0' && text[zero + 1] == '.') {
            std::copy(text + zero + 1, text + length, text + zero);
            --length;
        }
    }
};

void appendRightAligned(LineBuffer& out, const Field& field, int width)
{
    if (width <= 0)
        return;
    char* at = out.extend(static_cast<std::size_t>(width));
    if (field.length > width) {
        std::memset(at, '*', static_cast<std::size_t>(width));
        return;
    }
    const int padding = width - field.length;
    std::memset(at, ' ', static_cast<std::size_t>(padding));
    std::memcpy(at + padding, field.text, static_cast<std::size_t>(field.length));
}

void appendOverflow(LineBuffer& out, int width)
{
    if (width > 0)
        out.append(static_cast<std::size_t>(width), '*');
}

// The digits of |value| rounded to the given number of significant digits and the decimal
// exponent that makes value = 0.d1d2...dn * 10^exponent, by the exact decimal expansion of the
// float (halves to even). Zero gives all zeros and exponent 0.
int decomposeExactly(double magnitude, int significant, char* digits)
{
    char buffer[FieldCapacity];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significant - 1);
    int count = 0;
    const char* at = buffer;
    for (; at != result.ptr && *at != 'e'; ++at)
        if (*at != '.')
            digits[count++] = *at;
    int exponent = 0;
    const char* exponentStart = at + 1;
    if (*exponentStart == '+')
        ++exponentStart;
    std::from_chars(exponentStart, result.ptr, exponent);
    return exponent + 1;
}

// Powers of ten as doubles, 10^-60 to 10^60, each correctly rounded; built once when the library
// is loaded.
struct PowersOfTen {
    double value[121];

    PowersOfTen()
    {
        for (int k = -60; k <= 60; ++k) {
            char text[16] = {'1', 'e'};
            const char* end = std::to_chars(text + 2, text + sizeof text, k).ptr;
            std::from_chars(text, end, value[k + 60]);
        }
    }
    double operator[](int k) const { return value[k + 60]; }
};

const PowersOfTen powerOfTen;

// The exponent of a normal float read off its bits; the rare subnormal goes through the library.
int binaryExponentOf(float value)
{
    const int biased = static_cast<int>((std::bit_cast<std::uint32_t>(value) >> 23) & 0xFF);
    return biased != 0 ? biased - 127 : std::ilogb(value);
}

// Most values are decomposed by scaling into an integer range in double precision, which carries a
// float exactly and errs by a few units in the 16th digit; only a value whose scaled fraction lies
// that close to one half could round differently, and those take the exact expansion.
int decompose(float value, int significant, char* digits)
{
    if (value == 0.0f) {
        std::fill(digits, digits + significant, '0');
        return 0;
    }
    const double magnitude = std::fabs(static_cast<double>(value));
    constexpr int FastDigits = 9;
    if (significant > FastDigits)
        return decomposeExactly(magnitude, significant, digits);
    const double lowest = powerOfTen[significant - 1];
    const double highest = lowest * 10.0;
    // The binary exponent gives the decimal one to within one (log10 2 = 0.30103).
    const int binaryExponent = binaryExponentOf(value);
    int exponent = binaryExponent * 30103 / 100000 + 1;
    double scaled = magnitude * powerOfTen[significant - exponent];
    while (scaled >= highest) {
        ++exponent;
        scaled = magnitude * powerOfTen[significant - exponent];
    }
    while (scaled < lowest) {
        --exponent;
        scaled = magnitude * powerOfTen[significant - exponent];
    }
    auto integer = static_cast<std::uint32_t>(scaled);
    const double fraction = scaled - static_cast<double>(integer);
    constexpr double Guard = 1e-6;
    if (std::fabs(fraction - 0.5) < Guard)
        return decomposeExactly(magnitude, significant, digits);
    if (fraction > 0.5 && ++integer >= static_cast<std::uint32_t>(highest)) {
        integer /= 10;
        ++exponent;
    }
    for (int i = significant - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + integer % 10);
        integer /= 10;
    }
    return exponent;
}

void addExponent(Field& field, int exponent)
{
    field.add('E');
    field.add(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    if (magnitude < 100) {
        field.add(static_cast<char>('0' + magnitude / 10));
        field.add(static_cast<char>('0' + magnitude % 10));
        return;
    }
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    field.add(buffer, result.ptr);
}

bool isNegativeZeroText(const Field& field)
{
    if (field.length == 0 || field.text[0] != '-')
        return false;
    for (int i = 1; i < field.length; ++i)
        if (field.text[i] != '0' && field.text[i] != '.')
            return false;
    return true;
}

void appendInteger(LineBuffer& out, long long value, int width)
{
    Field field;
    field.length = static_cast<int>(std::to_chars(field.text, field.text + FieldCapacity, value).ptr - field.text);
    appendRightAligned(out, field, width);
}

// Fixed notation by scaling into an integer range, as for the exponent forms; false when the value
// is too large for that or its scaled fraction lies too close to one half to round safely.
bool fixedQuickly(Field& field, float value, int decimals)
{
    constexpr double Limit = 1e9;  // the double product then errs by far less than the guard
    constexpr double Guard = 1e-6;
    if (decimals > 9)
        return false;
    const double scaled = std::fabs(static_cast<double>(value)) * powerOfTen[decimals];
    if (scaled >= Limit)
        return false;
    auto integer = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(integer);
    if (std::fabs(fraction - 0.5) < Guard)
        return false;
    if (fraction > 0.5)
        ++integer;
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + integer % 10);
        integer /= 10;
    } while (integer > 0 || count <= decimals);
    // A value that rounds to zero prints without its sign.
    const bool allZero = std::all_of(digits, digits + count, [](char c) { return c == '0'; });
    if (value < 0.0f && !allZero)
        field.add('-');
    for (int i = count - 1; i >= decimals; --i)
        field.add(digits[i]);
    if (decimals > 0) {
        field.add('.');
        for (int i = decimals - 1; i >= 0; --i)
            field.add(digits[i]);
    }
    return true;
}

void appendFixed(LineBuffer& out, float value, int width, int decimals)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > 60) {
        appendOverflow(out, width);
        return;
    }
    Field field;
    if (!fixedQuickly(field, value, decimals)) {
        const auto result = std::to_chars(field.text, field.text + FieldCapacity, static_cast<double>(value),
                                          std::chars_format::fixed, decimals);
        if (result.ec != std::errc{}) {
            appendOverflow(out, width);
            return;
        }
        field.length = static_cast<int>(result.ptr - field.text);
        if (isNegativeZeroText(field)) {
            std::copy(field.text + 1, field.text + field.length, field.text);
            --field.length;
        }
    }
    field.fitLeadingZero(width);
    appendRightAligned(out, field, width);
}

void appendExponent(LineBuffer& out, float value, int width, int decimals)
{
    if (!std::isfinite(value) || decimals < 1 || decimals > 60) {
        appendOverflow(out, width);
        return;
    }
    char digits[FieldCapacity];
    const int exponent = decompose(value, decimals, digits);
    Field field;
    if (value < 0.0f)
        field.add('-');
    field.add('0');
    field.add('.');
    field.add(digits, digits + decimals);
    addExponent(field, exponent);
    field.fitLeadingZero(width);
    appendRightAligned(out, field, width);
}

void appendScientific(LineBuffer& out, float value, int width, int decimals)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > 60) {
        appendOverflow(out, width);
        return;
    }
    char digits[FieldCapacity];
    const int exponent = decompose(value, decimals + 1, digits);
    Field field;
    if (value < 0.0f)
        field.add('-');
    field.add(digits[0]);
    field.add('.');
    field.add(digits + 1, digits + decimals + 1);
    addExponent(field, value == 0.0f ? 0 : exponent - 1);
    appendRightAligned(out, field, width);
}

}  // namespace

std::string formatInteger(long long value, int width)
{
    LineBuffer text;
    appendInteger(text, value, width);
    return std::string(text.data(), text.size());
}

std::string formatFixed(float value, int width, int decimals)
{
    LineBuffer text;
    appendFixed(text, value, width, decimals);
    return std::string(text.data(), text.size());
}

std::string formatExponent(float value, int width, int decimals)
{
    LineBuffer text;
    appendExponent(text, value, width, decimals);
    return std::string(text.data(), text.size());
}

std::string formatScientific(float value, int width, int decimals)
{
    LineBuffer text;
    appendScientific(text, value, width, decimals);
    return std::string(text.data(), text.size());
}

void LineBuffer::append(std::string_view text)
{
    if (!text.empty())
        std::memcpy(extend(text.size()), text.data(), text.size());
}

void LineBuffer::append(std::size_t count, char c)
{
    if (count > 0)
        std::memset(extend(count), c, count);
}

void LineBuffer::grow(std::size_t needed)
{
    const std::size_t capacity = std::max(needed, 2 * capacity_);
    auto larger = std::make_unique<char[]>(capacity);
    std::memcpy(larger.get(), data_, size_);
    heap_ = std::move(larger);
    data_ = heap_.get();
    capacity_ = capacity;
}

Line& Line::blanks(int count)
{
    if (count > 0)
        text_.append(static_cast<std::size_t>(count), ' ');
    return *this;
}

Line& Line::kept()
{
    keptLength_ = text_.size();
    return *this;
}

Line& Line::text(std::string_view text)
{
    text_.append(text);
    return kept();
}

Line& Line::paddedText(std::string_view text, int width)
{
    const std::size_t size = width > 0 ? static_cast<std::size_t>(width) : 0;
    const std::string_view shown = text.substr(0, size);
    text_.append(shown);
    text_.append(size - shown.size(), ' ');
    return kept();
}

Line& Line::integer(long long value, int width)
{
    appendInteger(text_, value, width);
    return kept();
}

Line& Line::fixed(float value, int width, int decimals)
{
    appendFixed(text_, value, width, decimals);
    return kept();
}

Line& Line::exponent(float value, int width, int decimals)
{
    appendExponent(text_, value, width, decimals);
    return kept();
}

Line& Line::scientific(float value, int width, int decimals)
{
    appendScientific(text_, value, width, decimals);
    return kept();
}

std::string Line::str() const { return std::string(text_.data(), keptLength_); }

// A run writes its files from one thread, so the stream's own locking is not needed.
void writeLine(std::FILE* file, const Line& line)
{
    line.write(file);
    fwrite_unlocked("\r\n", 1, 2, file);
}

void Line::write(std::FILE* file) const { fwrite_unlocked(text_.data(), 1, keptLength_, file); }

void writeEmptyLines(std::FILE* file, int count)
{
    for (int i = 0; i < count; ++i)
        fwrite_unlocked("\r\n", 1, 2, file);
}

}  // namespace engine
