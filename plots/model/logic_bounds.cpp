#include "logic_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "graph_plot.h"
#include "plot_rounding.h"

namespace {

// The step of a range of the given width, or 0 when it has none.
long double RangeStep(long double width)
{
    const long double lg = std::log10(width);
    if (!std::isfinite(lg))
        return 0;
    const long double decade = std::floor(lg);
    long double step = PowerOfTen(decade);
    if (lg - decade < std::log10(3.0L))
        step /= 10;
    return std::isfinite(step) ? step : 0;
}

// One axis: low and high widened when equal, then rounded outward to whole steps (low toward
// zero instead when lowTowardZero). Returns the step, 0 when the range has none.
long double RoundToSteps(long double& low, long double& high, bool lowTowardZero)
{
    if (low == high) {
        high += 0.01L;
        low -= 0.01L;
    }
    const long double step = RangeStep(high - low);
    if (step <= 0) {
        low = -0.01L;
        high = 0.01L;
        return 0;
    }
    high = RoundAwayFromZero(high / step) * step;
    low = (lowTowardZero ? RoundTowardZero(low / step) : RoundAwayFromZero(low / step)) * step;
    return step;
}

// The values of one axis of a graph: the range they span, and the lowest and highest of the
// values that a curve keeps at all its points (a lone point, or a line straight along the other
// axis); none while HeldLow is above HeldHigh.
struct TAxisValues {
    long double Low = 0;
    long double High = 0;
    long double HeldLow = std::numeric_limits<long double>::infinity();
    long double HeldHigh = -std::numeric_limits<long double>::infinity();
};

// The finite values of one curve on one axis; none while Low is above High. A value that is not
// finite gives a difference that is not 0 and is left out (cheaper than the library's test on
// extended reals).
struct TCurveValues {
    long double Low = std::numeric_limits<long double>::infinity();
    long double High = -std::numeric_limits<long double>::infinity();

    void Add(long double value)
    {
        if (value - value == 0) {
            Low = value < Low ? value : Low;
            High = value > High ? value : High;
        }
    }
};

void AddCurve(TAxisValues& axis, const TCurveValues& curve)
{
    if (curve.Low > curve.High)
        return;
    axis.Low = std::min(axis.Low, curve.Low);
    axis.High = std::max(axis.High, curve.High);
    if (curve.Low == curve.High) {
        axis.HeldLow = std::min(axis.HeldLow, curve.Low);
        axis.HeldHigh = std::max(axis.HeldHigh, curve.High);
    }
}

// A curve that keeps one value shows only by its markers, or by a line along the frame: on the
// range's end its markers would be cut in half, in a corner to a quarter, and hidden under the
// legend list in the graph's lower right corner. An end that such a value lies on (nearer than
// half a step) moves out by whole steps until the value lies at least a tenth of the range inside
// it, which keeps it clear of the list's few rows.
void GiveHeldValuesRoom(long double& low, long double& high, long double step, const TAxisValues& axis)
{
    if (step <= 0 || axis.HeldLow > axis.HeldHigh)
        return;
    const bool onLow = axis.HeldLow - low < step / 2;
    const bool onHigh = high - axis.HeldHigh < step / 2;
    for (;;) {
        const long double room = (high - low) / 10;
        long double* end = nullptr;
        long double moved = 0;
        if (onLow && axis.HeldLow - low < room) {
            end = &low;
            moved = low - step;
        } else if (onHigh && high - axis.HeldHigh < room) {
            end = &high;
            moved = high + step;
        } else {
            return;
        }
        // The step lost in the size of the end, or beyond the largest real: room enough.
        if (moved == *end || !std::isfinite(moved))
            return;
        *end = moved;
    }
}

TLine* LineOf(const TGraphPlot& plot, int graph, int index)
{
    switch (graph) {
    case 2: return plot.GetLines2(index);
    case 3: return plot.GetLines3(index);
    default: return plot.GetLines(index);
    }
}

int LineCountOf(const TGraphPlot& plot, int graph)
{
    switch (graph) {
    case 2: return plot.LineCount2();
    case 3: return plot.LineCount3();
    default: return plot.LineCount();
    }
}

}  // namespace

TFloatRect GetLogicBounds(const TGraphPlot& plot, int graph)
{
    const int lineCount = LineCountOf(plot, graph);
    const bool reversedGraphOne = graph == 1 && plot.Yreversed;
    TAxisValues x;
    TAxisValues y;
    if (reversedGraphOne && lineCount > 0 && plot.GetLines(0)->Count() > 0) {
        const long double first = plot.GetData(0, 0).y;
        if (std::isfinite(first))
            y.Low = y.High = first;
    }
    for (int i = 0; i < lineCount; ++i) {
        TCurveValues curveX;
        TCurveValues curveY;
        for (const TFloatPoint& point : LineOf(plot, graph, i)->Points()) {
            curveX.Add(point.x);
            curveY.Add(point.y);
        }
        AddCurve(x, curveX);
        AddCurve(y, curveY);
    }
    TFloatRect bounds{x.Low, x.High, y.Low, y.High};

    const long double yStep = RoundToSteps(bounds.Top, bounds.Bottom, reversedGraphOne);
    GiveHeldValuesRoom(bounds.Top, bounds.Bottom, yStep, y);
    if (plot.Yreversed)
        std::swap(bounds.Top, bounds.Bottom);
    const long double xStep = RoundToSteps(bounds.Left, bounds.Right, false);
    GiveHeldValuesRoom(bounds.Left, bounds.Right, xStep, x);
    return bounds;
}
