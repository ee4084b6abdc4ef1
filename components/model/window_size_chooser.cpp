/*
 * Chooses the window size for a grid while a sizing edge is dragged. ChooseWindowLayout builds
 * four candidates: all columns or a scrolled run of columns, crossed with all rows or a scrolled
 * run of rows. Each candidate adds a scroll bar's width or height where a direction scrolls, and
 * the candidate whose area outside the requested size is least wins. SnapSizingRect fits a dragged
 * rectangle to a chosen size, and EdgeOfResize finds the SizingEdge that a before/after rectangle
 * pair implies.
 */
#include "window_size_chooser.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

namespace {

struct ColumnLayout {
    int width = 0;
    int first = 0;
    int count = 0;
};

struct RowLayout {
    int height = 0;
    int first = 0;
    int count = 0;
};

bool DragsLeft(SizingEdge edge)
{
    return edge == SizingEdge::Left || edge == SizingEdge::TopLeft || edge == SizingEdge::BottomLeft;
}

bool DragsTop(SizingEdge edge)
{
    return edge == SizingEdge::Top || edge == SizingEdge::TopLeft || edge == SizingEdge::TopRight;
}

int SumOfWidths(const std::vector<int>& widths, int first, int count)
{
    return std::accumulate(widths.begin() + first, widths.begin() + first + count, 0);
}

// The width is never below minimumWidth.
ColumnLayout AllColumns(const WindowSizingInput& in, int base)
{
    const int count = static_cast<int>(in.columnWidths.size());
    return {std::max(base + SumOfWidths(in.columnWidths, 0, count), in.minimumWidth), 0, count};
}

// Dragging only the top or bottom keeps the visible columns, clamped to the grid. Otherwise
// columns are added rightward from firstColumn, then leftward, while the width is under
// minimumWidth or the next column still fits in requestedWidth. Example: base 50, widths 100, 100,
// 100, first 1, request 270: columns 1 and 2 give 250, and column 0 would make 350, so the run is
// 1 to 2 at width 250.
ColumnLayout ScrolledColumns(const WindowSizingInput& in, int base)
{
    const std::vector<int>& widths = in.columnWidths;
    const int columns = static_cast<int>(widths.size());
    const int first = std::clamp(in.firstColumn, 0, columns - 1);
    if (in.edge == SizingEdge::Top || in.edge == SizingEdge::Bottom) {
        const int count = std::clamp(in.columnsVisible, 1, columns - first);
        return {std::max(base + SumOfWidths(widths, first, count), in.minimumWidth), first, count};
    }
    ColumnLayout layout{base, first, 0};
    const auto takes = [&](int column) {
        return layout.width < in.minimumWidth || layout.width + widths[column] <= in.requestedWidth;
    };
    while (layout.first + layout.count < columns && takes(layout.first + layout.count))
        layout.width += widths[layout.first + layout.count++];
    while (layout.first > 0 && takes(layout.first - 1)) {
        --layout.first;
        ++layout.count;
        layout.width += widths[layout.first];
    }
    // A grid needs one data column in view, however narrow the request.
    if (layout.count == 0) {
        layout.count = 1;
        layout.width += widths[layout.first];
    }
    layout.width = std::max(layout.width, in.minimumWidth);
    return layout;
}

RowLayout AllRows(const WindowSizingInput& in, int base)
{
    return {base + in.rowCount * in.rowHeight, 0, in.rowCount};
}

// Dragging only the left or right keeps the visible rows. Otherwise one row is taken whenever any
// exist, and more are added while the height stays strictly below requestedHeight. With base 40,
// row height 20 and request 125, the heights are 60, 80, 100 and 120, so four rows. The first row
// is then clamped so the run ends within the grid.
RowLayout ScrolledRows(const WindowSizingInput& in, int base)
{
    if (in.edge == SizingEdge::Left || in.edge == SizingEdge::Right) {
        const int count = std::clamp(in.rowsVisible, 0, in.rowCount);
        const int first = std::clamp(in.firstRow, 0, in.rowCount - count);
        return {base + count * in.rowHeight, first, count};
    }
    RowLayout layout{base, in.firstRow, 0};
    if (in.rowCount > 0) {
        layout.height += in.rowHeight;
        layout.count = 1;
    }
    while (layout.count < in.rowCount && layout.height + in.rowHeight < in.requestedHeight) {
        layout.height += in.rowHeight;
        ++layout.count;
    }
    layout.first = std::clamp(layout.first, 0, in.rowCount - layout.count);
    return layout;
}

}  // namespace

