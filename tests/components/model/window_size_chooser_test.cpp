#include "window_size_chooser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace {

// A window with margin 4, grid frame 5, 30 pixels of bands, buttons 200 wide, a label column of
// 20 and four data columns of 100, heading 40, rows of 20, 12 rows, scroll bars of 16.
// Base width: 2*4 + 5 + 20 = 33, all columns 433. Base height: 8 + 5 + 30 + 40 = 83, all rows 323.
WindowSizingInput Window()
{
    WindowSizingInput in;
    in.margin = 4;
    in.gridFrame = 5;
    in.bands = 30;
    in.minimumWidth = 208;
    in.labelColumnWidth = 20;
    in.columnWidths = {100, 100, 100, 100};
    in.firstColumn = 0;
    in.columnsVisible = 4;
    in.headingHeight = 40;
    in.rowHeight = 20;
    in.rowCount = 12;
    in.firstRow = 0;
    in.rowsVisible = 5;
    in.verticalScrollBarWidth = 16;
    in.horizontalScrollBarHeight = 16;
    return in;
}

struct OverflowCase {
    int width, height, requestedWidth, requestedHeight;
    long long expected;
};

class OverflowAreaTest : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowAreaTest, CountsTheAreaOutsideTheRequest)
{
    const OverflowCase& c = GetParam();
    EXPECT_EQ(OverflowArea(c.width, c.height, c.requestedWidth, c.requestedHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OverflowAreaTest,
                         ::testing::Values(OverflowCase{100, 100, 100, 100, 0}, OverflowCase{90, 80, 100, 100, 0},
                                           OverflowCase{100, 120, 100, 100, 2000},
                                           OverflowCase{80, 120, 100, 100, 2000},
                                           OverflowCase{120, 100, 100, 100, 2000},
                                           OverflowCase{120, 90, 100, 100, 2000},
                                           OverflowCase{120, 120, 100, 100, 4400},
                                           // Large windows do not overflow 32-bit products.
                                           OverflowCase{100000, 100000, 1, 1, 9999999999LL}));

struct ChoiceCase {
    const char* name;
    int requestedWidth, requestedHeight;
    SizingEdge edge;
    WindowLayoutChoice expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChooseWindowLayoutTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseWindowLayoutTest, PicksTheLeastOverflow)
{
    WindowSizingInput in = Window();
    in.requestedWidth = GetParam().requestedWidth;
    in.requestedHeight = GetParam().requestedHeight;
    in.edge = GetParam().edge;
    EXPECT_EQ(ChooseWindowLayout(in), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ChooseWindowLayoutTest,
    ::testing::Values(
        // Room for everything: all columns and rows, no overflow.
        ChoiceCase{"large", 1000, 1000, SizingEdge::BottomRight, {433, 323, 0, 4, 0, 12}},
        // Exactly the size of everything ties at zero with later candidates; the first wins.
        ChoiceCase{"exact", 433, 323, SizingEdge::BottomRight, {433, 323, 0, 4, 0, 12}},
        // Lower than all rows: all columns with scrolled rows (and the vertical scroll bar).
        // Rows: 83 + 20, then more while the height plus a row stays below 200: 183 with 5 rows.
        ChoiceCase{"short", 1000, 200, SizingEdge::Bottom, {433 + 16, 183, 0, 4, 0, 5}},
        // Narrower than all columns: scrolled columns (33 + 2 * 100) with all rows and the
        // horizontal scroll bar.
        ChoiceCase{"narrow", 250, 1000, SizingEdge::Right, {233, 323 + 16, 0, 2, 0, 12}},
        // Both smaller: scrolled both ways.
        ChoiceCase{"small", 250, 200, SizingEdge::BottomRight, {233 + 16, 183 + 16, 0, 2, 0, 5}},
        // Narrower than the buttons: columns are added up to the minimum width.
        ChoiceCase{"tiny", 50, 1000, SizingEdge::Right, {233, 323 + 16, 0, 2, 0, 12}}));

TEST(ChooseWindowLayoutTest, KeepsOneColumnWhenNoneFits)
{
    WindowSizingInput in = Window();
    in.minimumWidth = 0;
    in.requestedWidth = 50;
    in.requestedHeight = 1000;
    in.edge = SizingEdge::Right;
    EXPECT_EQ(ChooseWindowLayout(in), (WindowLayoutChoice{133, 323 + 16, 0, 1, 0, 12}));
}

TEST(ChooseWindowLayoutTest, DraggingTheLeftEdgeAddsColumnsToTheLeft)
{
    WindowSizingInput in = Window();
    in.firstColumn = 3;
    in.columnsVisible = 1;
    in.requestedWidth = 340;
    in.requestedHeight = 1000;
    in.edge = SizingEdge::Left;
    // From column 3 nothing more fits to the right; columns 2 and 1 are added to the left.
    EXPECT_EQ(ChooseWindowLayout(in), (WindowLayoutChoice{333, 323 + 16, 1, 3, 0, 12}));
}

TEST(ChooseWindowLayoutTest, VerticalDragKeepsTheColumnsInView)
{
    WindowSizingInput in = Window();
    in.firstColumn = 1;
    in.columnsVisible = 2;
    in.requestedWidth = 250;
    in.requestedHeight = 200;
    in.edge = SizingEdge::Bottom;
    EXPECT_EQ(ChooseWindowLayout(in), (WindowLayoutChoice{233 + 16, 183 + 16, 1, 2, 0, 5}));
}

TEST(ChooseWindowLayoutTest, HorizontalDragKeepsTheRowsInView)
{
    WindowSizingInput in = Window();
    in.firstRow = 4;
    in.rowsVisible = 3;
    in.requestedWidth = 1000;
    in.requestedHeight = 150;
    in.edge = SizingEdge::Right;
    EXPECT_EQ(ChooseWindowLayout(in), (WindowLayoutChoice{433 + 16, 143, 0, 4, 4, 3}));
}

TEST(ChooseWindowLayoutTest, FirstRowMovesUpSoTheRowsFitTheTable)
{
    WindowSizingInput in = Window();
    in.firstRow = 10;
    in.requestedWidth = 1000;
    in.requestedHeight = 200;
    in.edge = SizingEdge::Bottom;
    // Five rows in view from row 10 would pass the twelfth row; the view starts at row 7.
    EXPECT_EQ(ChooseWindowLayout(in), (WindowLayoutChoice{433 + 16, 183, 0, 4, 7, 5}));
}

TEST(ChooseWindowLayoutTest, RefusesAGridWithoutDataColumns)
{
    WindowSizingInput in = Window();
    in.columnWidths.clear();
    try {
        ChooseWindowLayout(in);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "There must be at least 2 columns in grid");
    }
}

struct SnapCase {
    SizingEdge edge;
    SizingRect expected;
};

class SnapSizingRectTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapSizingRectTest, MovesTheDraggedEdges)
{
    const SizingRect dragged{100, 200, 400, 500};
    EXPECT_EQ(SnapSizingRect(dragged, GetParam().edge, 250, 200), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, SnapSizingRectTest,
                         ::testing::Values(SnapCase{SizingEdge::BottomRight, {100, 200, 350, 400}},
                                           SnapCase{SizingEdge::Right, {100, 200, 350, 400}},
                                           SnapCase{SizingEdge::Left, {150, 200, 400, 400}},
                                           SnapCase{SizingEdge::Top, {100, 300, 350, 500}},
                                           SnapCase{SizingEdge::TopLeft, {150, 300, 400, 500}},
                                           SnapCase{SizingEdge::TopRight, {100, 300, 350, 500}},
                                           SnapCase{SizingEdge::BottomLeft, {150, 200, 400, 400}}));

struct ResizeCase {
    SizingRect after;
    std::optional<SizingEdge> expected;
};

class EdgeOfResizeTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(EdgeOfResizeTest, TellsTheDraggedEdge)
{
    EXPECT_EQ(EdgeOfResize({100, 100, 300, 300}, GetParam().after), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Geometries, EdgeOfResizeTest,
                         ::testing::Values(ResizeCase{{100, 100, 300, 300}, std::nullopt},
                                           ResizeCase{{120, 100, 300, 300}, SizingEdge::Left},
                                           ResizeCase{{100, 100, 350, 300}, SizingEdge::Right},
                                           ResizeCase{{100, 80, 300, 300}, SizingEdge::Top},
                                           ResizeCase{{100, 100, 300, 320}, SizingEdge::Bottom},
                                           ResizeCase{{90, 90, 300, 300}, SizingEdge::TopLeft},
                                           ResizeCase{{100, 90, 310, 300}, SizingEdge::TopRight},
                                           ResizeCase{{90, 100, 300, 310}, SizingEdge::BottomLeft},
                                           ResizeCase{{100, 100, 310, 310}, SizingEdge::BottomRight},
                                           // A move without resize drags nothing.
                                           ResizeCase{{150, 150, 350, 350}, std::nullopt}));

}  // namespace
