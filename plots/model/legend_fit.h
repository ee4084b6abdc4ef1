#pragma once
// The type size and columns of a printed or saved legend box. A picture smaller than the window,
// or text set larger, can make the box of one column at the plot's type larger than the plotting
// rectangle; its last rows would then run over the tick labels and captions and off the picture.
// Such a box is set in more columns, in smaller type, or both, never smaller than can be read.

#include <functional>

#include "plot_geometry.h"

// What the visible rows' texts measure in the plot face at one font height: the widest text and
// the height of a line.
struct TLegendText {
    int WidestText = 0;
    int TextHeight = 0;
};

struct TLegendFit {
    int FontHeight = 0;  // pixel height of the legend's font
    int Columns = 1;
    TLegendText Text;    // the rows' measures at that height
};

// rows: how many rows the box holds; fontHeight: the plot's legend font height; measure: the
// rows' texts at a font height. A box that fits the plotting rectangle of area in one column at
// fontHeight keeps them. Otherwise the largest type, not below LegibleFontHeight, in the fewest
// columns that lie whole inside the rectangle; where even the smallest legible type does not fit,
// it is set in that type in as many columns as its height needs.
TLegendFit FitLegend(const TDrawArea& area, int rows, int fontHeight,
                     const std::function<TLegendText(int fontHeight)>& measure);
