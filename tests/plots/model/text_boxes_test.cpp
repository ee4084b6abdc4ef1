#include "text_boxes.h"

#include <gtest/gtest.h>

TEST(TextBoxesMeet, OverlappingOrWithoutAPixelOfPaperBetween)
{
    const TPixelRect box{10, 10, 20, 20};  // pixels 10 .. 19
    struct Case {
        const char* what;
        TPixelRect other;
        bool meet;
    };
    const Case cases[] = {
        {"overlapping", {15, 15, 25, 25}, true},
        {"side by side", {20, 10, 30, 20}, true},
        {"a pixel of paper to the right", {21, 10, 31, 20}, false},
        {"a pixel of paper above", {10, 0, 20, 9}, false},
        {"touching only at a corner", {20, 20, 30, 30}, true},
        {"far off", {100, 100, 110, 110}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextBoxesMeet(box, c.other), c.meet) << c.what;
        EXPECT_EQ(TextBoxesMeet(c.other, box), c.meet) << c.what;
    }
}

// A y caption read upward in the column 0 .. 12, centred on row 150 of a picture 300 high, with
// the title's line on top (rows 0 .. 12) and the x caption's at the bottom (rows 280 .. 299).
TEST(FreeSpan, BoxesCrossingTheBandEndTheSpanOnTheirSide)
{
    const TPixelRect column{0, 0, 13, 300};
    const TPixelRect title{5, 0, 420, 13};
    const TPixelRect xCaption{40, 280, 400, 300};
    struct Case {
        const char* what;
        std::vector<TPixelRect> placed;
        int first;
        int end;
    };
    const Case cases[] = {
        {"nothing placed", {}, 1, 299},
        {"the title reaching into the column", {title}, 14, 299},
        {"the x caption beside the column", {xCaption}, 1, 299},
        {"both, the x caption reaching in", {title, {5, 280, 400, 300}}, 14, 279},
    };
    for (const Case& c : cases) {
        const TSpan span = FreeSpan(TAxis::Y, 150, 1, 299, column, c.placed);
        EXPECT_EQ(span.First, c.first) << c.what;
        EXPECT_EQ(span.End, c.end) << c.what;
    }
    const TSpan covered = FreeSpan(TAxis::Y, 150, 1, 299, column, {{0, 140, 30, 160}});
    EXPECT_LE(covered.End, covered.First) << "a box over the centre leaves no room";
}

// The label "-0.01" read upward on the y axis, centred on the graph's top edge (row 100), meets
// the x axis's label "-1000" above the graph (rows 80 .. 95); it moves down just clear of it.
TEST(ClearPlace, MovedTheSmallerWayJustClearOrLeftOut)
{
    const TPixelRect within{1, 1, 799, 599};
    const TPixelRect xLabel{30, 80, 70, 96};
    const TPixelRect yLabel{20, 84, 34, 116};
    struct Case {
        const char* what;
        TPixelRect wanted;
        std::vector<TPixelRect> placed;
        TAxis axis;
        int maxShift;
        std::optional<TPixelRect> expected;
    };
    const Case cases[] = {
        {"meets nothing: where it wants to be", yLabel, {{200, 80, 240, 96}}, TAxis::Y, 16, yLabel},
        {"down, a pixel of paper below the x label", yLabel, {xLabel}, TAxis::Y, 16, TPixelRect{20, 97, 34, 129}},
        {"more than half its length: left out", yLabel, {xLabel}, TAxis::Y, 12, std::nullopt},
        {"up, the smaller way", {20, 150, 34, 182}, {{10, 170, 40, 300}}, TAxis::Y, 16, TPixelRect{20, 137, 34, 169}},
        {"along x past two boxes", {100, 10, 140, 20}, {{90, 10, 110, 20}, {111, 10, 120, 20}}, TAxis::X, 30,
         TPixelRect{121, 10, 161, 20}},
        {"not out of the picture", {5, 10, 45, 20}, {{30, 10, 60, 20}}, TAxis::X, 30, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClearPlace(c.wanted, c.placed, c.axis, c.maxShift, within), c.expected) << c.what;
}
