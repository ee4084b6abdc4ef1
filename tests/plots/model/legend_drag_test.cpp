#include "legend_drag.h"

#include <gtest/gtest.h>

TEST(DraggedLegendPosition, FollowsThePointerInsideTheClientArea)
{
    const TPixelPoint grab{10, 5};
    const TPixelPoint legend{80, 50};
    const TPixelPoint client{800, 600};
    struct Case {
        TPixelPoint pointer;
        TPixelPoint expected;
    };
    const Case cases[] = {
        {{300, 200}, {290, 195}},  // follows
        {{5, 2}, {0, 0}},          // stops at the left and top edges
        {{-50, -40}, {0, 0}},      // the pointer outside the window
        {{795, 598}, {720, 550}},  // stops at the right and bottom edges
        {{2000, 3000}, {720, 550}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraggedLegendPosition(c.pointer, grab, legend, client), c.expected)
            << c.pointer.x << ", " << c.pointer.y;
}

TEST(DraggedLegendPosition, ListLargerThanTheWindowStandsAtItsLeftAndTop)
{
    EXPECT_EQ(DraggedLegendPosition({300, 200}, {10, 5}, {900, 700}, {800, 600}), (TPixelPoint{0, 0}));
    EXPECT_EQ(DraggedLegendPosition({300, 200}, {10, 5}, {900, 50}, {800, 600}), (TPixelPoint{0, 195}));
}
