/*
 * Tests of the conversions between graph values and pixels. LogicToScreen maps a value pair into a
 * pixel rectangle. ScreenToLogic reads a pixel back for one graph, and ScreenToLogic3 reads it for
 * whichever of three graphs lies under it. LimitToRect pulls a pixel into a rectangle. With the x
 * axis on top, the y range's Top value sits at the rectangle's top edge; otherwise it sits at the
 * bottom edge.
 */
#include "plot_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const TPixelRect Area{41, 41, 769, 569};     // 728 by 528 pixels
const TFloatRect Bounds{0, 8, -13, 0};        // x 0..8, y -13..0

// Compares both coordinates within 1e-12 after narrowing to double, since values read back from
// pixels are not exact.
void ExpectPoint(const TFloatPoint& actual, long double x, long double y)
{
    EXPECT_NEAR(static_cast<double>(actual.x), static_cast<double>(x), 1e-12);
    EXPECT_NEAR(static_cast<double>(actual.y), static_cast<double>(y), 1e-12);
}

}  // namespace

TEST(LogicToScreen, RangeEndsAtTheRectanglesEdges)
{
    struct Case {
        bool xOnTop;
        long double x, y;
        TPixelPoint expected;
    };
    // For (1, -12), x is 1/8 of 728 = 91 pixels past 41, and y is 1/13 of 528 = 40.6 pixels, so
    // 81.6 rounds to 82. For (-8, 13) the offsets are -728 and 1056, giving -687 and 1097 with no
    // clamping.
    const Case cases[] = {
        {true, 0, -13, {41, 41}},     // Top at the top with the x axis on top
        {true, 8, 0, {769, 569}},
        {false, 0, -13, {41, 569}},   // and at the bottom otherwise
        {false, 8, 0, {769, 41}},
        {true, 4, -6.5L, {405, 305}},
        {true, 1, -12, {132, 82}},    // 91 and 40.6 pixels into the rectangle
        {true, -8, 13, {-687, 1097}}, // outside the ranges, outside the rectangle
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogicToScreen(Area, Bounds, c.xOnTop, c.x, c.y), c.expected)
            << static_cast<double>(c.x) << ", " << static_cast<double>(c.y) << (c.xOnTop ? " x on top" : "");
}

TEST(LogicToScreen, HalfPixelsRoundToEven)
{
    const TPixelRect area{0, 0, 10, 10};
    const TFloatRect bounds{0, 10, 0, 10};
    // 2.5 and 3.5 both land on half pixels and round to the even neighbours 2 and 4, not both
    // upward.
    EXPECT_EQ(LogicToScreen(area, bounds, true, 2.5L, 3.5L), (TPixelPoint{2, 4}));
}

// A value whose share of the range lands on a half pixel rounds to the even pixel, however the
// share is reached: 6.5 of 13 in 125 rows is 62.5 rows, 3.5 of 7 in 113 columns 56.5.
TEST(LogicToScreen, ExactHalvesOfRangesThatAreNotPowersOfTwo)
{
    EXPECT_EQ(LogicToScreen({0, 0, 113, 125}, {0, 7, -13, 0}, true, 3.5L, -6.5L), (TPixelPoint{56, 62}));
    // With the x axis at the bottom, the rounded offset 62 is taken from the bottom edge, giving
    // 63. In the third case 6.5 of 13 in 209 columns is 104.5, which rounds to 104, and 0.15 of
    // 0.3 in 123 rows is 61.5, which rounds to 62.
    EXPECT_EQ(LogicToScreen({0, 0, 113, 125}, {0, 7, -13, 0}, false, 3.5L, -6.5L), (TPixelPoint{56, 125 - 62}));
    EXPECT_EQ(LogicToScreen({0, 0, 209, 123}, {0, 13, 0, 0.3L}, true, 6.5L, 0.15L), (TPixelPoint{104, 62}));
}

TEST(LogicToScreen, DegenerateRangesAndValuesStayFinite)
{
    // A range of zero width puts any value on the rectangle's starting edges instead of dividing
    // by zero.
    EXPECT_EQ(LogicToScreen(Area, {3, 3, 5, 5}, true, 7, 9), (TPixelPoint{41, 41})) << "ranges without width";
    const long double huge = std::numeric_limits<long double>::max();
    const TPixelPoint far = LogicToScreen(Area, Bounds, true, huge, -huge);
    // Values beyond the pixel range are held 2^24 pixels from the rectangle's corner in either
    // direction.
    EXPECT_EQ(far.x, 41 + (1 << 24));
    EXPECT_EQ(far.y, 41 - (1 << 24));
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // NaN lands at zero offset from each range's start: the left edge, and the bottom edge because
    // the x axis is at the bottom.
    EXPECT_EQ(LogicToScreen(Area, Bounds, false, nan, nan), (TPixelPoint{41, 569}));
}

