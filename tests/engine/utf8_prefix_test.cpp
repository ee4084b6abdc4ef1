/*
 * Checks that Utf8Prefix keeps at most maxBytes bytes and drops a multi-byte sequence whole when
 * the cut would split it. In the code-page and stray-byte cases the bytes don't form such a
 * sequence, so the cut falls at maxBytes.
 */
#include "utf8_prefix.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf8Prefix, CutsBeforeACharacterThatWouldBeSplit)
{
    struct Case {
        const char* name;
        std::string_view text;
        std::size_t maxBytes;
        std::string_view expected;
    };
    const Case cases[] = {
        {"shorter than the field", "abc", 5, "abc"},
        {"ASCII cut where it falls", "abcdef", 4, "abcd"},
        {"two-byte character ending at the cut", "ab\xC3\xA9z", 4, "ab\xC3\xA9"},
        {"two-byte character across the cut", "abc\xC3\xA9", 4, "abc"},
        {"three-byte character, one byte kept", "ab\xE2\x82\xAC", 3, "ab"},
        {"three-byte character, two bytes kept", "ab\xE2\x82\xAC", 4, "ab"},
        {"four-byte character, three bytes kept", "a\xF0\x9F\x98\x80", 4, "a"},
        {"single-byte code page", "caf\xE9 au lait", 4, "caf\xE9"},
        {"stray continuation bytes", "\xA9\xA9\xA9\xA9\xA9", 3, "\xA9\xA9\xA9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8Prefix(c.text, c.maxBytes), c.expected) << c.name;
}
