#pragma once
// The soil-layer strip right of a depth plot: one band per point of each layer line, reaching
// from the previous band down to the point's depth and filled with the point's pattern; with the
// wall shown, the wall in the middle of the strip and the soil beside it cut at the reference
// depth.
//
// The layer list holds the soil layers (a line's name is the layer's name; each point gives a
// pattern code in x and the depth of a band's bottom in y) and, when the plot's WallLineCount is
// above 0, two more lines at indices WallLineCount and WallLineCount + 1: the wall's depth and the
// reference depth, point by point.

#include <string>
#include <vector>

#include "plot_geometry.h"

class TGraphPlot;
class TGraphTransform;

struct TLayerBand {
    // Filled and outlined from Left to Right - 1 and from Top to Bottom - 1.
    TPixelRect Rect;
    // 1 to 6 hatches, 7 to 12 brush bitmaps, anything else an outline only.
    int Pattern = 0;
    bool Wall = false;  // the wall itself, in grey
    // Written centred in the band; empty when the band carries no name.
    std::string Name;
    // The row of the band's bottom depth: the name is centred between Top and this row, whether
    // or not the band reaches one row further into the next.
    int NameBottom = 0;
};

// The bands in drawing order. depths maps depths to pixel rows (the transform of graph 1), area
// gives the strip. Nothing without a layer line with a point. A band whose depths would come from
// a point that a shorter wall or reference line lacks is left out.
std::vector<TLayerBand> LayerBands(const TGraphPlot& plot, const TDrawArea& area, const TGraphTransform& depths);
