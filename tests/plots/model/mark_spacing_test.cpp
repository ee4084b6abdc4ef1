#include "mark_spacing.h"

#include <gtest/gtest.h>

#include <optional>

TEST(MarkSpacing, MajorStepsOfOneTwoOrFiveAndTheirTickIndices)
{
    struct Case {
        const char* what;
        TPixelRect area;
        TFloatRect bounds;
        bool yReversed;
        TFloatPoint minor;
        TTickIndices start;
        TTickIndices finish;
    };
    // A step room of 84 pixels: six text heights of 14.
    const Case cases[] = {
        // 0..8 over 600 px: 7 steps of 1.14 give the step 1 and 40 minor ticks of 0.2 (forty 0.2
        // added up in double precision pass 8).
        {"0..8 over 600 px", {0, 0, 600, 300}, {0, 8, 0, 5}, false, {0.2L, 0.2L}, {0, 0}, {40, 25}},
        // 0.4 over 833 px: 9 steps of 0.044 give 0.02; the sum of a hundred 0.004 passes 0.4
        // by rounding alone, and -1 is passed the same way going down.
        {"0..0.4, last tick kept", {0, 0, 833, 84}, {0, 0.4L, 0, 1}, false, {0.004L, 0.2L}, {0, 0}, {100, 5}},
        {"-1..3, first tick kept", {0, 0, 252, 84}, {-1, 3, 0, 1}, false, {0.2L, 0.2L}, {-5, 0}, {15, 5}},
        {"negative range, step 2", {0, 0, 420, 84}, {-13, 0, 0, 1}, false, {0.4L, 0.2L}, {-32, 0}, {0, 5}},
        {"9 rounds up to 10", {0, 0, 84, 84}, {0, 9, 0, 1}, false, {2, 0.2L}, {0, 0}, {4, 5}},
        {"reversed y counts from Bottom to Top", {0, 0, 84, 420}, {0, 1, 20, -5}, true, {0.2L, 1}, {0, -5}, {5, 20}},
        // Only the ticks inside the range: 3.2 .. 4.8.
        {"range away from 0", {0, 0, 84, 84}, {3, 5, 0, 1}, false, {0.4L, 0.2L}, {8, 0}, {12, 5}},
        {"range below 0", {0, 0, 84, 84}, {-5, -3, 0, 1}, false, {0.4L, 0.2L}, {-12, 0}, {-8, 5}},
        {"inverted rectangle counts by its size", {600, 300, 0, 0}, {0, 8, 0, 5}, false, {0.2L, 0.2L}, {0, 0}, {40, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TMarkSpacing> spacing = GetMarkSpacing(c.area, c.bounds, 84, c.yReversed);
        ASSERT_TRUE(spacing);
        EXPECT_NEAR(static_cast<double>(spacing->MarkSpacing.x), static_cast<double>(c.minor.x), 1e-15);
        EXPECT_NEAR(static_cast<double>(spacing->MarkSpacing.y), static_cast<double>(c.minor.y), 1e-15);
        EXPECT_EQ(spacing->Start, c.start);
        EXPECT_EQ(spacing->Finish, c.finish);
    }
}

TEST(MarkSpacing, NoTicksWithoutRoomOrRange)
{
    struct Case {
        const char* what;
        TPixelRect area;
        TFloatRect bounds;
        int stepRoom;
        bool yReversed;
    };
    const Case cases[] = {
        {"narrower than one step", {0, 0, 83, 600}, {0, 8, 0, 5}, 84, false},
        {"lower than one step", {0, 0, 600, 83}, {0, 8, 0, 5}, 84, false},
        {"empty rectangle", {10, 10, 10, 10}, {0, 8, 0, 5}, 84, false},
        {"no text height", {0, 0, 600, 600}, {0, 8, 0, 5}, 0, false},
        {"x range without width", {0, 0, 600, 600}, {2, 2, 0, 5}, 84, false},
        {"y range against its direction", {0, 0, 600, 600}, {0, 8, 5, 0}, 84, false},
        {"reversed y range the wrong way", {0, 0, 600, 600}, {0, 8, 0, 5}, 84, true},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(GetMarkSpacing(c.area, c.bounds, c.stepRoom, c.yReversed)) << c.what;
}

// A range far from 0 walks only the few ticks inside it, however far it lies: counted from 0
// they would run into the billions, past any integer index.
TEST(MarkSpacing, FarFromZeroOnlyTheTicksInsideTheRange)
{
    struct Case {
        const char* what;
        TFloatRect bounds;
        bool yReversed;
        long double low;  // the ends of the axis that is far from 0
        long double high;
        bool onX;
    };
    const Case cases[] = {
        {"reversed y at 1e12", {0, 1, 1e12L + 10, 1e12L}, true, 1e12L, 1e12L + 10, false},
        {"reversed y at 1e6", {0, 1, 1e6L + 10, 1e6L}, true, 1e6L, 1e6L + 10, false},
        {"y at 1e12", {0, 1, 1e12L, 1e12L + 10}, false, 1e12L, 1e12L + 10, false},
        {"y at -1e12", {0, 1, -1e12L - 10, -1e12L}, false, -1e12L - 10, -1e12L, false},
        {"x at 1e12", {1e12L, 1e12L + 10, 0, 1}, false, 1e12L, 1e12L + 10, true},
        {"x at -1e15", {-1e15L - 10, -1e15L, 0, 1}, false, -1e15L - 10, -1e15L, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TMarkSpacing> spacing = GetMarkSpacing({0, 0, 600, 600}, c.bounds, 84, c.yReversed);
        ASSERT_TRUE(spacing);
        const long double minor = c.onX ? spacing->MarkSpacing.x : spacing->MarkSpacing.y;
        const long long start = c.onX ? spacing->Start.x : spacing->Start.y;
        const long long finish = c.onX ? spacing->Finish.x : spacing->Finish.y;
        // 7 steps over 10 give 1, a minor step of 0.2: the 51 ticks of the range's ends and between.
        EXPECT_EQ(static_cast<double>(minor), 0.2);
        EXPECT_EQ(finish - start, 50);
        EXPECT_GE(start * minor, c.low - minor / 2);
        EXPECT_LE(finish * minor, c.high + minor / 2);
    }
}

// Four text heights per step, as in the three-graph layout, give room for more steps.
TEST(MarkSpacing, SmallerStepRoomGivesFinerTicks)
{
    const TFloatRect bounds{0, 10, 0, 10};
    const TPixelRect area{0, 0, 250, 250};
    EXPECT_EQ(static_cast<double>(GetMarkSpacing(area, bounds, 84, false)->MarkSpacing.x), 1.0);  // 2 steps of 5
    EXPECT_NEAR(static_cast<double>(GetMarkSpacing(area, bounds, 56, false)->MarkSpacing.x), 0.4, 1e-15);  // 4 of 2.5
}
