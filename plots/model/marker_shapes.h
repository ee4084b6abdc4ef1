#pragma once
// The markers of a plot's curves: ten outline shapes a 32nd of an inch in radius, chosen by the
// curve's index, so that the eleventh curve has the first one's shape again.

#include <vector>

#include "plot_geometry.h"

// Shape 1 (curve index 0, 10, 20, ...): a triangle with a corner straight below the point; shape
// 2: a square with sides along the axes; shapes 3 to 10: a regular polygon of that many corners,
// one straight above the point. The corners relative to the point, the first repeated at the end,
// to be joined in order.
std::vector<TPixelPoint> MarkerOutline(int curveIndex, TPixelPoint pixelsPerInch);
