/*
 * Tests the fixed-width number fields and the line building of line_format.h. formatInteger,
 * formatFixed, formatScientific and formatExponent right-align a value in a field of a given width
 * and number of decimals, and fill the field with asterisks when the value cannot fit. Line chains
 * such fields into a text that writeLine ends with CRLF. Hand-picked cases pin down the rounding
 * and sign rules, reference versions built on snprintf check hundreds of thousands of random
 * floats, and the last test checks that LineBlock writes the same bytes as single lines.
 */
#include "line_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <string>

using namespace engine;

TEST(LineFormat, NumbersInTheirFields)
{
    struct Case {
        std::string actual;
        std::string expected;
    };
    // formatExponent writes a mantissa from 0.1 up to 1, with a power one above scientific
    // notation: 12.34 becomes 0.1234E+02 where formatScientific gives 1.234E+01. A negative width
    // gives an empty field.
    const Case cases[] = {
        {formatInteger(42, 5), "   42"},
        {formatInteger(-7, 3), " -7"},
        {formatInteger(123456, 5), "*****"},
        {formatFixed(1.5f, 10, 3), "     1.500"},
        {formatFixed(-2.25f, 8, 1), "    -2.2"},  // halfway of the binary value rounds to even
        {formatFixed(1234567.0f, 10, 3), "**********"},
        {formatFixed(10000.0f, 6, 1), "******"},
        {formatFixed(9999.96f, 6, 1), "******"},  // overflows only after rounding
        {formatFixed(999.94f, 6, 1), " 999.9"},
        {formatFixed(0.5f, 4, 3), ".500"},  // the optional zero gives way to fit
        {formatFixed(-0.0f, 6, 1), "   0.0"},
        {formatFixed(-0.0001f, 6, 1), "   0.0"},
        {formatExponent(12.34f, 10, 4), "0.1234E+02"},
        {formatExponent(0.99996f, 12, 4), "  0.1000E+01"},
        {formatExponent(0.99995f, 12, 4), "  0.9999E+00"},  // the float lies just below the half
        {formatExponent(0.0f, 12, 4), "  0.0000E+00"},
        {formatExponent(-0.0f, 12, 4), "  0.0000E+00"},
        {formatExponent(-0.015f, 11, 2), "  -0.15E-01"},
        {formatExponent(480.0f, 9, 2), " 0.48E+03"},
        {formatExponent(-480.0f, 8, 2), "-.48E+03"},
        {formatScientific(12.34f, 10, 3), " 1.234E+01"},
        {formatScientific(0.0f, 10, 3), " 0.000E+00"},
        {formatScientific(-0.0f, 10, 3), " 0.000E+00"},
        {formatScientific(-0.1f, 11, 4), "-1.0000E-01"},
        {formatScientific(9.99996f, 11, 4), " 1.0000E+01"},
        {formatScientific(2.5e-6f, 11, 4), " 2.5000E-06"},
        {formatScientific(-12345.0f, 9, 4), "*********"},
        {formatScientific(1.0f, -3, 4), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(LineFormat, NonFiniteValuesNeverReachAFile)
{
    // Infinities and NaN fill the whole field with asterisks in each of the three notations.
    EXPECT_EQ(formatFixed(std::numeric_limits<float>::infinity(), 6, 1), "******");
    EXPECT_EQ(formatScientific(std::numeric_limits<float>::quiet_NaN(), 6, 1), "******");
    EXPECT_EQ(formatExponent(-std::numeric_limits<float>::infinity(), 6, 1), "******");
}

TEST(LineFormat, LayoutBlanksAtTheEndAreDroppedButTextBlanksKept)
{
    // Only the trailing blanks added by blanks() are dropped; the text's own trailing blanks stay,
    // and a line of blanks alone ends up empty.
    EXPECT_EQ(Line().blanks(10).text("   LOADS      ").blanks(5).str(), "             LOADS      ");
    EXPECT_EQ(Line().blanks(3).str(), "");
    // paddedText pads Title to 8 with three blanks that count as text, so they stay; it cuts
    // Driven Pile to its first six characters.
    EXPECT_EQ(Line().blanks(1).paddedText("Title", 8).blanks(4).str(), " Title   ");
    EXPECT_EQ(Line().paddedText("Driven Pile", 6).str(), "Driven");
    EXPECT_EQ(Line().blanks(2).integer(5, 5).integer(10, 11).exponent(29.99f, 16, 4).str(),
              "      5         10      0.2999E+02");
}

TEST(LineFormat, LinesEndWithCarriageReturnLineFeed)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // The four blanks after A are dropped before the CRLF, and each empty line is a bare CRLF.
    writeLine(file, Line().text("A").blanks(4));
    writeEmptyLines(file, 2);
    std::rewind(file);
    char buffer[16] = {};
    const auto size = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    EXPECT_EQ(std::string(buffer, size), "A\r\n\r\n\r\n");
}

namespace {

std::string alignedReference(std::string text, int width)
{
    // Mirrors the fields' rule for a value that is too wide: first drop the zero of a leading 0.
    // or -0., then fall back to asterisks if it still does not fit, else right-align it. For
    // example, 0.500 in width 4 becomes .500.
    if (static_cast<int>(text.size()) > width) {
        const auto zero = text.find("0.");
        if (zero == 0 || (zero == 1 && text[0] == '-'))
            text.erase(zero, 1);
    }
    if (static_cast<int>(text.size()) > width)
        return std::string(width, '*');
    return std::string(width - text.size(), ' ') + text;
}

// The C library rounds the exact binary value, halves to even: the reference for every field.
std::string fixedReference(float value, int width, int decimals)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    std::string text = buffer;
    // A negative value that rounds to zero loses its sign: -0.0001 at one decimal prints -0.0 and
    // becomes 0.0.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return alignedReference(text, width);
}

std::string scientificReference(float value, int width, int decimals)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*E", decimals, static_cast<double>(value));
    return alignedReference(buffer, width);
}

std::string exponentReference(float value, int width, int decimals)
{
    char buffer[128];
    // Prints the magnitude with one decimal fewer, so the digits before and after the point make
    // up the mantissa and the exponent grows by one. For example, 12.34 with 4 decimals prints
    // 1.234E+01, which gives mantissa 1234 and 0.1234E+02.
    std::snprintf(buffer, sizeof buffer, "%.*E", decimals - 1, std::fabs(static_cast<double>(value)));
    const std::string text = buffer;
    const auto e = text.find('E');
    std::string mantissa = text.substr(0, 1) + (decimals > 1 ? text.substr(2, e - 2) : "");
    int exponent = std::atoi(text.c_str() + e + 1) + 1;
    // snprintf gives zero the exponent 00, which the added one would turn into 01.
    if (value == 0.0f)
        exponent = 0;
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    // The sign comes from the comparison with zero, so negative zero prints without one.
    return alignedReference(std::string(value < 0.0f ? "-" : "") + "0." + mantissa + exponentText, width);
}

}  // namespace

