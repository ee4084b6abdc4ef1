#pragma once
// The printed soil-pile profile: the layers as labelled lines, the ground with its ticks and the
// pile as a black rectangle on one landscape page, in printer pixels. Bands are not hatched on
// paper. The drawing fills the frame of the middle 80 % of the page from the ground (or a pile
// head above it) down to the deepest of the last layer and the pile; the pile is centred across
// the page, starts at its head coordinate and has the drawn width of the screen, in the same
// scale across as down.

#include <string>
#include <vector>

#include "side_view_geometry.h"

struct TPixelLine {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};

struct TPixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// A band's label: the text starts at X, one text height below Y (the band's top on paper).
struct TPageLabel {
    int X = 0;
    int Y = 0;
    std::string Text;
};

struct TSideViewPage {
    int PenWidth = 1;
    TPixelRect Frame;  // filled with the window colour
    TPixelLine GroundLine;
    std::vector<TPixelLine> GroundTicks;
    std::vector<TPixelLine> LayerLines;
    std::vector<TPageLabel> Labels;
    std::vector<TPixelRect> Piles;  // filled black
};

// pageWidth and pageHeight: the printable area in printer pixels; dotsPerInch: the printer's
// resolution, by which the pen and the ground ticks keep their size on every printer. A profile
// without depth (a new project) gives the frame and the ground line at its top, nothing else.
TSideViewPage LayOutSideViewPage(int pageWidth, int pageHeight, int dotsPerInch, const std::vector<TSoilBand>& bands,
                                 const std::vector<TPileOutline>& piles, char decimalSeparator);
