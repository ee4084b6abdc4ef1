#pragma once
// Zooming a graph with the mouse: a rubber band dragged over the graph narrows its logical ranges
// to the band, a right click widens them again around the clicked point. The ranges the window
// computed when it opened (the unzoomed ranges) bound both: no zoom goes beyond them, and no band
// narrows a range below a twentieth of them, so the ticks and labels always stay readable.
//
// With the plot's Yreversed the y range runs from Top (the larger value) to Bottom; both functions
// take and give the ranges in that orientation.

#include "float_point.h"
#include "plot_geometry.h"

// The band released: p1 and p2 are the logical values of its corners. Each range lies between
// the band's values; one narrower than a twentieth of the unzoomed range becomes that twentieth,
// centred on the band and shifted back inside the unzoomed range when it sticks out.
TFloatRect ZoomIn(const TFloatRect& unzoomed, TFloatPoint p1, TFloatPoint p2, bool yReversed);

// The right click at logical point p: each range doubles around p, shifted to stay inside the
// unzoomed range; a range that would then reach half the unzoomed range or more becomes the whole
// unzoomed range.
TFloatRect ZoomOut(const TFloatRect& current, const TFloatRect& unzoomed, TFloatPoint p, bool yReversed);
