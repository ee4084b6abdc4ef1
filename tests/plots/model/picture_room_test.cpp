#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "graph_plot.h"
#include "picture_room.h"
#include "printer_page.h"

namespace {

// At 600 pixels per inch the plot's text is 87 pixels high (10.5 points); the smallest legible
// type is 50 pixels, which gives the caption side 2 * 50 + 600 div 8 + 50 div 8 = 181 pixels.
constexpr TPixelPoint Dpi600{600, 600};
constexpr int PlotText = 87;

// A7 paper, 74 by 105 mm, in pixels at 600 per inch.
constexpr TPixelPoint A7{1748, 2480};
constexpr TPixelPoint A7Landscape{2480, 1748};

enum class Option { None, Layers, ThreeGraphs, TitleBelow };

void SetOption(TGraphPlot& plot, Option option)
{
    plot.ShowLayers = option == Option::Layers;
    plot.ShowThree = option == Option::ThreeGraphs;
    if (option == Option::TitleBelow)
        plot.UserCaption = "Pile P-3";
}

struct RoomCase {
    std::string name;
    TPixelPoint paper;
    TPageMargins margins;
    Option option;
    bool across;
    bool down;
    friend void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.name; }
};

class PrintedPageRoomTest : public testing::TestWithParam<RoomCase> {};

}  // namespace

TEST_P(PrintedPageRoomTest, MarginsLeaveTheGraphRoomOrNot)
{
    const RoomCase& c = GetParam();
    const TPrinterPage page{c.paper.x, c.paper.y, {}, c.margins};
    TGraphPlot plot;
    SetOption(plot, c.option);
    const TPictureRoom room = PrintedPageRoom(plot, page, PlotText, Dpi600);
    EXPECT_EQ(room.Across, c.across);
    EXPECT_EQ(room.Down, c.down);
    EXPECT_EQ(room.Enough(), c.across && c.down);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintedPageRoomTest,
    testing::Values(
        // Side margins wider together than the paper.
        RoomCase{"A7, side margins of 2.5 in", A7, {2500, 1000, 2500, 1000}, Option::None, false, true},
        // 0.91 in between the margins: the drawing would leave the page blank.
        RoomCase{"A7, inch margins", A7, {1000, 1000, 1000, 1000}, Option::None, false, true},
        RoomCase{"A7 landscape, inch margins", A7Landscape, {1000, 1000, 1000, 1000}, Option::None, true, false},
        RoomCase{"A7 landscape, half-inch top and bottom", A7Landscape, {1000, 500, 1000, 500}, Option::None, true, true},
        RoomCase{"Letter, inch margins, soil layers", {5100, 6600}, {1000, 1000, 1000, 1000}, Option::Layers, true,
                 true},
        // 700 pixels between the margins: over an inch, but the strip takes 600 and the captions 181.
        RoomCase{"1.17 in across", {1000, 2400}, {250, 250, 250, 250}, Option::None, true, true},
        RoomCase{"1.17 in across, soil layers", {1000, 2400}, {250, 250, 250, 250}, Option::Layers, false, true},
        RoomCase{"1.17 in across, three graphs", {1000, 2400}, {250, 250, 250, 250}, Option::ThreeGraphs, true, true},
        // 650 pixels: the three graphs would share 650 - 1 - 181 - 500 pixels.
        RoomCase{"1.08 in across, three graphs", {950, 2400}, {250, 250, 250, 250}, Option::ThreeGraphs, false,
                 true},
        RoomCase{"an inch down with a title below", {2400, 900}, {250, 250, 250, 250}, Option::TitleBelow, true,
                 true},
        RoomCase{"just under an inch down", {2400, 899}, {250, 250, 250, 250}, Option::None, true, false}));

TEST(PictureRoom, PrintingDecidesAtTheSmallestLegibleType)
{
    EXPECT_EQ(SmallestPrintedTextHeight(PlotText, Dpi600), 50);
    EXPECT_EQ(SmallestPrintedTextHeight(30, Dpi600), 30) << "text already smaller stays as it is";
}

TEST(PictureRoom, BoundsUnderAnInchEitherWayHoldNoPicture)
{
    TDrawArea area;
    area.PixelsPerInch = {100, 200};
    area.Bounds = {10, 20, 110, 220};
    EXPECT_TRUE(BoundsHoldPicture(area));
    area.Bounds.Right = 109;
    EXPECT_FALSE(BoundsHoldPicture(area));
    area.Bounds = {10, 20, 110, 219};
    EXPECT_FALSE(BoundsHoldPicture(area));
}

struct LeastCase {
    Option option;
    TPixelPoint least;
    friend void PrintTo(const LeastCase& c, std::ostream* out) { *out << "option " << static_cast<int>(c.option); }
};

class LeastPictureRoomTest : public testing::TestWithParam<LeastCase> {};

// The least room is what the page room asks for: a pixel less either way and there is none.
TEST_P(LeastPictureRoomTest, IsTheEdgeOfThePagesRoom)
{
    TGraphPlot plot;
    SetOption(plot, GetParam().option);
    const TPixelPoint least = LeastPictureRoom(plot, PlotText, Dpi600);
    EXPECT_EQ(least, GetParam().least);
    const TPageMargins margins{1000, 500, 1000, 500};
    const auto roomBetween = [&](int width, int height) {
        return PrintedPageRoom(plot, {width + 1200, height + 600, {}, margins}, PlotText, Dpi600);
    };
    EXPECT_TRUE(roomBetween(least.x, least.y).Enough());
    EXPECT_FALSE(roomBetween(least.x - 1, least.y).Across);
    EXPECT_FALSE(roomBetween(least.x, least.y - 1).Down);
}

INSTANTIATE_TEST_SUITE_P(
    Plots, LeastPictureRoomTest,
    testing::Values(LeastCase{Option::None, {600, 600}},  // an inch either way
                    // The graph's frame, the 181 pixels of the captions and the strip's inch.
                    LeastCase{Option::Layers, {783, 600}},
                    // Three graphs a pixel wide with the 500 pixels of their two gaps.
                    LeastCase{Option::ThreeGraphs, {685, 600}}, LeastCase{Option::TitleBelow, {600, 600}}));
