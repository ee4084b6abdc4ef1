#include "layer_bands.h"

#include <gtest/gtest.h>

#include "graph_plot.h"
#include "plot_transform.h"

namespace {

// Depth 0 to 10 over rows 100 to 200: ten rows per unit of depth.
class LayerBandsTest : public testing::Test {
protected:
    LayerBandsTest()
    {
        area.GraphArea = {50, 100, 400, 200};
        area.LayersArea = {420, 100, 497, 200};
    }

    // Layer line i with the given (pattern, depth) points.
    void SetLayer(int i, std::vector<TFloatPoint> points, std::string name = {})
    {
        if (plot.LayerLineCount() <= i)
            plot.SetLayerLineCount(i + 1);
        TLine* line = plot.GetLayerLines(i);
        line->SetCount(static_cast<int>(points.size()));
        for (int j = 0; j < line->Count(); ++j)
            line->GetPoint(j) = points[static_cast<std::size_t>(j)];
        line->SetLineName(std::move(name));
    }

    std::vector<TLayerBand> Bands() const
    {
        return LayerBands(plot, area, TGraphTransform(area.GraphArea, {0, 1, 0, 10}, true));
    }

    TGraphPlot plot;
    TDrawArea area;
};

}  // namespace

TEST_F(LayerBandsTest, NothingWithoutAPoint)
{
    EXPECT_TRUE(Bands().empty());
    plot.SetLayerLineCount(2);
    EXPECT_TRUE(Bands().empty());
}

TEST_F(LayerBandsTest, SoilBandsStackFromTheTopDepth)
{
    plot.LayersTop = 1;
    SetLayer(0, {{1, 3}, {7, 4.5L}}, "Clay");
    SetLayer(1, {{12, 8}}, "Sand");
    const std::vector<TLayerBand> bands = Bands();
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].Rect, (TPixelRect{420, 110, 496, 131}));
    EXPECT_EQ(bands[0].Pattern, 1);
    EXPECT_EQ(bands[0].Name, "Clay");
    EXPECT_EQ(bands[1].Rect, (TPixelRect{420, 130, 496, 146}));  // 145 + 1: shares row 145
    EXPECT_EQ(bands[1].Pattern, 7);
    EXPECT_EQ(bands[2].Rect, (TPixelRect{420, 145, 496, 180}));  // the last line ends on its row
    EXPECT_EQ(bands[2].Name, "Sand");
    EXPECT_FALSE(bands[2].Wall);
    // Names are centred down to the depth's own row, not the shared one below it.
    EXPECT_EQ(bands[0].NameBottom, 130);
    EXPECT_EQ(bands[1].NameBottom, 145);
    EXPECT_EQ(bands[2].NameBottom, 180);
}

TEST_F(LayerBandsTest, PatternsOutsideTheTableDrawAnOutline)
{
    SetLayer(0, {{0, 2}, {13, 4}, {-1, 6}, {5.9999999L, 8}});
    const std::vector<TLayerBand> bands = Bands();
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_EQ(bands[0].Pattern, 0);
    EXPECT_EQ(bands[1].Pattern, 0);
    EXPECT_EQ(bands[2].Pattern, 0);
    EXPECT_EQ(bands[3].Pattern, 6);
}

TEST_F(LayerBandsTest, WallLinesAreLeftOutUnlessTheWallIsShown)
{
    plot.WallLineCount = 2;
    SetLayer(0, {{1, 3}}, "Clay");
    SetLayer(1, {{2, 8}}, "Sand");
    SetLayer(2, {{0, 6}});  // the wall, down to 6
    SetLayer(3, {{0, 4}});  // the reference depth 4
    std::vector<TLayerBand> bands = Bands();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[1].Rect.Bottom, 180);

    // Strip 77 wide: the wall between columns 450 and 466 (2/5 and 3/5 of the width).
    plot.ShowWall = true;
    bands = Bands();
    ASSERT_EQ(bands.size(), 4u);
    // Clay ends above the reference depth: left of the wall only, from the strip's top.
    EXPECT_EQ(bands[0].Rect, (TPixelRect{420, 100, 451, 131}));
    // Sand holds the reference depth: left of the wall from the clay down, right of it from 4 down.
    EXPECT_EQ(bands[1].Rect, (TPixelRect{420, 130, 451, 180}));
    EXPECT_EQ(bands[2].Rect, (TPixelRect{466, 140, 497, 180}));
    EXPECT_EQ(bands[2].Pattern, 2);
    EXPECT_EQ(bands[3].Rect, (TPixelRect{450, 100, 465, 160}));
    EXPECT_TRUE(bands[3].Wall);
    EXPECT_TRUE(bands[0].Name.empty());
}

TEST_F(LayerBandsTest, WallBelowTheReferenceDepthAndMissingPoints)
{
    plot.WallLineCount = 1;
    plot.ShowWall = true;
    SetLayer(0, {{3, 5}, {4, 9}});
    SetLayer(1, {{0, 7}, {0, 7}});
    SetLayer(2, {{0, 2}});  // a reference depth for the first point only
    const std::vector<TLayerBand> bands = Bands();
    // Point 0 of the only soil layer lies below the reference depth: both sides of the wall.
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].Rect, (TPixelRect{420, 100, 451, 150}));
    EXPECT_EQ(bands[1].Rect, (TPixelRect{466, 120, 496, 150}));
    EXPECT_TRUE(bands[2].Wall);
}
