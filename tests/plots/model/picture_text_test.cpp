#include "picture_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "draw_layout.h"
#include "graph_plot.h"

// A t-z plot (x axis below) saved at 72 pixels per inch: 6 by 4 inches hold four times the
// default type with half the picture for the graph; 2 by 2 inches hold the default type only.
TEST(GraphsHoldHalf, TheGraphTakesHalfThePictureEachWay)
{
    TGraphPlot plot;
    plot.XOnTop = false;
    struct Case {
        const char* what;
        int width;
        int height;
        int h;
        bool holds;
    };
    const Case cases[] = {
        {"6 by 4 in, default type", 432, 288, 10, true},
        {"6 by 4 in, four times the type", 432, 288, 40, true},
        {"2 by 2 in, default type", 144, 144, 10, true},
        {"2 by 2 in, twice the type", 144, 144, 20, false},
        {"2 by 2 in, four times the type", 144, 144, 40, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GraphsHoldHalf(BitmapLayout(plot, c.width, c.height, c.h, {72, 72}), false), c.holds) << c.what;

    // Three graphs share the width with the two gaps between them, which grow with the type.
    plot.ShowThree = true;
    EXPECT_TRUE(GraphsHoldHalf(BitmapLayout(plot, 432, 288, 10, {72, 72}), true));
    EXPECT_FALSE(GraphsHoldHalf(BitmapLayout(plot, 432, 288, 40, {72, 72}), true));
}

TEST(PictureTextHeight, TheLargestHeightThatThePictureHolds)
{
    std::vector<int> asked;
    const auto holdsUpTo = [&](int largest) {
        return [&asked, largest](int height) {
            asked.push_back(height);
            return height <= largest;
        };
    };
    EXPECT_EQ(PictureTextHeight(40, 6, holdsUpTo(40)), 40) << "held as it is";
    EXPECT_EQ(asked, std::vector<int>{40}) << "and asked once";
    EXPECT_EQ(PictureTextHeight(40, 6, holdsUpTo(17)), 17);
    EXPECT_EQ(PictureTextHeight(40, 6, holdsUpTo(39)), 39);
    EXPECT_EQ(PictureTextHeight(40, 6, holdsUpTo(6)), 6);
    EXPECT_EQ(PictureTextHeight(40, 6, holdsUpTo(2)), 6) << "never below the smallest legible height";
    EXPECT_EQ(PictureTextHeight(4, 6, holdsUpTo(2)), 4) << "type already below it stays";
    asked.clear();
    PictureTextHeight(700, 100, holdsUpTo(350));
    EXPECT_LE(asked.size(), 11u) << "found by halving";
}
