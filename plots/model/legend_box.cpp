#include "legend_box.h"

#include <algorithm>

namespace {

// The share of span at which position stands in total; no share of a window without size.
int ProportionalOffset(int span, int position, int total)
{
    return total > 0 ? static_cast<int>(static_cast<long long>(span) * position / total) : 0;
}

// The start of a run of length that begins at start, moved back as far as needed to end by end,
// but never before first.
int KeptWithin(int start, int length, int first, int end)
{
    return std::max(first, std::min(start, end - length));
}

}  // namespace

TLegendBox LegendBoxLayout(const TDrawArea& area, TPixelPoint listTopLeft, TPixelPoint windowSize, int widestText,
                           int textHeight, int rows)
{
    const int px = area.PixelsPerInch.x;
    const int py = area.PixelsPerInch.y;
    const TPixelRect& graph = area.GraphArea;
    TLegendBox legend;
    legend.RowStep = py / 32 + textHeight;
    const int width = widestText + (3 * px) / 16;
    const int height = legend.RowStep * rows + py / 32;
    // The page or bitmap has other proportions than the window and its text another size, so the
    // box may not fit where the list stands: it is moved up and left into the graph, whose edges
    // clip nothing of it then.
    const int x0 = KeptWithin(graph.Left + ProportionalOffset(graph.Right - graph.Left, listTopLeft.x, windowSize.x),
                              width, graph.Left, graph.Right);
    const int y0 = KeptWithin(graph.Top + ProportionalOffset(graph.Bottom - graph.Top, listTopLeft.y, windowSize.y),
                              height, graph.Top, graph.Bottom);
    legend.Box = {x0, y0, x0 + width, y0 + height};
    legend.FirstRow = {x0 + px / 16, y0 + py / 32};
    return legend;
}
