#pragma once
// The snapping of a table window's size to whole grid columns and rows. When the user resizes
// the window, four layouts are weighed against the requested size: all columns or a scrolled
// run of them, each with all rows or a scrolled run of them. The layout that overflows the
// requested size by the least area wins, ties going to the earlier one, and the window takes
// that layout's size. All sizes are client sizes in pixels.

#include <optional>
#include <vector>

// The edge or corner the user dragged.
enum class SizingEdge { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct SizingRect {
    int left = 0;
    int top = 0;
    int right = 0;   // exclusive
    int bottom = 0;  // exclusive
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const SizingRect&, const SizingRect&) = default;
};

struct WindowSizingInput {
    int requestedWidth = 0;
    int requestedHeight = 0;
    SizingEdge edge = SizingEdge::BottomRight;
    int margin = 0;
    // What the grid's frame adds to its cells.
    int gridFrame = 0;
    // The heights of the bands under the grid: row buttons, comments, help picture.
    int bands = 0;
    // The window is never narrower than this (its row buttons).
    int minimumWidth = 0;
    int labelColumnWidth = 0;
    std::vector<int> columnWidths;  // the data columns
    int firstColumn = 0;            // first data column in view
    int columnsVisible = 0;
    int headingHeight = 0;
    int rowHeight = 0;
    int rowCount = 0;
    int firstRow = 0;  // first data row in view
    int rowsVisible = 0;
    int verticalScrollBarWidth = 0;
    int horizontalScrollBarHeight = 0;
};

struct WindowLayoutChoice {
    int width = 0;
    int height = 0;
    int firstColumn = 0;
    int columnsVisible = 0;
    int firstRow = 0;
    int rowsVisible = 0;
    friend bool operator==(const WindowLayoutChoice&, const WindowLayoutChoice&) = default;
};

// The area by which a layout of width x height overflows the requested size.
long long OverflowArea(int width, int height, int requestedWidth, int requestedHeight);

// The winning layout. A grid without data columns raises std::logic_error with
// "There must be at least 2 columns in grid".
WindowLayoutChoice ChooseWindowLayout(const WindowSizingInput& input);

// The dragged rectangle given the chosen size: the dragged edges move, the opposite ones stay.
SizingRect SnapSizingRect(const SizingRect& dragged, SizingEdge edge, int width, int height);

// Which edge or corner a resize from one geometry to another dragged; none when the size did not
// change.
std::optional<SizingEdge> EdgeOfResize(const SizingRect& before, const SizingRect& after);
