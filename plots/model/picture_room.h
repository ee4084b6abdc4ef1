#pragma once
// Whether a picture has room on its surface. The drawing leaves a surface under an inch either
// way blank, and the plotting rectangles need a positive width and height once the captions, the
// tick labels, the title and the soil-layer strip have their room. Margins that leave less would
// print a blank or broken page, so the Page Setup dialog refuses them and printing stops with the
// reason; both ask the same question of the printer layout, so they agree.

#include "draw_layout.h"
#include "plot_geometry.h"
#include "printer_page.h"

class TGraphPlot;

// The directions in which a layout has room for the picture.
struct TPictureRoom {
    bool Across = true;  // the width between the left and right margins
    bool Down = true;    // the height between the top and bottom margins
    bool Enough() const { return Across && Down; }
};

// Whether Bounds is at least an inch either way: the drawing leaves a smaller surface blank.
bool BoundsHoldPicture(const TDrawArea& area);

// The room of a laid-out picture: Bounds holds it and every plotting rectangle (the three of the
// three-graph layout) has a positive width and height.
TPictureRoom PictureRoom(const TDrawArea& area, bool threeGraphs);

// The text height that decides whether a printed page has room: printing sets a picture's text
// smaller, down to the smallest legible type, where the page is too small for the plot's own text
// height h; a page has no room only when it has none even then.
int SmallestPrintedTextHeight(int h, TPixelPoint pixelsPerInch);

// The room of plot's picture printed on page, h the plot's text height on the printer.
TPictureRoom PrintedPageRoom(const TGraphPlot& plot, const TPrinterPage& page, int h, TPixelPoint pixelsPerInch);

// The least width (x) and height (y) between the margins, in printer pixels, that plot's printed
// picture needs, h the plot's text height on the printer.
TPixelPoint LeastPictureRoom(const TGraphPlot& plot, int h, TPixelPoint pixelsPerInch);
