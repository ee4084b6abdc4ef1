#include "legend_fit.h"

#include <algorithm>

#include "legend_box.h"
#include "text_fit.h"

namespace {

int Width(const TPixelRect& rect)
{
    return rect.Right - rect.Left;
}

int Height(const TPixelRect& rect)
{
    return rect.Bottom - rect.Top;
}

bool FitsInside(TPixelPoint size, const TPixelRect& graph)
{
    return size.x <= Width(graph) && size.y <= Height(graph);
}

// How many rows of text one column holds down the height of graph.
int RowsPerColumn(const TPixelRect& graph, int pixelsPerInchY, const TLegendText& text)
{
    const int rowStep = LegendRowStep(pixelsPerInchY, text.TextHeight);
    return std::max(0, (Height(graph) - pixelsPerInchY / 32) / std::max(rowStep, 1));
}

// The fewest columns in which rows of text fit the height of graph; one row a column where not
// even one row does.
int ColumnsForHeight(const TPixelRect& graph, int pixelsPerInchY, const TLegendText& text, int rows)
{
    const int rowsPerColumn = RowsPerColumn(graph, pixelsPerInchY, text);
    if (rowsPerColumn < 1)
        return rows;
    return (rows + rowsPerColumn - 1) / rowsPerColumn;
}

// The box filled at the smallest type: texts held to the rectangle's width, the columns its width
// holds, the rows its height holds.
TLegendFit FilledLegend(const TDrawArea& area, int rows, TLegendFit fit)
{
    const TPixelRect& graph = area.GraphArea;
    const TPixelPoint ppi = area.PixelsPerInch;
    fit.Text.WidestText = std::min(fit.Text.WidestText, Width(graph) - LegendBoxSize(ppi, {0, 0}, 1, 1).x);
    const int rowsPerColumn = RowsPerColumn(graph, ppi.y, fit.Text);
    if (fit.Text.WidestText < 1 || rowsPerColumn < 1) {
        fit.Rows = 0;
        return fit;
    }
    fit.Columns = 1;
    while (fit.Columns * rowsPerColumn < rows &&
           LegendBoxSize(ppi, fit.Text, (fit.Columns + 1) * rowsPerColumn, fit.Columns + 1).x <= Width(graph))
        ++fit.Columns;
    fit.Rows = std::min(rows, fit.Columns * rowsPerColumn);
    return fit;
}

}  // namespace

bool LegendFits(const TDrawArea& area, int rows, const TLegendText& text)
{
    const int columns = ColumnsForHeight(area.GraphArea, area.PixelsPerInch.y, text, rows);
    return FitsInside(LegendBoxSize(area.PixelsPerInch, text, rows, columns), area.GraphArea);
}

TLegendFit FitLegend(const TDrawArea& area, int rows, int fontHeight,
                     const std::function<TLegendText(int fontHeight)>& measure)
{
    const TPixelRect& graph = area.GraphArea;
    TLegendFit fit{fontHeight, 1, measure(fontHeight), rows};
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
    return FilledLegend(area, rows, fit);
}
