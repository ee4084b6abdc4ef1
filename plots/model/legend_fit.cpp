#include "legend_fit.h"

#include <algorithm>

#include "legend_box.h"
#include "text_fit.h"

namespace {

bool FitsInside(TPixelPoint size, const TPixelRect& graph)
{
    return size.x <= graph.Right - graph.Left && size.y <= graph.Bottom - graph.Top;
}

// The fewest columns in which rows of text fit the height of graph; one row a column where not
// even one row does.
int ColumnsForHeight(const TPixelRect& graph, int pixelsPerInchY, const TLegendText& text, int rows)
{
    const int rowStep = LegendRowStep(pixelsPerInchY, text.TextHeight);
    const int rowsPerColumn = (graph.Bottom - graph.Top - pixelsPerInchY / 32) / std::max(rowStep, 1);
    if (rowsPerColumn < 1)
        return rows;
    return (rows + rowsPerColumn - 1) / rowsPerColumn;
}

}  // namespace

TLegendFit FitLegend(const TDrawArea& area, int rows, int fontHeight,
                     const std::function<TLegendText(int fontHeight)>& measure)
{
    const TPixelRect& graph = area.GraphArea;
    TLegendFit fit{fontHeight, 1, measure(fontHeight)};
    if (rows == 0 || FitsInside(LegendBoxSize(area.PixelsPerInch, fit.Text, rows, 1), graph))
        return fit;
    // Larger type first: a second column reads better than a smaller face.
    const int smallest = std::min(fontHeight, LegibleFontHeight(area.PixelsPerInch.y));
    for (int height = fontHeight; height >= smallest; --height) {
        fit.FontHeight = height;
        if (height != fontHeight)
            fit.Text = measure(height);
        fit.Columns = ColumnsForHeight(graph, area.PixelsPerInch.y, fit.Text, rows);
        if (FitsInside(LegendBoxSize(area.PixelsPerInch, fit.Text, rows, fit.Columns), graph))
            return fit;
    }
    return fit;
}
