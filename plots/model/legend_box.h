#pragma once
// The legend drawn into a printed or saved picture: a white box with one row per visible curve,
// standing where the legend list stands on screen, in proportion to the plotting rectangle, and
// moved up and left as far as needed to lie whole inside it. A box of several columns fills its
// first column from the top, then the next.

#include "legend_fit.h"
#include "plot_geometry.h"

struct TLegendBox {
    TPixelRect Box;        // outlined from Left to Right - 1 and Top to Bottom - 1
    TPixelPoint FirstRow;  // left edge of the first row's marker column and top of its text
    int RowStep = 0;       // pixels from one row to the next
    int ColumnStep = 0;    // pixels from one column to the next
    int RowsPerColumn = 0;
};

// Pixels from one row of text textHeight high to the next.
int LegendRowStep(int pixelsPerInchY, int textHeight);

// Width and height of a box of rows set in columns, the rows shared out evenly.
TPixelPoint LegendBoxSize(TPixelPoint pixelsPerInch, const TLegendText& text, int rows, int columns);

// listTopLeft: the legend list's place in the window; windowSize: the window's outer size;
// widestText and textHeight: of the visible rows' texts in the legend font; rows: how many curves
// are visible. Without rows the box is a 32nd of an inch high. A box larger than the plotting
// rectangle has its top left corner on the rectangle's.
TLegendBox LegendBoxLayout(const TDrawArea& area, TPixelPoint listTopLeft, TPixelPoint windowSize, int widestText,
                           int textHeight, int rows, int columns = 1);
