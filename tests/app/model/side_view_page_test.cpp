/*
 * Checks the printed side view that LayOutSideViewPage builds from page size, resolution, soil
 * bands, pile outlines and decimal separator. The frame is inset a tenth of the page on each side,
 * and depth is scaled so the shallowest and deepest points fill it from top to bottom, unless the
 * pile's drawn width would then overflow it across. Pen width, tick spacing and tick length follow
 * the resolution, not the page size.
 */
#include "side_view_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A letter page in landscape at 600 dpi.
constexpr int PageWidth = 6600;
constexpr int PageHeight = 5100;
constexpr int Dpi = 600;

// Bands chain down from the ground, all of one soil type: 1 is clay and 4 sand.
std::vector<TSoilBand> Bands(const std::vector<long double>& bottoms, int soilType = 1)
{
    std::vector<TSoilBand> bands;
    long double top = 0;
    for (long double bottom : bottoms) {
        bands.push_back({top, bottom, soilType});
        top = bottom;
    }
    return bands;
}

// The outline the screen draws for the pile.
std::vector<TPileOutline> Pile(long double od, long double length, long double head)
{
    const long double half = PileDrawnWidthRatio * od / 2;
    return {{{-half, head}, {half, head}, {-half, head + length}, {half, head + length}}};
}

// Depths on paper when the last layer's bottom B is the deepest point and nothing is above ground.
int PaperDepth(long double depth, long double lastBottom)
{
    // For B = 25 on a 5100-pixel page, depth 10 gives 10 / 25 × 4080 + 510 = 2142, and depth 25
    // gives 4590, the frame bottom.
    return static_cast<int>(std::nearbyint(depth / lastBottom * PageHeight * 0.8L + PageHeight * 0.1L));
}

TEST(SideViewPageTest, LayersAndGroundFillTheFrameFromTheGroundToTheLastBottom)
{
    const TSideViewPage page = LayOutSideViewPage(PageWidth, PageHeight, Dpi, Bands({10, 25}), Pile(2, 20, 0), '.');

    // 12 is 600 / 50; the frame runs from 660 to 5940 across and from 510 to 4590 down.
    EXPECT_EQ(page.PenWidth, 12);
    EXPECT_EQ(page.Frame.Left, 660);
    EXPECT_EQ(page.Frame.Top, 510);
    EXPECT_EQ(page.Frame.Right, 5940);
    EXPECT_EQ(page.Frame.Bottom, 4590);
    EXPECT_EQ(page.GroundLine.Y1, PaperDepth(0, 25));
    EXPECT_EQ(page.GroundLine.Y2, page.GroundLine.Y1);
    EXPECT_EQ(page.GroundLine.X1, page.Frame.Left);
    EXPECT_EQ(page.GroundLine.X2, page.Frame.Right);
    ASSERT_EQ(page.LayerLines.size(), 2u);
    EXPECT_EQ(page.LayerLines[0].Y1, PaperDepth(10, 25));
    EXPECT_EQ(page.LayerLines[1].Y1, PaperDepth(25, 25));
    EXPECT_EQ(page.LayerLines[1].Y1, page.Frame.Bottom);

    // One label per band, at the band's top and 15 percent of the page height from the left, 765
    // here.
    ASSERT_EQ(page.Labels.size(), 2u);
    EXPECT_EQ(page.Labels[1].Text, "depth= 10 - 25; Clay");
    EXPECT_EQ(page.Labels[1].X, static_cast<int>(std::nearbyint(PageHeight * 0.15L)));
    EXPECT_EQ(page.Labels[1].Y, PaperDepth(10, 25));
}

TEST(SideViewPageTest, TenGroundTicksFallFromTheGroundLine)
{
    const TSideViewPage page = LayOutSideViewPage(PageWidth, PageHeight, Dpi, Bands({10}), Pile(1, 5, 0), '.');

    ASSERT_EQ(page.GroundTicks.size(), 10u);
    // Tick k starts 50·k pixels right of 35 percent of the page height, so the first starts at
    // 1835, and each drops 70 pixels from the ground line.
    const int firstX = static_cast<int>(std::nearbyint(PageHeight * 0.35L));
    const int firstEnd = static_cast<int>(std::nearbyint(PageHeight * 0.365L));
    for (int k = 1; k <= 10; ++k) {
        const TPixelLine& tick = page.GroundTicks[k - 1];
        EXPECT_EQ(tick.X1, firstX + 50 * k);
        EXPECT_EQ(tick.X2, firstEnd + 50 * k);
        EXPECT_EQ(tick.Y1, page.GroundLine.Y1);
        EXPECT_EQ(tick.Y2, page.GroundLine.Y1 + 70);
    }
}

