#pragma once
// The whole picture of a plot drawn onto any surface: the window, an image, a printed page. The
// layout of the pass says where everything goes; the same routine serves all three, and every
// pass draws everything (the window keeps what it drew, see plot_form.h).
//
// In order: a white surface (and nothing more when it is under an inch either way), the axis
// captions with their unit labels and the graph title, grid, ticks and tick labels, the curves
// with their markers, the legend box (printing and saving only), the soil-layer strip and the
// frames of the plotting rectangles.
//
// No text is drawn over another or beyond Bounds: a caption or title too long for its room is
// set smaller, down to the smallest legible type (6 points), and beyond that shortened with "…";
// the y caption keeps between the lines of the title and the x caption where they reach into its
// column; a tick label that would meet a text drawn before it is moved along its axis, at most
// half its length, just clear of it, or else left out.

#include <functional>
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

// The layout of a printed page or a saved bitmap, for drawing pass with painter: layoutAt(height)
// lays the picture out for text of a height. The plot's own height h where the picture holds its
// text; otherwise all text set smaller, not below 6 points, until the plotting rectangle keeps at
// least half the picture's width and height and holds the legend box with every row (measured in
// painter's face), as far as the smallest type can make it so.
TDrawArea FittedPictureLayout(const QPainter& painter, const TGraphPlot& plot, const TPlotPass& pass, int h,
                              const std::function<TDrawArea(int height)>& layoutAt);
