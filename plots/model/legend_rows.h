#pragma once
// The rows of a plot window's legend: one per active curve, in curve order, with the curve's
// name (or the text the plot's onGetCaption hook makes of it).

#include <string>
#include <vector>

class TGraphPlot;

struct TLegendRow {
    int Curve = 0;     // index among graph 1's curves
    std::string Text;
};

// What a window does with the plot's curves when it opens: every curve becomes active, except,
// when the plot's LimitActive is set and it has more than 20 curves, those from the 21st on.
// Returns the legend rows of the active curves. Row r has the colour LineColor(r), as its curve
// has in the graph.
std::vector<TLegendRow> ActivateCurvesForWindow(TGraphPlot& plot);