TEST(ScreenToLogic, EdgesAndOnePixelOutside)
{
    ExpectPoint(ScreenToLogic(Area, Bounds, true, {41, 41}), 0, -13);
    ExpectPoint(ScreenToLogic(Area, Bounds, true, {769, 569}), 8, 0);
    ExpectPoint(ScreenToLogic(Area, Bounds, false, {41, 41}), 0, 0);
    ExpectPoint(ScreenToLogic(Area, Bounds, false, {769, 569}), 8, -13);
    // A pixel one column outside the rectangle reads as (0, 0) for both coordinates, not as an
    // edge value.
    ExpectPoint(ScreenToLogic(Area, Bounds, true, {40, 300}), 0, 0);
    ExpectPoint(ScreenToLogic(Area, Bounds, true, {770, 300}), 0, 0);
    // y is not tested against the rectangle.
    ExpectPoint(ScreenToLogic(Area, Bounds, true, {41, 41 - 528}), 0, -26);
}

TEST(ScreenToLogic, RoundTripThroughThePixel)
{
    const TPixelPoint pixel = LogicToScreen(Area, Bounds, true, 2, -4);
    const TFloatPoint back = ScreenToLogic(Area, Bounds, true, pixel);
    EXPECT_LE(std::fabs(static_cast<double>(back.x) - 2), 8.0 / 728);
    EXPECT_LE(std::fabs(static_cast<double>(back.y) + 4), 13.0 / 528);
}

TEST(ScreenToLogic, EmptyOrInvertedRectangleGivesTheRangesStart)
{
    // An empty rectangle gives the ranges' starts, 0 and -13, whatever the pixel and axis side.
    ExpectPoint(ScreenToLogic({50, 60, 50, 60}, Bounds, true, {50, 60}), 0, -13);
    ExpectPoint(ScreenToLogic({50, 60, 50, 60}, Bounds, false, {50, 200}), 0, -13);
    // With only the height inverted, x still reads (100 - 41) / 728 * 8 = 59/91 while y falls back
    // to -13.
    ExpectPoint(ScreenToLogic({41, 300, 769, 200}, Bounds, true, {100, 250}), 59.0L / 91, -13);
    // With Left past Right no pixel lies inside horizontally, so the point reads (0, 0) like one
    // outside.
    ExpectPoint(ScreenToLogic({769, 41, 41, 569}, Bounds, true, {400, 300}), 0, 0);
}

TEST(ScreenToLogic3, TheGraphUnderThePixel)
{
    TDrawArea area;
    area.GraphArea1 = {41, 41, 249, 569};
    area.GraphArea2 = {301, 41, 509, 569};
    area.GraphArea3 = {561, 41, 769, 569};
    const TFloatRect b1{0, 1, 0, 10}, b2{0, 2, 0, 20}, b3{0, 3, 0, 30};
    // Each graph's edges map to its own bounds. The right edge of graph 1 reads 1, the lower left
    // corner of graph 2 reads (0, 20), and row 305, halfway down graph 3, reads 15.
    ExpectPoint(ScreenToLogic3(area, b1, b2, b3, true, {249, 41}), 1, 0);
    ExpectPoint(ScreenToLogic3(area, b1, b2, b3, true, {301, 569}), 0, 20);
    ExpectPoint(ScreenToLogic3(area, b1, b2, b3, true, {769, 305}), 3, 15);
    ExpectPoint(ScreenToLogic3(area, b1, b2, b3, true, {275, 300}), 0, 0);  // in the gap
    ExpectPoint(ScreenToLogic3(area, b1, b2, b3, true, {40, 300}), 0, 0);   // left of graph 1
    ExpectPoint(ScreenToLogic3(area, b1, b2, b3, true, {770, 300}), 0, 0);  // right of graph 3
}

TEST(LimitToRect, IntoTheRectangleWithoutFailingOnCrossedEdges)
{
    EXPECT_EQ(LimitToRect({10, 700}, Area), (TPixelPoint{41, 569}));
    EXPECT_EQ(LimitToRect({900, 0}, Area), (TPixelPoint{769, 41}));
    EXPECT_EQ(LimitToRect({400, 300}, Area), (TPixelPoint{400, 300}));
    // With crossed edges the pixel ends on Right and Bottom, 450 and 350, and the call does not
    // fail.
    EXPECT_EQ(LimitToRect({400, 300}, {500, 400, 450, 350}), (TPixelPoint{450, 350}));
}
