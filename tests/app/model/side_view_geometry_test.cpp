/*
 * Checks how the side view turns a soil and pile profile into a world extent, a pile outline and a
 * mapping onto a window's client area. Each test builds a profile with Profile and calls Rebuild;
 * Extent and the outline are read straight after it, while Shown and the mappings first need
 * Layout with a client size. The cases trace the five percent margin, the pile drawn one and a
 * half times its diameter, the fallback extent when nothing has depth, the padding that keeps one
 * unit the same size across and down, and the rounding of coordinates to pixels.
 */
#include "side_view_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Absolute tolerance for values compared after conversion to double; the extents here are at most
// tens of units, so it allows only rounding noise.
constexpr double Tolerance = 1e-12;

// Chains the bands down from the ground: bottoms {10, 25} give bands 0 to 10 and 10 to 25, all of
// soil type 1, which counts as clay.
TSideViewProfile Profile(const std::vector<long double>& bottoms, long double od, long double length,
                         long double head)
{
    TSideViewProfile profile;
    long double top = 0;
    for (long double bottom : bottoms) {
        profile.Bands.push_back({top, bottom, 1});
        top = bottom;
    }
    profile.OD = od;
    profile.PLength = length;
    profile.HeadCoord = head;
    return profile;
}

void ExpectRect(const TWorldRect& actual, const TWorldRect& expected)
{
    EXPECT_NEAR(static_cast<double>(actual.Left), static_cast<double>(expected.Left), Tolerance);
    EXPECT_NEAR(static_cast<double>(actual.Right), static_cast<double>(expected.Right), Tolerance);
    EXPECT_NEAR(static_cast<double>(actual.Top), static_cast<double>(expected.Top), Tolerance);
    EXPECT_NEAR(static_cast<double>(actual.Bottom), static_cast<double>(expected.Bottom), Tolerance);
}

// One length unit has the same size across and down.
void ExpectTrueProportion(const TWorldRect& shown, int width, int height)
{
    // Compares world units per pixel: the shown width over the client width against the shown
    // depth over the client height.
    EXPECT_NEAR(static_cast<double>((shown.Right - shown.Left) / width),
                static_cast<double>((shown.Bottom - shown.Top) / height), Tolerance);
}

struct ExtentCase {
    const char* name;
    std::vector<long double> bottoms;
    long double od, length, head;
    TWorldRect expected;
};

TEST(SideViewGeometryTest, ExtentCoversPileAndLayersWithAFivePercentMargin)
{
    // First case worked: a diameter of 2 drawn 1.5 times wide gives a half width of 1.5, and 1.5 ×
    // 1.05 = 1.575; the pile reaches 0 + 30, below the last layer at 25, so the bottom is 30 ×
    // 1.05 = 31.5. A head at -2 ends the pile at 28, giving 29.4 below and -2.1 above; a head at 5
    // with length 10 ends at 15, so the layer at 25 rules and gives 26.25.
    const ExtentCase cases[] = {
        {"the deeper pile sets the bottom", {10, 25}, 2, 30, 0, {-1.575L, 1.575L, 0, 31.5L}},
        {"the deeper layer sets the bottom", {10, 40}, 2, 30, 0, {-1.575L, 1.575L, 0, 42}},
        {"a head above ground sets the top", {10, 25}, 2, 30, -2, {-1.575L, 1.575L, -2.1L, 29.4L}},
        {"a head below ground keeps the ground on top", {10, 25}, 2, 10, 5, {-1.575L, 1.575L, 0, 26.25L}},
    };
    for (const ExtentCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSideViewGeometry geometry;
        geometry.Rebuild(Profile(c.bottoms, c.od, c.length, c.head));
        EXPECT_TRUE(geometry.HasDepthScale());
        ExpectRect(geometry.Extent(), c.expected);
    }
}

