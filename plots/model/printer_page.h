#pragma once
// The printed page as the printer layout reads it. Page coordinates start at the corner of the
// printable area, which lies the printer's unprintable border inside the paper's edges; the
// printer layout measures its margins from the paper's edges and keeps each at least the
// border of its own side, so that nothing of the picture falls where the printer cannot print.

#include "draw_layout.h"
#include "plot_geometry.h"

struct TPrinterPage {
    int Width = 0;   // the page width and height that the printer layout lays out on
    int Height = 0;
    TPixelPoint Offset;   // the printable area's corner from the paper's corner
    TPageMargins Margins;  // thousandths of an inch, each at least the border of its side
};

// paper: the paper's size in printer pixels; printable: the printable area in the paper's
// pixels. With equal borders on opposite sides the width and height are the printable area's;
// otherwise they are measured so that each margin still lands its own distance from its edge.
TPrinterPage PrinterPage(TPixelPoint paper, const TPixelRect& printable, const TPageMargins& margins,
                         TPixelPoint pixelsPerInch);
