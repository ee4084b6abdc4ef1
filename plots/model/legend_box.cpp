#include "legend_box.h"

#include <algorithm>

#include "text_fit.h"

namespace {

// The share of span at which position stands in total; no share of a window without size.
int ProportionalOffset(int span, int position, int total)
{
    return total > 0 ? static_cast<int>(static_cast<long long>(span) * position / total) : 0;
}

int RowsPerColumn(int rows, int columns)
{
    return (rows + columns - 1) / std::max(columns, 1);
}

// A column is its marker's sixteenth of an inch, another to the text, and the widest text.
int ColumnStep(int pixelsPerInchX, int widestText)
{
    return widestText + pixelsPerInchX / 8;
}

}  // namespace

int LegendRowStep(int pixelsPerInchY, int textHeight)
{
    return pixelsPerInchY / 32 + textHeight;
}

TPixelPoint LegendBoxSize(TPixelPoint pixelsPerInch, const TLegendText& text, int rows, int columns)
{
    const int width = text.WidestText + (3 * pixelsPerInch.x) / 16 +
                      (std::max(columns, 1) - 1) * ColumnStep(pixelsPerInch.x, text.WidestText);
    const int height = LegendRowStep(pixelsPerInch.y, text.TextHeight) * RowsPerColumn(rows, columns) +
                       pixelsPerInch.y / 32;
    return {width, height};
}

TLegendBox LegendBoxLayout(const TDrawArea& area, TPixelPoint listTopLeft, TPixelPoint windowSize, int widestText,
                           int textHeight, int rows, int columns)
{
    const int px = area.PixelsPerInch.x;
    const int py = area.PixelsPerInch.y;
    const TPixelRect& graph = area.GraphArea;
    TLegendBox legend;
    legend.RowStep = LegendRowStep(py, textHeight);
    legend.ColumnStep = ColumnStep(px, widestText);
    legend.RowsPerColumn = RowsPerColumn(rows, columns);
    const TPixelPoint size = LegendBoxSize(area.PixelsPerInch, {widestText, textHeight}, rows, columns);
    // The page or bitmap has other proportions than the window and its text another size, so the
    // box may not fit where the list stands: it is moved up and left into the graph, whose edges
    // clip nothing of it then.
    const int x0 = KeptWithin(graph.Left + ProportionalOffset(graph.Right - graph.Left, listTopLeft.x, windowSize.x),
                              size.x, graph.Left, graph.Right);
    const int y0 = KeptWithin(graph.Top + ProportionalOffset(graph.Bottom - graph.Top, listTopLeft.y, windowSize.y),
                              size.y, graph.Top, graph.Bottom);
    legend.Box = {x0, y0, x0 + size.x, y0 + size.y};
    legend.FirstRow = {x0 + px / 16, y0 + py / 32};
    return legend;
}
