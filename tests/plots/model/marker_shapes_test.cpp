#include "marker_shapes.h"

#include <gtest/gtest.h>

#include <vector>

using Outline = std::vector<TPixelPoint>;

// At 96 pixels per inch the radius is 3 pixels; y grows downward.
TEST(MarkerOutline, ShapesByCurveIndex)
{
    struct Case {
        const char* what;
        int index;
        Outline expected;
    };
    const Case cases[] = {
        {"triangle pointing down", 0, {{0, 3}, {-3, -2}, {3, -2}, {0, 3}}},
        {"square", 1, {{2, -2}, {2, 2}, {-2, 2}, {-2, -2}, {2, -2}}},
        {"triangle pointing up", 2, {{0, -3}, {3, 2}, {-3, 2}, {0, -3}}},
        {"diamond", 3, {{0, -3}, {3, 0}, {0, 3}, {-3, 0}, {0, -3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkerOutline(c.index, {96, 96}), c.expected) << c.what;
}

TEST(MarkerOutline, TenShapesCycle)
{
    for (int index = 0; index < 10; ++index) {
        const Outline outline = MarkerOutline(index, {96, 96});
        const int corners = index == 0 ? 3 : index == 1 ? 4 : index + 1;
        EXPECT_EQ(outline.size(), static_cast<std::size_t>(corners) + 1) << index;
        EXPECT_EQ(outline.front(), outline.back()) << index;
        EXPECT_EQ(MarkerOutline(index + 10, {96, 96}), outline) << index;
    }
}

TEST(MarkerOutline, RadiusIsAThirtySecondOfAnInchPerAxis)
{
    // A decagon at 600 by 300 pixels per inch: its top corner 9 rows up (300 / 32 = 9.375), its
    // corner straight below at 9 rows down; its widest corners about 18.75 * sin 72 = 17.8 out.
    const Outline outline = MarkerOutline(9, {600, 300});
    EXPECT_EQ(outline[0], (TPixelPoint{0, -9}));
    EXPECT_EQ(outline[5], (TPixelPoint{0, 9}));
    EXPECT_EQ(outline[2].x, 18);
}