// Gives the area of the candidate rectangle that lies outside the requested one, with both sharing
// a corner. It is computed in long long so products of two ints cannot overflow. Example: 300×200
// against 250×150 gives 60000 − 37500 = 22500.
long long OverflowArea(int width, int height, int requestedWidth, int requestedHeight)
{
    const long long w = width;
    const long long h = height;
    const long long W = requestedWidth;
    const long long H = requestedHeight;
    if (w <= W)
        return h > H ? (h - H) * W : 0;
    return h > H ? w * h - W * H : (w - W) * H;
}

WindowLayoutChoice ChooseWindowLayout(const WindowSizingInput& in)
{
    // Every helper indexes columnWidths, so an empty list is refused first.
    if (in.columnWidths.empty())
        throw std::logic_error("There must be at least 2 columns in grid");
    // Fixed space around the data: a margin on each side, the grid frame, and either the label
    // column or the bands and heading.
    const int columnBase = 2 * in.margin + in.gridFrame + in.labelColumnWidth;
    const int rowBase = 2 * in.margin + in.gridFrame + in.bands + in.headingHeight;

    const ColumnLayout allColumns = AllColumns(in, columnBase);
    const ColumnLayout scrolledColumns = ScrolledColumns(in, columnBase);
    const RowLayout allRows = AllRows(in, rowBase);
    const RowLayout scrolledRows = ScrolledRows(in, rowBase);
    // Scrolling needs room for the scroll bar across the scrolled direction.
    const int scrolledRowsExtraWidth = in.verticalScrollBarWidth;
    const int scrolledColumnsExtraHeight = in.horizontalScrollBarHeight;

    const std::array<WindowLayoutChoice, 4> candidates{{
        {allColumns.width, allRows.height, allColumns.first, allColumns.count, allRows.first, allRows.count},
        {allColumns.width + scrolledRowsExtraWidth, scrolledRows.height, allColumns.first, allColumns.count,
         scrolledRows.first, scrolledRows.count},
        {scrolledColumns.width, allRows.height + scrolledColumnsExtraHeight, scrolledColumns.first,
         scrolledColumns.count, allRows.first, allRows.count},
        {scrolledColumns.width + scrolledRowsExtraWidth, scrolledRows.height + scrolledColumnsExtraHeight,
         scrolledColumns.first, scrolledColumns.count, scrolledRows.first, scrolledRows.count},
    }};
    // Only a strictly smaller overflow replaces the current choice, so ties go to the earlier
    // candidate: all rows and columns first, then scrolled rows, then scrolled columns, then both.
    const WindowLayoutChoice* best = &candidates[0];
    long long bestOverflow = OverflowArea(best->width, best->height, in.requestedWidth, in.requestedHeight);
    for (const WindowLayoutChoice& candidate : candidates) {
        const long long overflow =
            OverflowArea(candidate.width, candidate.height, in.requestedWidth, in.requestedHeight);
        if (overflow < bestOverflow) {
            best = &candidate;
            bestOverflow = overflow;
        }
    }
    return *best;
}

// The dragged side moves and the opposite side stays put. A left drag sets left = right − width,
// and any other drag sets right = left + width; top and bottom work the same way.
SizingRect SnapSizingRect(const SizingRect& dragged, SizingEdge edge, int width, int height)
{
    SizingRect snapped = dragged;
    if (DragsLeft(edge))
        snapped.left = snapped.right - width;
    else
        snapped.right = snapped.left + width;
    if (DragsTop(edge))
        snapped.top = snapped.bottom - height;
    else
        snapped.bottom = snapped.top + height;
    return snapped;
}

// A side counts as dragged when its coordinate moved and the size changed. A rectangle moved
// without resizing yields nullopt.
std::optional<SizingEdge> EdgeOfResize(const SizingRect& before, const SizingRect& after)
{
    const bool horizontal = after.Width() != before.Width();
    const bool vertical = after.Height() != before.Height();
    const bool left = after.left != before.left;
    const bool top = after.top != before.top;
    if (horizontal && vertical) {
        if (top)
            return left ? SizingEdge::TopLeft : SizingEdge::TopRight;
        return left ? SizingEdge::BottomLeft : SizingEdge::BottomRight;
    }
    if (horizontal)
        return left ? SizingEdge::Left : SizingEdge::Right;
    if (vertical)
        return top ? SizingEdge::Top : SizingEdge::Bottom;
    return std::nullopt;
}
