#include "legend_box.h"

namespace {

// The share of span at which position stands in total; no share of a window without size.
int ProportionalOffset(int span, int position, int total)
{
    return total > 0 ? static_cast<int>(static_cast<long long>(span) * position / total) : 0;
}

}  // namespace

TLegendBox LegendBoxLayout(const TDrawArea& area, TPixelPoint listTopLeft, TPixelPoint windowSize, int widestText,
                           int textHeight, int rows)
{
    const int px = area.PixelsPerInch.x;
    const int py = area.PixelsPerInch.y;
    const TPixelRect& graph = area.GraphArea;
    const int x0 = graph.Left + ProportionalOffset(graph.Right - graph.Left, listTopLeft.x, windowSize.x);
    const int y0 = graph.Top + ProportionalOffset(graph.Bottom - graph.Top, listTopLeft.y, windowSize.y);
    TLegendBox legend;
    legend.RowStep = py / 32 + textHeight;
    legend.Box = {x0, y0, x0 + widestText + (3 * px) / 16, y0 + legend.RowStep * rows + py / 32};
    legend.FirstRow = {x0 + px / 16, y0 + py / 32};
    return legend;
}
