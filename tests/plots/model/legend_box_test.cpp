#include "legend_box.h"

#include <gtest/gtest.h>

TEST(LegendBoxLayout, TakesTheListsPlaceInProportion)
{
    TDrawArea area;
    area.GraphArea = {41, 41, 769, 569};  // 728 by 528
    area.PixelsPerInch = {96, 96};
    // The list at (600, 450) of a 800 by 600 window: 546 and 396 pixels into the graph.
    const TLegendBox legend = LegendBoxLayout(area, {600, 450}, {800, 600}, 70, 16, 3);
    EXPECT_EQ(legend.Box, (TPixelRect{587, 437, 587 + 70 + 18, 437 + 19 * 3 + 3}));
    EXPECT_EQ(legend.FirstRow, (TPixelPoint{593, 440}));
    EXPECT_EQ(legend.RowStep, 19);
}

TEST(LegendBoxLayout, WithoutRowsAThirtySecondOfAnInchHighAndNoWindowSize)
{
    TDrawArea area;
    area.GraphArea = {41, 41, 769, 569};
    area.PixelsPerInch = {600, 600};
    const TLegendBox legend = LegendBoxLayout(area, {600, 450}, {0, 0}, 0, 90, 0);
    EXPECT_EQ(legend.Box, (TPixelRect{41, 41, 41 + 112, 41 + 18}));
}
