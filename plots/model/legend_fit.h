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
    // The rows' measures at that height. WidestText is the width the rows' texts are held to: a
    // text wider than that is shortened, ending in "…".
    TLegendText Text;
    // How many rows the box holds: one per visible curve, or, where not even the smallest legible
    // type holds them all, as many as the rectangle holds, the last of them an "…" that stands
    // for the rest. None where the rectangle holds not even one row.
    int Rows = 0;
};

// Whether rows of text measuring text fit the plotting rectangle of area in some number of
// columns, each text whole.
bool LegendFits(const TDrawArea& area, int rows, const TLegendText& text);

// rows: how many rows the box holds; fontHeight: the plot's legend font height; measure: the
// rows' texts at a font height. A box that fits the plotting rectangle of area in one column at
// fontHeight keeps them. Otherwise the largest type, not below LegibleFontHeight, in the fewest
// columns that lie whole inside the rectangle. Where even the smallest legible type does not fit,
// the box keeps that type and fills the rectangle: its texts held to the rectangle's width, as
// many columns as its width holds and as many rows down each as its height holds, the last row
// standing for the curves left out.
TLegendFit FitLegend(const TDrawArea& area, int rows, int fontHeight,
                     const std::function<TLegendText(int fontHeight)>& measure);