TEST(SideViewGeometryTest, ThePileIsDrawnOneAndAHalfTimesAsWideFromItsHead)
{
    TSideViewGeometry geometry;
    // Head -2 and length 30 put the outline from y = -2 to 28, and half its drawn width is 1.5 × 2
    // / 2 = 1.5.
    geometry.Rebuild(Profile({10, 25}, 2, 30, -2));

    ASSERT_EQ(geometry.DataG().size(), 1u);
    const TPileOutline& pile = geometry.DataG()[0];
    EXPECT_EQ(pile.TopLeft.X, -1.5L);
    EXPECT_EQ(pile.TopRight.X, 1.5L);
    EXPECT_EQ(pile.BottomLeft.X, -1.5L);
    EXPECT_EQ(pile.BottomRight.X, 1.5L);
    EXPECT_EQ(pile.TopLeft.Y, -2);
    EXPECT_EQ(pile.TopRight.Y, -2);
    EXPECT_EQ(pile.BottomLeft.Y, 28);
    EXPECT_EQ(pile.BottomRight.Y, 28);
    // diam1 gives the drawn width 3, and dleng1 the length 30 rather than the depth 28 the pile
    // reaches.
    EXPECT_EQ(geometry.diam1(), 3);
    EXPECT_EQ(geometry.dleng1(), 30);
}

TEST(SideViewGeometryTest, ANewProjectHasNoDepthScaleAndShowsTheExtentOfANewView)
{
    TSideViewGeometry geometry;
    // Bottoms {0} give one band from 0 to 0 and the pile has no size, so nothing has depth.
    geometry.Rebuild(Profile({0}, 0, 0, 0));
    geometry.Layout(400, 200);

    EXPECT_FALSE(geometry.HasDepthScale());
    // The fallback extent is 20 wide and 10 deep; at 400 by 200 pixels both give 0.05 units a
    // pixel, so nothing is padded and x = 0 lands in the middle at 200 with the ground on the top
    // edge.
    ExpectRect(geometry.Extent(), {-10, 10, 0, 10});
    const auto ground = geometry.WorldToScreen(0, 0);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->X, 200);
    EXPECT_EQ(ground->Y, 0);
}

TEST(SideViewGeometryTest, APileWithoutLengthOrLayersHasNoDepthScale)
{
    TSideViewGeometry geometry;
    // A diameter of 12 alone gives no depth scale when neither the pile nor any layer reaches
    // below the ground.
    geometry.Rebuild(Profile({0, 0}, 12, 0, 0));
    EXPECT_FALSE(geometry.HasDepthScale());
    ExpectRect(geometry.Extent(), {-10, 10, 0, 10});
}

TEST(SideViewGeometryTest, WithoutLayersTheExtentStaysAndNoPileIsDrawn)
{
    TSideViewGeometry geometry;
    geometry.Rebuild(Profile({10, 25}, 2, 30, 0));
    // The second profile has no bands: Rebuild keeps the extent of the first and leaves no pile
    // outline.
    geometry.Rebuild(Profile({}, 4, 50, 0));

    EXPECT_TRUE(geometry.DataG().empty());
    ExpectRect(geometry.Extent(), {-1.575L, 1.575L, 0, 31.5L});
}

struct ProportionCase {
    const char* name;
    int width, height;
    bool showsMoreWidth;
};

TEST(SideViewGeometryTest, LayoutKeepsTrueProportionForWideAndNarrowWindows)
{
    // At 632 by 422 the extent needs about 0.005 units a pixel across but 0.075 down, so the width
    // is padded on both sides; at 10 by 422 it needs 0.315 across, so the depth is padded instead,
    // all of it below since the top stays at the ground.
    const ProportionCase cases[] = {
        {"wide window", 632, 422, true},
        {"narrow window", 10, 422, false},
    };
    for (const ProportionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSideViewGeometry geometry;
        geometry.Rebuild(Profile({10, 25}, 2, 30, 0));
        geometry.Layout(c.width, c.height);

        const TWorldRect shown = geometry.Shown();
        ExpectTrueProportion(shown, c.width, c.height);
        EXPECT_NEAR(static_cast<double>(shown.Left), static_cast<double>(-shown.Right), Tolerance);
        EXPECT_EQ(shown.Top, 0);
        if (c.showsMoreWidth) {
            EXPECT_GT(shown.Right, 1.575L);
            EXPECT_NEAR(static_cast<double>(shown.Bottom), 31.5, Tolerance);
        } else {
            EXPECT_NEAR(static_cast<double>(shown.Right), 1.575, Tolerance);
            EXPECT_GT(shown.Bottom, 31.5L);
        }
    }
}

