#include "draw_layout.h"

#include <gtest/gtest.h>

#include "graph_plot.h"

// Screen rectangles at 96 pixels per inch with a text height of 14: the caption side gets
// 28 + 12 + 1 = 41 pixels, the opposite sides 24 + 7 = 31.
TEST(ScreenLayout, RectanglesOfAnXOnTopPlot)
{
    TGraphPlot plot;
    const TDrawArea area = ScreenLayout(plot, 800, 600, 14, {96, 96});
    EXPECT_EQ(area.Bounds, (TPixelRect{0, 0, 800, 600}));
    EXPECT_EQ(area.GraphArea, (TPixelRect{41, 41, 769, 569}));
    EXPECT_FALSE(area.MessedUp);
    EXPECT_FALSE(area.PrintLegend);
}

TEST(ScreenLayout, XAxisBelowWithTitleBelowAndLayerStrip)
{
    TGraphPlot plot;
    plot.XOnTop = false;
    plot.UserCaption = "Pile 3";
    plot.ShowLayers = true;
    const TDrawArea area = ScreenLayout(plot, 800, 600, 14, {96, 96});
    // Top 7 + 24; bottom 600 - 41, less a text height for the title; the strip takes an inch.
    EXPECT_EQ(area.GraphArea, (TPixelRect{41, 31, 673, 545}));
    EXPECT_EQ(area.LayersArea, (TPixelRect{692, 31, 769, 545}));
}

TEST(ScreenLayout, TitleOnTopMovesTheGraphDownByATextHeightAndAnEighth)
{
    TGraphPlot plot;
    plot.UserCaption = "Pile 3";
    plot.UserCaptionOnTop = true;
    EXPECT_EQ(ScreenLayout(plot, 800, 600, 14, {96, 96}).GraphArea.Top, 41 + 14 + 1);
}

TEST(ScreenLayout, ThreeGraphsShareTheSpan)
{
    TGraphPlot plot;
    plot.ShowThree = true;
    const TDrawArea area = ScreenLayout(plot, 800, 600, 14, {96, 96});
    // (769 - 41 - 56 - 48) div 3 = 208 wide, gaps of 28 + 24.
    EXPECT_EQ(area.GraphArea1, (TPixelRect{41, 41, 249, 569}));
    EXPECT_EQ(area.GraphArea2, (TPixelRect{301, 41, 509, 569}));
    EXPECT_EQ(area.GraphArea3, (TPixelRect{561, 41, 769, 569}));
}

TEST(ScreenLayout, TooSmallAClientAreaGivesAnInvertedRectangle)
{
    TGraphPlot plot;
    const TDrawArea area = ScreenLayout(plot, 40, 30, 14, {96, 96});
    EXPECT_LT(area.GraphArea.Right, area.GraphArea.Left);
    EXPECT_LT(area.GraphArea.Bottom, area.GraphArea.Top);
}

// A letter page at 600 pixels per inch (5100 by 6600 printable), printable area 25 pixels into
// the paper, one-inch margins, text height 50: the caption side gets 100 + 75 + 6 = 181. The
// frame's right and bottom lines are the last pixels inside the margins.
TEST(PrinterLayout, RectanglesOnTheMarginsOfAPage)
{
    TGraphPlot plot;
    const TDrawArea area = PrinterLayout(plot, 5100, 6600, {25, 25}, TPageMargins{}, 50, {600, 600});
    EXPECT_EQ(area.Bounds, (TPixelRect{575, 575, 4525, 6025}));
    EXPECT_EQ(area.GraphArea, (TPixelRect{756, 756, 4524, 6024}));
    EXPECT_EQ(area.TextHeight, 50);
    EXPECT_FALSE(area.MessedUp);
    EXPECT_TRUE(area.PrintLegend);

    plot.XOnTop = false;
    plot.UserCaption = "Pile 3";
    plot.UserCaptionOnTop = true;
    EXPECT_EQ(PrinterLayout(plot, 5100, 6600, {25, 25}, TPageMargins{}, 50, {600, 600}).GraphArea,
              (TPixelRect{756, 575 + 150, 4524, 6025 - 181}));
}

// A title takes a quarter inch above the graph or half an inch below it; type large enough to
// need more (the x caption moves h div 8 + h for the title) takes that.
TEST(PrinterLayout, ATitleTakesTheRoomItsTypeNeeds)
{
    struct Case {
        const char* what;
        int h;
        bool onTop;
        int graphTop;
        int graphBottom;
    };
    const Case cases[] = {
        {"on top, default type", 87, true, 575 + 2 * 87 + 75 + 10 + 150, 6024},
        {"on top, four times larger", 348, true, 575 + 2 * 348 + 75 + 43 + 348 + 43, 6024},
        {"below, default type", 87, false, 575 + 2 * 87 + 75 + 10, 6024 - 300},
        {"below, four times larger", 348, false, 575 + 2 * 348 + 75 + 43, 6024 - 348 - 43},
    };
    for (const Case& c : cases) {
        TGraphPlot plot;
        plot.UserCaption = "Pile 3";
        plot.UserCaptionOnTop = c.onTop;
        const TDrawArea area = PrinterLayout(plot, 5100, 6600, {25, 25}, TPageMargins{}, c.h, {600, 600});
        EXPECT_EQ(area.GraphArea.Top, c.graphTop) << c.what;
        EXPECT_EQ(area.GraphArea.Bottom, c.graphBottom) << c.what;
    }
}

TEST(PrinterLayout, AMarginIsNeverNarrowerThanThePrintersBorder)
{
    TGraphPlot plot;
    const TDrawArea area = PrinterLayout(plot, 5100, 6600, {25, 40}, {10, 10, 10, 10}, 50, {600, 600});
    EXPECT_EQ(area.Bounds, (TPixelRect{0, 0, 5100, 6600}));
}

TEST(BitmapLayout, TheScreensRulesWithTheLegendInThePicture)
{
    TGraphPlot plot;
    const TDrawArea area = BitmapLayout(plot, 432, 288, 14, {96, 96});
    EXPECT_EQ(area.Bounds, (TPixelRect{0, 0, 432, 288}));
    EXPECT_EQ(area.GraphArea, (TPixelRect{41, 41, 401, 257}));
    EXPECT_EQ(area.TextHeight, 14);
    EXPECT_TRUE(area.MessedUp);
    EXPECT_TRUE(area.PrintLegend);
}

TEST(PlaceLegend, GraphCornerThenBackIntoTheClientArea)
{
    TGraphPlot plot;
    const TDrawArea area = ScreenLayout(plot, 800, 600, 14, {96, 96});
    struct Case {
        const char* what;
        TPixelRect legend;
        int clientWidth;
        bool toCorner;
        TPixelPoint expected;
    };
    const Case cases[] = {
        {"new layout: lower right corner of the graph", {5, 5, 105, 55}, 800, true, {669, 519}},
        {"resize keeps the user's place", {5, 5, 105, 55}, 800, false, {5, 5}},
        {"moved back from beyond the right edge", {750, 580, 850, 630}, 800, false, {700, 550}},
        {"wider than the client area ends at 0", {300, 5, 1300, 55}, 800, true, {0, 519}},
        {"from beyond the left edge", {-30, -4, 70, 46}, 800, false, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceLegend(c.legend, area, c.clientWidth, 600, c.toCorner), c.expected) << c.what;
}
