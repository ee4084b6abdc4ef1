#pragma once
// The ticks of a graph: a major step of 1, 2 or 5 times a power of ten that leaves at least a
// given room between major ticks, five minor ticks to a major one, and the range of tick indices
// that fall inside the graph's logical ranges.

#include <optional>

#include "float_point.h"
#include "plot_geometry.h"

// Tick indices per axis. A range far from 0 has its ticks at indices far beyond an int.
struct TTickIndices {
    long long x = 0;
    long long y = 0;
    friend bool operator==(const TTickIndices&, const TTickIndices&) = default;
};

struct TMarkSpacing {
    TFloatPoint MarkSpacing;  // the minor step per axis; every fifth tick is a major one
    TTickIndices Start;       // the first tick index inside the range, per axis
    TTickIndices Finish;      // the last one; below Start when no tick can be told apart
};

// area: the plotting rectangle; bounds: its logical ranges; stepRoom: the least pixels between
// major ticks (six text heights for a single graph, four in the three-graph layout); yReversed:
// the y range runs from Top (larger) to Bottom. Tick i stands at i times the minor step, and only
// the ticks inside the range are given, so that drawing walks no more of them than the graph
// shows. For a range about 0 the indices are counted from 0 by adding or subtracting the minor
// step in extended precision; a range wholly on one side of 0 is divided by the step instead, as
// it may lie billions of steps away. Either way a tick that the sum or quotient misses only by
// its rounding still counts, so that a range ending on a major tick gets its last label. An axis
// whose ticks lie too far from 0 to be told apart in extended precision gets none.
//
// No ticks (nullopt) when the rectangle has room for no major step on either axis, or a range has
// no finite width in its direction.
std::optional<TMarkSpacing> GetMarkSpacing(const TPixelRect& area, const TFloatRect& bounds, int stepRoom,
                                           bool yReversed);
