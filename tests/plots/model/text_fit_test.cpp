/*
 * Checks helpers that size and place text: a legible minimum font height for a resolution, the
 * largest height at which a text fits a width, the room around a centre and a start kept inside
 * limits.
 */
#include "text_fit.h"

#include <gtest/gtest.h>

TEST(LegibleFontHeight, SixPointsAtTheResolution)
{
    // Six points is 6/72 of an inch: 6 pixels at 72, 8 at 96 and 50 at 600, while 0.83 at 10 still
    // gives 1.
    EXPECT_EQ(LegibleFontHeight(72), 6);
    EXPECT_EQ(LegibleFontHeight(96), 8);
    EXPECT_EQ(LegibleFontHeight(600), 50);
    EXPECT_EQ(LegibleFontHeight(10), 1);
}

// A text of 40 characters, each half its font height wide, but for hinting that widens it by 60
// pixels in faces of 12 to 16 pixels and by 100 from 20 pixels up.
TEST(FittedFontHeight, LargestHeightAtWhichTheTextFits)
{
    // The width is not proportional to the height, so a guess scaled from one measurement can miss
    // either way.
    const auto widthAt = [](int height) {
        return 20 * height + (height >= 12 && height <= 16 ? 60 : 0) + (height >= 20 ? 100 : 0);
    };
    struct Case {
        const char* what;
        int fontHeight;
        int smallest;
        int room;
        int fitted;
    };
    // At 40 the width is 900, so a room of 330 scales to a guess of 14, whose width 340 is too
    // wide, leaving 13 at 320; at 20 the width is 500, so 390 scales to 15, yet 19 at 380 also
    // fits and is chosen.
    const Case cases[] = {
        {"fits as it is", 20, 1, 600, 20},
        {"fits exactly", 20, 1, 500, 20},
        {"one pixel too wide", 20, 1, 499, 19},
        {"the proportional guess too wide", 40, 1, 330, 13},
        {"the proportional guess too narrow", 20, 1, 390, 19},
        {"no room at all", 20, 1, 0, 1},
        {"no room below a pixel", 1, 1, 0, 1},
        {"fits above the smallest legible type", 40, 6, 330, 13},
        {"never below the smallest legible type", 20, 6, 100, 6},
        {"no room, the smallest legible type", 20, 6, 0, 6},
        {"type already below the smallest kept", 4, 6, 0, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittedFontHeight(c.fontHeight, c.smallest, c.room, widthAt), c.fitted) << c.what;
}

TEST(CentredRoom, TwiceTheDistanceToTheNearerEdge)
{
    // 400 is 32 from the right edge, giving 64; -5 lies outside and gets 0.
    EXPECT_EQ(CentredRoom(216, 0, 432), 432);
    EXPECT_EQ(CentredRoom(100, 0, 432), 200);
    EXPECT_EQ(CentredRoom(400, 0, 432), 64);
    EXPECT_EQ(CentredRoom(-5, 0, 432), 0);
}

TEST(KeptWithin, MovedBackInsideWithTheStartWinning)
{
    // A length of 20 at 90 would end past 100 and moves back to 80; a length of 200 cannot fit at
    // all, and the start 0 is kept.
    EXPECT_EQ(KeptWithin(10, 20, 0, 100), 10);
    EXPECT_EQ(KeptWithin(90, 20, 0, 100), 80);
    EXPECT_EQ(KeptWithin(-5, 20, 0, 100), 0);
    EXPECT_EQ(KeptWithin(50, 200, 0, 100), 0);
}
