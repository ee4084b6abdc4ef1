#pragma once
// Where a plot's picture goes on a surface: the areas of the screen, printer and bitmap layouts.
// Every distance is given in inches and converted with the surface's own resolution, or in text
// heights h (the height of the plot's scaled font on that surface), so that the three share one
// set of rules. "div" below is integer division.

#include "plot_geometry.h"

class TGraphPlot;

// Page margins in thousandths of an inch.
struct TPageMargins {
    int Left = 1000;
    int Top = 1000;
    int Right = 1000;
    int Bottom = 1000;
};

// The window's client area of width by height pixels. The side that carries the axis captions
// and tick labels gets 2h + an eighth of an inch + h div 8; the opposite sides a quarter inch
// and half a text height.
TDrawArea ScreenLayout(const TGraphPlot& plot, int width, int height, int h, TPixelPoint pixelsPerInch);

// A printed page: width by height is the printable area in printer pixels, offset the printable
// area's physical offset from the paper's edge. A margin is never narrower than the offset on its
// axis. The graph reaches the margins on the right and on the side opposite the captions, its
// frame on the last pixels inside them. A title takes a quarter inch above the graph or half an
// inch below it, or the room that larger type needs.
TDrawArea PrinterLayout(const TGraphPlot& plot, int width, int height, TPixelPoint offset, const TPageMargins& margins,
                        int h, TPixelPoint pixelsPerInch);

// A bitmap of width by height pixels that is to be saved: the screen's rules on the bitmap, with
// the legend drawn into the picture.
TDrawArea BitmapLayout(const TGraphPlot& plot, int width, int height, int h, TPixelPoint pixelsPerInch);

// The top left corner of the legend list (legend: its current place and size) in a client area
// of clientWidth by clientHeight. toGraphCorner puts it in the lower right corner of the plotting
// rectangle first, as a new layout does; in any case it is then moved back into the client area,
// its left and top edges winning where it is larger than the area.
TPixelPoint PlaceLegend(const TPixelRect& legend, const TDrawArea& area, int clientWidth, int clientHeight,
                        bool toGraphCorner);
