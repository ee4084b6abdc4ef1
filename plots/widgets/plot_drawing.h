#pragma once
// The whole picture of a plot drawn onto any surface: the window, an image, a printed page. The
// layout of the pass says where everything goes; the same routine serves all three, and every
// pass draws everything (the window keeps what it drew, see plot_form.h).
//
// In order: a white surface (and nothing more when it is under an inch either way), the axis
// captions with their unit labels and the graph title, grid, ticks and tick labels, the curves
// with their markers, the legend box (printing and saving only), the soil-layer strip and the
// frames of the plotting rectangles.

#include <span>

#include "legend_rows.h"
#include "plot_geometry.h"

class QPainter;
class TGraphPlot;

// What one pass reads besides the plot.
struct TPlotPass {
    TDrawArea DrawWindow;  // the layout of the pass
    TFloatRect LogicBounds;   // current ranges of graph 1 (the single graph)
    TFloatRect LogicBounds2;  // and of graphs 2 and 3 of the three-graph layout
    TFloatRect LogicBounds3;
    // For the legend box: the window's legend rows, where its legend list stands and the
    // window's outer size (the box takes the list's place in proportion).
    std::span<const TLegendRow> LegendRows;
    TPixelPoint LegendPosition;
    TPixelPoint WindowSize;
    int BaseFontHeight = 14;  // the surface's base font, in pixels; see BaseFontHeight()
};

void DrawPlot(QPainter& painter, const TGraphPlot& plot, const TPlotPass& pass);