// Random floats of every kind against the C library, in the field widths and decimals of the
// layouts and in narrower fields where the optional zero gives way or the field overflows.
TEST(LineFormat, FieldsAgreeWithTheCLibraryOnRandomValues)
{
    // A fixed seed makes every run test the same values.
    std::mt19937 random(20214101);
    std::uniform_int_distribution<int> exponents(-12, 12);
    std::uniform_real_distribution<float> mantissas(-10.0f, 10.0f);
    std::uniform_int_distribution<std::uint32_t> bits;
    const int widths[] = {12, 10, 9, 6, 16};
    for (int i = 0; i < 300000; ++i) {
        float value = mantissas(random) * std::pow(10.0f, static_cast<float>(exponents(random)));
        if (i % 3 == 0)
            value = std::bit_cast<float>(bits(random));  // every finite float, subnormals included
        if (i % 7 == 0)
            value = std::nearbyint(value * 8.0f) / 8.0f;  // exact halves in the last decimal
        if (!std::isfinite(value) || value == 0.0f)
            continue;
        // The decimals cycle from 1 to 5 with each value, while the width moves on to the next of
        // the five widths every five values.
        const int decimals = 1 + i % 5;
        const int width = widths[i / 5 % std::size(widths)];
        ASSERT_EQ(formatFixed(value, width, decimals), fixedReference(value, width, decimals)) << value;
        ASSERT_EQ(formatScientific(value, width, decimals), scientificReference(value, width, decimals)) << value;
        ASSERT_EQ(formatExponent(value, width, decimals), exponentReference(value, width, decimals)) << value;
    }
}

// Fields no layout uses: no decimals in fixed notation, and more digits than a 32-bit integer
// carries, which take the exact expansion throughout.
TEST(LineFormat, RareFieldsAgreeWithTheCLibrary)
{
    std::mt19937 random(1042021);
    std::uniform_int_distribution<int> exponents(-8, 8);
    std::uniform_real_distribution<float> mantissas(-10.0f, 10.0f);
    for (int i = 0; i < 20000; ++i) {
        const float value = mantissas(random) * std::pow(10.0f, static_cast<float>(exponents(random)));
        // Zero decimals print no point at all; 2.5, for example, prints as 2 by rounding to even.
        ASSERT_EQ(formatFixed(value, 12, 0), fixedReference(value, 12, 0)) << value;
        const int decimals = 9 + i % 4;
        ASSERT_EQ(formatFixed(value, 30, decimals), fixedReference(value, 30, decimals)) << value;
        ASSERT_EQ(formatScientific(value, 20, decimals), scientificReference(value, 20, decimals)) << value;
        ASSERT_EQ(formatExponent(value, 20, decimals), exponentReference(value, 20, decimals)) << value;
    }
}

TEST(LineFormat, BlockOfLinesWritesWhatSingleLinesWrite)
{
    // Enough rows to fill the block many times over, with a row now and then that is longer than
    // the room left for a line or than the whole block.
    const auto row = [](Line& line, int i) -> Line& {
        line.blanks(1).scientific(0.37f * static_cast<float>(i), 10, 3).blanks(3).fixed(-1.5f * static_cast<float>(i), 8, 1);
        // Every 97th row adds a gap of 300 blanks and every 331st row adds a 5000-character text;
        // row 0 gets both.
        if (i % 97 == 0)
            line.blanks(300).text("long").scientific(1.0f / static_cast<float>(i + 1), 11, 4);
        if (i % 331 == 0)
            line.text(std::string(5000, 'x')).integer(i, 7);
        return line.blanks(4);
    };
    std::FILE* blockFile = std::tmpfile();
    std::FILE* lineFile = std::tmpfile();
    ASSERT_NE(blockFile, nullptr);
    ASSERT_NE(lineFile, nullptr);
    {
        LineBlock block(blockFile);
        for (int i = 0; i < 2000; ++i) {
            row(block.line(), i);
            Line line;
            writeLine(lineFile, row(line, i));
        }
    }
    const auto contents = [](std::FILE* file) {
        std::rewind(file);
        std::string text;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, n);
        std::fclose(file);
        return text;
    };
    const std::string expected = contents(lineFile);
    EXPECT_EQ(contents(blockFile), expected);
    // Row 331 ends with the 5000 x's and then 331 in a field of seven; its four closing blanks are
    // dropped before the CRLF.
    EXPECT_NE(expected.find(std::string(5000, 'x') + "    331\r\n"), std::string::npos);
}
