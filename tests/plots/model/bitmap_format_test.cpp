/*
 * Tests BitmapPixelSize, which turns a size in inches and a resolution into pixels, rounding
 * halves to even. It gives a false result for sizes that are not a number, under one pixel,
 * negative, or too large for 4-byte pixels below 2^31 bytes.
 */
#include "bitmap_format.h"

#include <gtest/gtest.h>

#include <limits>

TEST(BitmapPixelSize, InchesTimesResolutionRoundedHalvesToEven)
{
    struct Case {
        long double width, height, ppi;
        TPixelPoint expected;
    };
    // 2.75 × 10 = 27.5 rounds to 28 and 2.25 × 10 = 22.5 rounds to 22, the nearer even numbers.
    const Case cases[] = {
        {6, 4, 72, {432, 288}},
        {6, 4, 100, {600, 400}},
        {2.75L, 2.25L, 10, {28, 22}},  // 27.5 and 22.5
        {2.05L, 2.15L, 10, {20, 22}},  // 20.5 and 21.5 as near as the reals come to them
        {10, 7.5L, 1200, {12000, 9000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BitmapPixelSize(c.width, c.height, c.ppi), c.expected)
            << static_cast<double>(c.width) << " x " << static_cast<double>(c.height);
}

TEST(BitmapPixelSize, RefusesWhatCannotBeAllocatedBeforeAnyConversion)
{
    const long double largest = std::numeric_limits<long double>::max();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_FALSE(BitmapPixelSize(largest, 4, 72)) << "the entry field's own maximum";
    EXPECT_FALSE(BitmapPixelSize(6, largest, 2147483647));
    EXPECT_FALSE(BitmapPixelSize(nan, 4, 72));
    EXPECT_FALSE(BitmapPixelSize(0.004L, 4, 100)) << "below one pixel";
    EXPECT_FALSE(BitmapPixelSize(-6, 4, 72));
    // 60000 × 60000 × 4 bytes is far above 2^31.
    EXPECT_FALSE(BitmapPixelSize(100, 100, 600)) << "60000 x 60000 pixels, 14 GB";
    EXPECT_FALSE(BitmapPixelSize(60000000, 2, 10)) << "one side beyond the limit by itself";
}

TEST(BitmapPixelSize, TheLimitItselfIsAccepted)
{
    // 23170 x 23170 pixels of 4 bytes lie just below 2^31 bytes, 23171 x 23171 above.
    EXPECT_EQ(BitmapPixelSize(2317, 2317, 10), (TPixelPoint{23170, 23170}));
    // 2317.1 × 10 = 23171 pixels a side, and 23171² × 4 = 2,147,580,964 bytes exceeds 2^31 =
    // 2,147,483,648.
    EXPECT_FALSE(BitmapPixelSize(2317.1L, 2317.1L, 10));
}
