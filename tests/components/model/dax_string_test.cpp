/*
 * Tests DaxString helpers that count text positions from one. Position 0 or a position past the
 * end gives a NUL character or the whole or empty rest, and a search that fails gives 0, a given
 * default, or one past the end. Also covers the 32-bit integer test and ReplaceAll.
 */
#include "dax_string.h"

#include <gtest/gtest.h>

#include <limits>

using namespace DaxString;

TEST(DaxString, PositionsCountFromOne)
{
    EXPECT_EQ(CharAt("abc", 0), '\0');
    EXPECT_EQ(CharAt("abc", 4), '\0');
    EXPECT_EQ(CharAt("abc", 3), 'c');
    EXPECT_EQ(CopyFrom("abc", 2), "bc");
    EXPECT_EQ(CopyFrom("abc", 4), "");
    EXPECT_EQ(CopyFrom("abc", 0), "abc");
    EXPECT_EQ(PosFrom("b", "abcb", 3), 2);
    EXPECT_EQ(PosFrom("b", "abcb", 5), 0);
    EXPECT_EQ(PosOrDefault("c", "abc", 9), 3);
    EXPECT_EQ(PosOrDefault("x", "abc", 9), 9);
    EXPECT_EQ(PosOrEnd("x", "abc"), 4);
}

TEST(DaxString, IsInt32Value)
{
    EXPECT_TRUE(IsInt32Value(2147483647.0L));
    EXPECT_TRUE(IsInt32Value(-2147483648.0L));
    EXPECT_FALSE(IsInt32Value(2147483648.0L));
    EXPECT_FALSE(IsInt32Value(2.5L));
    EXPECT_FALSE(IsInt32Value(std::numeric_limits<long double>::quiet_NaN()));
    EXPECT_FALSE(IsInt32Value(std::numeric_limits<long double>::infinity()));
}

TEST(DaxString, ReplaceAllNeverSearchesInsertedText)
{
    EXPECT_EQ(ReplaceAll("F/F", "F", "lbs"), "lbs/lbs");
    // Each match is replaced once and the search resumes after the inserted text, so "aa" becomes
    // "aaaa". An empty pattern leaves the text unchanged.
    EXPECT_EQ(ReplaceAll("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("L1L", "L1", "L"), "LL");
    EXPECT_EQ(ReplaceAll("", "a", "b"), "");
}
