/*
 * Tests that ReadOutPoint turns a pointer position into graph values held to the edges of the
 * graph rectangle, and that ReadOutCaption writes a point as text. ReadOutPoint takes the draw
 * area, the bounds of up to three graphs, whether three graphs are shown, whether the x axis is on
 * top, and the pointer.
 */
#include "plot_read_out.h"

#include <gtest/gtest.h>

namespace {

TDrawArea SingleGraph()
{
    TDrawArea area;
    area.GraphArea = {100, 50, 900, 450};  // 800 by 400 pixels
    return area;
}

const TFloatRect Bounds{0, 8, -13, 0};

}  // namespace

TEST(ReadOutPoint, EdgesAndBeyondShowTheEdgeValues)
{
    struct Case {
        TPixelPoint pointer;
        long double x, y;
    };
    // Past an edge, only that coordinate takes the edge value while the other still reads. At
    // (1500, 300) x stops at 8, and y is 250 of 400 rows down: -13 + 13 * 0.625 = -4.875.
    const Case cases[] = {
        {{100, 50}, 0, -13},    // the left edge shows Left; with x on top, the top shows Top
        {{900, 450}, 8, 0},
        {{500, 250}, 4, -6.5L},
        {{20, 10}, 0, -13},     // beyond the graph: the edge values stay
        {{1500, 300}, 8, -4.875L},
        {{300, 900}, 2, 0},
    };
    for (const Case& c : cases) {
        const TFloatPoint q = ReadOutPoint(SingleGraph(), Bounds, {}, {}, false, true, c.pointer);
        EXPECT_EQ(q.x, c.x) << c.pointer.x << ", " << c.pointer.y;
        EXPECT_EQ(q.y, c.y) << c.pointer.x << ", " << c.pointer.y;
    }
    const TFloatPoint upward = ReadOutPoint(SingleGraph(), Bounds, {}, {}, false, false, {100, 450});
    EXPECT_EQ(upward.y, -13) << "with the x axis at the bottom, Top is at the bottom";
}

TEST(ReadOutPoint, ThreeGraphsReadTheGraphUnderThePointer)
{
    TDrawArea area;
    area.GraphArea = {100, 50, 900, 450};
    area.GraphArea1 = {100, 50, 300, 450};
    area.GraphArea2 = {400, 50, 600, 450};
    area.GraphArea3 = {700, 50, 900, 450};
    const TFloatRect b1{0, 2, 0, 4}, b2{0, 20, 0, 40}, b3{0, 200, 0, 400};
    // At 500 the pointer is halfway across the second graph, giving half of 20 and half of 40. At
    // 950 it is held to the right edge of the third graph, not dropped as outside.
    EXPECT_EQ(ReadOutPoint(area, b1, b2, b3, true, true, {500, 250}), (TFloatPoint{10, 20}));
    EXPECT_EQ(ReadOutPoint(area, b1, b2, b3, true, true, {950, 450}), (TFloatPoint{200, 400}));
    EXPECT_EQ(ReadOutPoint(area, b1, b2, b3, true, true, {350, 250}), (TFloatPoint{0, 0})) << "a gap";
}

TEST(ReadOutCaption, FiveSignificantDigitsAndTwoExponentDigits)
{
    // Values get five significant digits and the given decimal separator, so 1234567 becomes
    // 1,2346E06 and 2/3 becomes 0,66667. The exponent is written with two digits.
    EXPECT_EQ(ReadOutCaption("Load Distribution", {0.125L, -6.5L}, '.'), "Load Distribution X: 0.125 Y: -6.5");
    EXPECT_EQ(ReadOutCaption("Q-w", {1234567, 2.0L / 3}, ','), "Q-w X: 1,2346E06 Y: 0,66667");
    EXPECT_EQ(ReadOutCaption("", {0, -1.5e-7L}, '.'), " X: 0 Y: -1.5E-07");
}