TEST(SideViewGeometryTest, ANarrowWindowShowsMoreAboveAHeadAboveGroundToo)
{
    TSideViewGeometry geometry;
    geometry.Rebuild(Profile({10, 25}, 2, 30, -2));
    // With the head above ground, some of the narrow window's extra depth goes above -2.1, which
    // moves the ground line down from the top edge.
    geometry.Layout(10, 422);

    const TWorldRect shown = geometry.Shown();
    ExpectTrueProportion(shown, 10, 422);
    EXPECT_LT(shown.Top, -2.1L);
    const auto ground = geometry.WorldToScreen(0, 0);
    ASSERT_TRUE(ground);
    EXPECT_GT(ground->Y, 0);
}

TEST(SideViewGeometryTest, APileOfNoDiameterTakesItsWidthFromTheDepthScale)
{
    TSideViewGeometry geometry;
    // With no diameter the extent is 0 wide, so the width comes wholly from padding: 31.5 deep
    // over 300 pixels is 0.105 a pixel, or 42 across for 400 pixels, centred on the axis.
    geometry.Rebuild(Profile({10, 25}, 0, 30, 0));
    geometry.Layout(400, 300);

    const TWorldRect shown = geometry.Shown();
    ExpectTrueProportion(shown, 400, 300);
    EXPECT_NEAR(static_cast<double>(shown.Left), static_cast<double>(-shown.Right), Tolerance);
    const auto axis = geometry.WorldToScreen(0, 31.5L);
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->X, 200);
    EXPECT_EQ(axis->Y, 300);
}

TEST(SideViewGeometryTest, MappingsRunBetweenTheShownPlaneAndTheClientArea)
{
    TSideViewGeometry geometry;
    geometry.Rebuild(Profile({10, 25}, 2, 30, 0));
    // 600 by 422 pads the width, so the shown plane's corners land on the client area's corners
    // and the centre pixel (300, 211) maps back to half of 31.5.
    geometry.Layout(600, 422);
    const TWorldRect shown = geometry.Shown();

    const auto topLeft = geometry.WorldToScreen(shown.Left, shown.Top);
    const auto bottomRight = geometry.WorldToScreen(shown.Right, shown.Bottom);
    ASSERT_TRUE(topLeft && bottomRight);
    EXPECT_EQ(topLeft->X, 0);
    EXPECT_EQ(topLeft->Y, 0);
    EXPECT_EQ(bottomRight->X, 600);
    EXPECT_EQ(bottomRight->Y, 422);

    const auto middle = geometry.ScreenToWorld(300, 211);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(static_cast<double>(middle->X), 0, Tolerance);
    EXPECT_NEAR(static_cast<double>(middle->Y), 15.75, Tolerance);
    EXPECT_EQ(DepthCaption(middle->Y, '.'), "  Depth: 15.8");
}

TEST(SideViewGeometryTest, AnEmptyClientAreaMapsNothing)
{
    TSideViewGeometry geometry;
    geometry.Rebuild(Profile({10, 25}, 2, 30, 0));
    // A client area of no width or no height has no scale, so neither direction gives a point.
    for (const auto& [width, height] : {std::pair{0, 300}, std::pair{300, 0}}) {
        geometry.Layout(width, height);
        EXPECT_FALSE(geometry.WorldToScreen(0, 0));
        EXPECT_FALSE(geometry.ScreenToWorld(0, 0));
    }
}

TEST(SideViewGeometryTest, PixelsRoundHalvesToEvenAndStayDefinedFarOut)
{
    // Halves go to the even neighbour; values beyond ten million are clamped to plus or minus
    // 10000000, and a NaN becomes 0.
    EXPECT_EQ(RoundToPixel(2.5L), 2);
    EXPECT_EQ(RoundToPixel(3.5L), 4);
    EXPECT_EQ(RoundToPixel(-2.5L), -2);
    EXPECT_EQ(RoundToPixel(2.4999L), 2);
    EXPECT_EQ(RoundToPixel(1e30L), 10000000);
    EXPECT_EQ(RoundToPixel(-1e30L), -10000000);
    EXPECT_EQ(RoundToPixel(std::numeric_limits<long double>::quiet_NaN()), 0);
}

}  // namespace
