#pragma once
// The ticks of a graph: a major step of 1, 2 or 5 times a power of ten that leaves at least a
// given room between major ticks, five minor ticks to a major one, and the range of tick indices
// that fall inside the graph's logical ranges.

#include <optional>

#include "float_point.h"
#include "plot_geometry.h"

struct TMarkSpacing {
    TFloatPoint MarkSpacing;  // the minor step per axis; every fifth tick is a major one
    TPixelPoint Start;        // the first tick index per axis (0 or below)
    TPixelPoint Finish;       // the last tick index per axis (0 or above)
};

// area: the plotting rectangle; bounds: its logical ranges; stepRoom: the least pixels between
// major ticks (six text heights for a single graph, four in the three-graph layout); yReversed:
// the y range runs from Top (larger) to Bottom. Tick i stands at i times the minor step. Indices
// are counted from 0 by adding or subtracting the minor step in extended precision; a tick that
// the sum misses only by its rounding (by less than a billionth of a step) still counts, so that
// a range ending on a major tick gets its last label.
//
// No ticks (nullopt) when the rectangle has room for no major step on either axis, or a range has
// no finite width in its direction.
std::optional<TMarkSpacing> GetMarkSpacing(const TPixelRect& area, const TFloatRect& bounds, int stepRoom,
                                           bool yReversed);
