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

// A box that would stand out over the graph's right or lower edge is moved left or up until it
// lies inside; a box larger than the graph keeps its top left corner on the graph's.
TEST(LegendBoxLayout, KeptWholeInsideTheGraph)
{
    struct Case {
        const char* what;
        TPixelPoint list;
        int widestText;
        int rows;
        TPixelRect box;
    };
    const Case cases[] = {
        {"inside already", {600, 450}, 70, 3, {587, 437, 675, 497}},
        {"over the lower edge", {600, 550}, 70, 10, {587, 569 - 193, 675, 569}},
        {"over the right edge", {790, 100}, 70, 3, {769 - 88, 129, 769, 189}},
        {"over both", {790, 590}, 200, 10, {769 - 218, 569 - 193, 769, 569}},
        {"larger than the graph", {790, 590}, 800, 40, {41, 41, 41 + 818, 41 + 763}},
    };
    TDrawArea area;
    area.GraphArea = {41, 41, 769, 569};
    area.PixelsPerInch = {96, 96};
    for (const Case& c : cases) {
        const TLegendBox legend = LegendBoxLayout(area, c.list, {800, 600}, c.widestText, 16, c.rows);
        EXPECT_EQ(legend.Box, c.box) << c.what;
        EXPECT_EQ(legend.FirstRow, (TPixelPoint{c.box.Left + 6, c.box.Top + 3})) << c.what;
    }
}

// Five rows in two columns: three down the first, two down the second, which starts a marker's
// and a gap's sixteenth of an inch each right of the first column's widest text.
TEST(LegendBoxLayout, ColumnsShareTheRowsEvenly)
{
    TDrawArea area;
    area.GraphArea = {41, 41, 769, 569};
    area.PixelsPerInch = {96, 96};
    const TLegendBox legend = LegendBoxLayout(area, {100, 100}, {800, 600}, 70, 16, 5, 2);
    EXPECT_EQ(legend.RowsPerColumn, 3);
    EXPECT_EQ(legend.ColumnStep, 70 + 12);
    EXPECT_EQ(legend.RowStep, 19);
    const int left = 41 + 728 * 100 / 800;
    const int top = 41 + 528 * 100 / 600;
    EXPECT_EQ(legend.Box, (TPixelRect{left, top, left + 70 + 18 + 82, top + 19 * 3 + 3}));
}
