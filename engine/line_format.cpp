#include "line_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {

// Fixed and scientific fields, hundreds of thousands of them in a detailed report, first try a
// quick path that writes the common case in one pass without calling anything; it declines, having
// written nothing, whenever a case is not its own (zero, subnormals, overflow, a rounding too close
// to call, a line out of room), and the general path below it, exact in every case, takes over.
// Both are checked against the C library on random values.

namespace {

// Fields with more decimals than this are left to asterisks; no layout comes near it.
constexpr int MaxDecimals = 60;
// Room for the longest field text: the largest float in fixed notation with the most decimals.
constexpr int TextCapacity = 128;

// "00", "01", ..., "99": digits are written two at a time.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

constexpr std::uint32_t IntegerPowerOfTen[10] = {1,      10,      100,      1000,      10000,
                                                 100000, 1000000, 10000000, 100000000, 1000000000};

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

// Writes value as exactly N decimal digits (leading zeros included) at `at`, two at a time.
template <int N>
void putDigitsOf(char* at, std::uint32_t value)
{
    if constexpr (N == 1) {
        *at = static_cast<char>('0' + value);
    } else if constexpr (N == 2) {
        std::memcpy(at, &DigitPairs[2 * value], 2);
    } else {
        putDigitsOf<N - 2>(at, value / 100);
        std::memcpy(at + N - 2, &DigitPairs[2 * (value % 100)], 2);
    }
}

// The same for a count from 1 to 10 known only at run time: one jump to straight-line code.
[[gnu::always_inline]] inline void putDigits(char* at, std::uint32_t value, int count)
{
    switch (count) {
    case 1: return putDigitsOf<1>(at, value);
    case 2: return putDigitsOf<2>(at, value);
    case 3: return putDigitsOf<3>(at, value);
    case 4: return putDigitsOf<4>(at, value);
    case 5: return putDigitsOf<5>(at, value);
    case 6: return putDigitsOf<6>(at, value);
    case 7: return putDigitsOf<7>(at, value);
    case 8: return putDigitsOf<8>(at, value);
    case 9: return putDigitsOf<9>(at, value);
    default: return putDigitsOf<10>(at, value);
    }
}

// The digits of |value| rounded to the given number of significant digits and the decimal
// exponent that makes value = 0.d1d2...dn * 10^exponent, by the exact decimal expansion of the
// float (halves to even).
int decomposeExactly(double magnitude, int significant, char* digits)
{
    char buffer[TextCapacity];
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

// The biased binary exponent of a float: 0 for zero and subnormals, 255 for infinities and NaN.
int biasedExponentOf(float value) { return static_cast<int>((std::bit_cast<std::uint32_t>(value) >> 23) & 0xFF); }

// Significant digits that the scaled integer carries: they must fit 32 bits.
constexpr int QuickDigits = 9;
// The double products below err by a few units in their 16th digit: less than this below 10^9.
constexpr double HalfGuard = 1e-6;

// The rounding of decomposeExactly for a value other than zero with the binary exponent e2, as an
// integer of exactly `significant` digits, by scaling the value into that range in double
// precision: a double carries a float exactly, and the product errs by a few units in its 16th
// digit. Only a value whose scaled fraction lies that close to one half could round differently;
// for those it returns false.
[[gnu::always_inline]] inline bool scaleQuickly(float value, int binaryExponent, int significant, std::uint32_t& digits,
                                                int& exponent)
{
    const double magnitude = std::fabs(static_cast<double>(value));
    const double lowest = powerOfTen[significant - 1];
    const double highest = powerOfTen[significant];
    // floor(e2 log10 2) puts the value in one of two decades; the scaled value shows which.
    exponent = ((binaryExponent * 78913) >> 18) + 1;
    double scaled = magnitude * powerOfTen[significant - exponent];
    while (scaled >= highest) {
        ++exponent;
        scaled = magnitude * powerOfTen[significant - exponent];
    }
    while (scaled < lowest) {
        --exponent;
        scaled = magnitude * powerOfTen[significant - exponent];
    }
    digits = static_cast<std::uint32_t>(scaled);
    const double fraction = scaled - static_cast<double>(digits);
    if (std::fabs(fraction - 0.5) < HalfGuard)
        return false;
    if (fraction > 0.5 && ++digits == IntegerPowerOfTen[significant]) {
        digits = IntegerPowerOfTen[significant - 1];
        ++exponent;
    }
    return true;
}

// Writes the significant digits of a finite value at `at` and returns the exponent of the
// 0.d1d2...dn form, as decomposeExactly; zero gives all zeros and exponent 0.
int putSignificantDigits(char* at, float value, int significant)
{
    if (value == 0.0f) {
        std::memset(at, '0', static_cast<std::size_t>(significant));
        return 0;
    }
    const int biased = biasedExponentOf(value);
    std::uint32_t digits = 0;
    int exponent = 0;
    if (significant <= QuickDigits
        && scaleQuickly(value, biased != 0 ? biased - 127 : std::ilogb(value), significant, digits, exponent)) {
        putDigits(at, digits, significant);
        return exponent;
    }
    return decomposeExactly(std::fabs(static_cast<double>(value)), significant, at);
}

void fillOverflow(char* field, int width) { std::memset(field, '*', static_cast<std::size_t>(width)); }

void placeRightAligned(char* field, int width, const char* text, int length)
{
    if (length > width)
        fillOverflow(field, width);
    else
        std::memcpy(field + width - length, text, static_cast<std::size_t>(length));
}

// "E", the sign and two digits, "E-46" to "E+46": the decimal exponent of a float in either form
// lies between -45 and 39.
constexpr int ExponentLength = 4;
constexpr int MaxExponent = 46;
using ExponentTextTable = std::array<char, ExponentLength * (2 * MaxExponent + 1)>;
constexpr ExponentTextTable ExponentTexts = [] {
    ExponentTextTable texts{};
    for (int exponent = -MaxExponent; exponent <= MaxExponent; ++exponent) {
        char* text = &texts[ExponentLength * (exponent + MaxExponent)];
        const int magnitude = exponent < 0 ? -exponent : exponent;
        text[0] = 'E';
        text[1] = exponent < 0 ? '-' : '+';
        text[2] = static_cast<char>('0' + magnitude / 10);
        text[3] = static_cast<char>('0' + magnitude % 10);
    }
    return texts;
}();

void putExponent(char* at, int exponent)
{
    std::memcpy(at, &ExponentTexts[ExponentLength * (exponent + MaxExponent)], ExponentLength);
}

void appendInteger(LineBuffer& out, long long value, int width)
{
    if (width <= 0)
        return;
    char* field = out.extend(static_cast<std::size_t>(width));
    char text[24];
    const auto length = static_cast<int>(std::to_chars(text, text + sizeof text, value).ptr - text);
    placeRightAligned(field, width, text, length);
}

// fix(w.d) by the exact decimal expansion of the float.
void appendFixed(LineBuffer& out, float value, int width, int decimals)
{
    if (width <= 0)
        return;
    char* field = out.extend(static_cast<std::size_t>(width));
    if (!std::isfinite(value) || decimals < 0 || decimals > MaxDecimals)
        return fillOverflow(field, width);
    char text[TextCapacity];
    const auto result =
        std::to_chars(text, text + TextCapacity, static_cast<double>(value), std::chars_format::fixed, decimals);
    if (result.ec != std::errc{})
        return fillOverflow(field, width);
    int length = static_cast<int>(result.ptr - text);
    // A value that rounds to zero prints without its sign.
    const bool roundsToZero = std::all_of(text + 1, text + length, [](char c) { return c == '0' || c == '.'; });
    if (text[0] == '-' && roundsToZero) {
        std::memmove(text, text + 1, static_cast<std::size_t>(length - 1));
        --length;
    }
    // The zero before the decimal point gives way when that is what makes the field fit.
    const int zero = text[0] == '-' ? 1 : 0;
    if (length > width && length > zero + 1 && text[zero] == '0' && text[zero + 1] == '.') {
        std::memmove(text + zero, text + zero + 1, static_cast<std::size_t>(length - zero - 1));
        --length;
    }
    placeRightAligned(field, width, text, length);
}

// fix(w.d) of a value whose scaled integer stays below 10^9 and rounds clear of one half, in a
// field it fits; false for anything else.
[[gnu::always_inline]] inline bool appendFixedQuickly(LineBuffer& out, float value, int width, int decimals)
{
    if (width <= 0 || decimals < 0 || decimals > QuickDigits || !out.hasRoom(static_cast<std::size_t>(width)))
        return false;
    const double scaled = std::fabs(static_cast<double>(value)) * powerOfTen[decimals];
    if (!(scaled < 1e9))  // also infinities and NaN
        return false;
    auto integer = static_cast<std::uint32_t>(scaled);
    const double fraction = scaled - static_cast<double>(integer);
    if (std::fabs(fraction - 0.5) < HalfGuard)
        return false;
    if (fraction > 0.5)
        ++integer;
    int count = decimals + 1;  // at least one digit before the point
    while (count < 10 && integer >= IntegerPowerOfTen[count])
        ++count;
    // A value that rounds to zero prints without its sign.
    const bool negative = value < 0.0f && integer != 0;
    const int point = decimals > 0 ? 1 : 0;
    int length = (negative ? 1 : 0) + count + point;
    // The zero before the decimal point gives way when that is what makes the field fit.
    if (length > width && point == 1 && integer < IntegerPowerOfTen[decimals]) {
        --length;
        --count;
    }
    if (length > width)
        return false;
    char* at = out.extendWithinRoom(static_cast<std::size_t>(width)) + width - length;
    if (negative)
        *at++ = '-';
    if (point == 0) {
        putDigits(at, integer, count);
        return true;
    }
    // The digits go one place to the right, then those before the point move back over it.
    putDigits(at + 1, integer, count);
    const int whole = count - decimals;
    for (int i = 0; i < whole; ++i)
        at[i] = at[i + 1];
    at[whole] = '.';
    return true;
}

void appendExponent(LineBuffer& out, float value, int width, int decimals)
{
    if (width <= 0)
        return;
    char* field = out.extend(static_cast<std::size_t>(width));
    if (!std::isfinite(value) || decimals < 1 || decimals > MaxDecimals)
        return fillOverflow(field, width);
    const bool negative = value < 0.0f;
    int length = (negative ? 1 : 0) + 2 + decimals + ExponentLength;
    // The zero before the decimal point gives way when that is what makes the field fit.
    const bool zeroShown = length <= width;
    if (!zeroShown)
        --length;
    if (length > width)
        return fillOverflow(field, width);
    char* at = field + width - length;
    if (negative)
        *at++ = '-';
    if (zeroShown)
        *at++ = '0';
    *at++ = '.';
    const int exponent = putSignificantDigits(at, value, decimals);
    putExponent(at + decimals, exponent);
}

void appendScientific(LineBuffer& out, float value, int width, int decimals)
{
    if (width <= 0)
        return;
    char* field = out.extend(static_cast<std::size_t>(width));
    if (!std::isfinite(value) || decimals < 0 || decimals > MaxDecimals)
        return fillOverflow(field, width);
    const bool negative = value < 0.0f;
    const int length = (negative ? 1 : 0) + 2 + decimals + ExponentLength;
    if (length > width)
        return fillOverflow(field, width);
    char* at = field + width - length;
    if (negative)
        *at++ = '-';
    // The digits go one place to the right, then the first moves before the point.
    const int exponent = putSignificantDigits(at + 1, value, decimals + 1);
    at[0] = at[1];
    at[1] = '.';
    putExponent(at + 2 + decimals, value == 0.0f ? 0 : exponent - 1);
}

// sci(w.d) of a normal float with at most nine significant digits that rounds clear of one half,
// in a field it fits; false for anything else.
[[gnu::always_inline]] inline bool appendScientificQuickly(LineBuffer& out, float value, int width, int decimals)
{
    const int biased = biasedExponentOf(value);
    if (biased == 0 || biased == 0xFF || decimals < 0 || decimals >= QuickDigits)
        return false;
    const bool negative = value < 0.0f;
    const int length = (negative ? 1 : 0) + 2 + decimals + ExponentLength;
    if (length > width || !out.hasRoom(static_cast<std::size_t>(width)))
        return false;
    std::uint32_t digits = 0;
    int exponent = 0;
    if (!scaleQuickly(value, biased - 127, decimals + 1, digits, exponent))
        return false;
    char* at = out.extendWithinRoom(static_cast<std::size_t>(width)) + width - length;
    if (negative)
        *at++ = '-';
    // The digits go one place to the right, then the first moves before the point.
    putDigits(at + 1, digits, decimals + 1);
    at[0] = at[1];
    at[1] = '.';
    putExponent(at + 2 + decimals, exponent - 1);
    return true;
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
    if (!appendFixedQuickly(text, value, width, decimals))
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
    if (!appendScientificQuickly(text, value, width, decimals))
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
    char* at = extend(count);
    if (c != ' ')
        std::memset(at, c, count);
}

void LineBuffer::grow(std::size_t needed)
{
    const std::size_t capacity = std::max(needed, 2 * capacity_);
    auto larger = std::make_unique<char[]>(capacity);
    std::memcpy(larger.get(), data_, size_);
    std::memset(larger.get() + size_, ' ', capacity - size_);
    heap_ = std::move(larger);
    data_ = heap_.get();
    capacity_ = capacity;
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
    text_.extend(size - shown.size());
    return kept();
}

Line& Line::integer(long long value, int width)
{
    appendInteger(text_, value, width);
    return kept();
}

Line& Line::fixed(float value, int width, int decimals)
{
    if (!appendFixedQuickly(text_, value, width, decimals))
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
    if (!appendScientificQuickly(text_, value, width, decimals))
        appendScientific(text_, value, width, decimals);
    return kept();
}

LineBlock::LineBlock(std::FILE* file) : file_(file) { std::memset(text_, ' ', Capacity); }

LineBlock::~LineBlock()
{
    endLine();
    flush();
}

void LineBlock::endMovedLine()
{
    // Part of the line was built in the block before it moved.
    flush();
    std::memset(text_, ' ', Capacity);
    writeLine(file_, line_);
}

// A run writes its files from one thread, so the stream's own locking is not needed.
void LineBlock::flush()
{
    if (size_ == 0)
        return;
    fwrite_unlocked(text_, 1, size_, file_);
    std::memset(text_, ' ', size_);
    size_ = 0;
}

void writeLine(std::FILE* file, const Line& line)
{
    const std::string_view text = line.view();
    fwrite_unlocked(text.data(), 1, text.size(), file);
    putc_unlocked('\r', file);
    putc_unlocked('\n', file);
}

void writeEmptyLines(std::FILE* file, int count)
{
    for (int i = 0; i < count; ++i) {
        putc_unlocked('\r', file);
        putc_unlocked('\n', file);
    }
}

}  // namespace engine
