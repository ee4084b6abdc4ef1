/*
 * Tests UTF-8 validation, Windows-1252 conversion, and LineAsUtf8, which keeps a line that is
 * already valid UTF-8 and otherwise converts every byte.
 */
#include "text_encoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Utf8Case {
    std::string text;
    bool valid;
};

void PrintTo(const Utf8Case& c, std::ostream* out)
{
    // Prints the bytes in hex, so a failing case reads the same whatever the console's encoding.
    for (unsigned char byte : c.text)
        *out << std::hex << static_cast<int>(byte) << ' ';
}

class IsValidUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(IsValidUtf8Test, JudgesTheBytes)
{
    EXPECT_EQ(IsValidUtf8(GetParam().text), GetParam().valid);
}

// Each case pairs raw bytes with whether IsValidUtf8 must accept them, and the empty string is
// valid. In the later cases, ASCII prefixes of 7, 8, 15 and 16 bytes put the first non-ASCII byte
// at the last or the first byte of an eight-byte block.
INSTANTIATE_TEST_SUITE_P(
    Sequences, IsValidUtf8Test,
    ::testing::Values(
        Utf8Case{"", true},
        Utf8Case{"Pile 1", true},
        Utf8Case{"Caf\xC3\xA9", true},
        Utf8Case{"\xE2\x82\xAC", true},
        Utf8Case{"\xF0\x9F\x98\x80", true},
        Utf8Case{"\xF4\x8F\xBF\xBF", true},
        Utf8Case{"Caf\xE9", false},
        Utf8Case{"\xC3", false},
        Utf8Case{"\xE2\x82", false},
        Utf8Case{"\xC0\xAF", false},
        Utf8Case{"\xE0\x80\xAF", false},
        Utf8Case{"\xED\xA0\x80", false},
        Utf8Case{"\xF4\x90\x80\x80", false},
        Utf8Case{"\xF5\x80\x80\x80", false},
        Utf8Case{"\x80", false},
        Utf8Case{"\xC3\x28", false},
        // Long ASCII runs are judged by blocks of eight bytes: a fault or a character on either
        // side of a block's edge.
        Utf8Case{"1234567890.5E+02   -1.5", true},
        Utf8Case{"1234567\xE9 9", false},
        Utf8Case{"12345678\xE9", false},
        Utf8Case{"123456789012345\xE9", false},
        Utf8Case{"1234567\xC3\xA9 123456789", true},
        Utf8Case{"123456\xE2\x82\xAC" "1234567", true},
        Utf8Case{"12345678\xE2\x82", false},
        Utf8Case{"1234567812345678\x80", false}));

TEST(Windows1252ToUtf8, ConvertsEveryByte)
{
    // ASCII passes through, and each other byte here becomes two or three bytes, so "Caf" plus one
    // byte grows from 4 bytes to 5.
    EXPECT_EQ(Windows1252ToUtf8("Pile 1"), "Pile 1");
    EXPECT_EQ(Windows1252ToUtf8("Caf\xE9"), "Caf\xC3\xA9");
    EXPECT_EQ(Windows1252ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(Windows1252ToUtf8("\x93x\x94"), "\xE2\x80\x9Cx\xE2\x80\x9D");
    EXPECT_EQ(Windows1252ToUtf8("\x9F"), "\xC5\xB8");
    EXPECT_EQ(Windows1252ToUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(Windows1252ToUtf8("\xA0\xFF"), "\xC2\xA0\xC3\xBF");
}

TEST(LineAsUtf8, KeepsUtf8AndConvertsTheRest)
{
    EXPECT_EQ(LineAsUtf8("Caf\xC3\xA9"), "Caf\xC3\xA9");
    // In the mixed line below, the valid two-byte pair is converted byte by byte as well, so 4
    // bytes become 7.
    EXPECT_EQ(LineAsUtf8("Caf\xE9"), "Caf\xC3\xA9");
    // One invalid byte makes the whole line Windows-1252.
    EXPECT_EQ(LineAsUtf8("\xC3\xA9 \xE9"), "\xC3\x83\xC2\xA9 \xC3\xA9");
}

}  // namespace
