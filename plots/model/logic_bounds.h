#pragma once
// The logical ranges of a plot's graphs, computed from their curves when the window opens: the
// smallest range that holds every point and 0, widened outward to whole steps of a power of ten.

#include "plot_geometry.h"

class TGraphPlot;

// graph 1, 2 or 3: the curves of that graph, every point of every curve (each walked by its own
// length), active or not, visible or not. Coordinates that are not finite are left out. A range
// without width is widened by 0.01 either way. The step is the power of ten below the range's
// width, a tenth of it when the width is less than three times that power; both ends are then
// rounded away from zero to whole steps.
//
// A value that a curve keeps at all its points (a curve of one point, or one whose points share
// an x or a y) and that lies on an end of the range (nearer than half a step) gets room: that end
// moves out by whole steps until it lies a tenth of the range's width beyond the value, so that
// the curve's markers show whole inside the graph and clear of the legend list in its corner.
//
// With the plot's Yreversed, graph 1's y range starts at the first point instead of at 0 and its
// Top is rounded toward zero; every graph's Top and Bottom are then exchanged.
//
// A range whose step cannot be computed (no finite width) becomes -0.01 .. 0.01.
TFloatRect GetLogicBounds(const TGraphPlot& plot, int graph);