TEST(SideViewPageTest, PenAndTicksKeepTheirSizeOnAFinerPrinter)
{
    // Doubling the resolution doubles pen, spacing and length, so they keep their size on paper.
    const TSideViewPage page = LayOutSideViewPage(2 * PageWidth, 2 * PageHeight, 2 * Dpi, Bands({10}), Pile(1, 5, 0), '.');
    EXPECT_EQ(page.PenWidth, 24);
    EXPECT_EQ(page.GroundTicks[1].X1 - page.GroundTicks[0].X1, 100);
    EXPECT_EQ(page.GroundTicks[0].Y2 - page.GroundTicks[0].Y1, 140);
}

TEST(SideViewPageTest, ThePileStartsAtItsHeadAndHasTheScreensWidthInTheDepthScale)
{
    // The pile runs from depth 5 to 20; across it is 1.5 × 2 units at 4080 / 25 = 163.2 pixels a
    // unit, about 490 pixels, centred on 3300.
    const TSideViewPage page = LayOutSideViewPage(PageWidth, PageHeight, Dpi, Bands({10, 25}), Pile(2, 15, 5), '.');

    ASSERT_EQ(page.Piles.size(), 1u);
    const TPixelRect& pile = page.Piles[0];
    EXPECT_EQ(pile.Top, PaperDepth(5, 25));
    EXPECT_EQ(pile.Bottom, PaperDepth(20, 25));
    const long double pixelsPerUnit = PageHeight * 0.8L / 25;
    EXPECT_NEAR(pile.Right - pile.Left, static_cast<double>(1.5L * 2 * pixelsPerUnit), 1.0);
    EXPECT_NEAR((pile.Left + pile.Right) / 2.0, PageWidth / 2.0, 0.5);
}

TEST(SideViewPageTest, APileBelowTheLastLayerAndAboveTheGroundStaysInTheFrame)
{
    // The pile from -2 to 28 reaches past both the ground and the last layer at 25, so it sets
    // both ends of the scale.
    const TSideViewPage page = LayOutSideViewPage(PageWidth, PageHeight, Dpi, Bands({10, 25}), Pile(2, 30, -2), '.');

    ASSERT_EQ(page.Piles.size(), 1u);
    EXPECT_EQ(page.Piles[0].Top, page.Frame.Top);
    EXPECT_EQ(page.Piles[0].Bottom, page.Frame.Bottom);
    EXPECT_GT(page.GroundLine.Y1, page.Frame.Top);
    EXPECT_LT(page.LayerLines.back().Y1, page.Frame.Bottom);
}

TEST(SideViewPageTest, AWidePileOfLittleDepthStaysInTheFrameAcross)
{
    // Depth 1 alone would stretch a pile 30 units wide far past the frame, so the width limits the
    // scale.
    const TSideViewPage page = LayOutSideViewPage(PageWidth, PageHeight, Dpi, Bands({1}), Pile(20, 1, 0), '.');

    ASSERT_EQ(page.Piles.size(), 1u);
    EXPECT_GE(page.Piles[0].Left, page.Frame.Left);
    EXPECT_LE(page.Piles[0].Right, page.Frame.Right);
    EXPECT_LT(page.Piles[0].Bottom, page.Frame.Bottom);
}

TEST(SideViewPageTest, LabelsNameSandOnPaper)
{
    const TSideViewPage page = LayOutSideViewPage(PageWidth, PageHeight, Dpi, Bands({10}, 4), Pile(1, 5, 0), ',');
    ASSERT_EQ(page.Labels.size(), 1u);
    EXPECT_EQ(page.Labels[0].Text, "depth= 0 - 10; Sand");
}

TEST(SideViewPageTest, AProfileWithoutDepthGivesAnEmptyFrameWithTheGroundLine)
{
    struct Case {
        const char* name;
        std::vector<TSoilBand> bands;
        std::vector<TPileOutline> piles;
    };
    // With no depth to scale by, the ground line sits on the frame top with its ten ticks, and
    // nothing else is laid out.
    const Case cases[] = {
        {"a new project", Bands({0}), Pile(0, 0, 0)},
        {"layers of no depth and a pile of no length", Bands({0, 0}), Pile(12, 0, 0)},
        {"no layers", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TSideViewPage page = LayOutSideViewPage(PageWidth, PageHeight, Dpi, c.bands, c.piles, '.');
        EXPECT_EQ(page.GroundLine.Y1, page.Frame.Top);
        EXPECT_EQ(page.GroundTicks.size(), 10u);
        EXPECT_TRUE(page.LayerLines.empty());
        EXPECT_TRUE(page.Labels.empty());
        EXPECT_TRUE(page.Piles.empty());
    }
}

}  // namespace
