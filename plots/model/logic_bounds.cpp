#include "logic_bounds.h"

#include <cmath>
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
// zero instead when lowTowardZero).
void RoundToSteps(long double& low, long double& high, bool lowTowardZero)
{
    if (low == high) {
        high += 0.01L;
        low -= 0.01L;
    }
    const long double step = RangeStep(high - low);
    if (step <= 0) {
        low = -0.01L;
        high = 0.01L;
        return;
    }
    high = RoundAwayFromZero(high / step) * step;
    low = (lowTowardZero ? RoundTowardZero(low / step) : RoundAwayFromZero(low / step)) * step;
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
    TFloatRect bounds;
    if (reversedGraphOne && lineCount > 0 && plot.GetLines(0)->Count() > 0) {
        const long double first = plot.GetData(0, 0).y;
        if (std::isfinite(first))
            bounds.Top = bounds.Bottom = first;
    }

    // Left never exceeds Right (nor Top Bottom) while widening, so each end is a plain minimum or
    // maximum. A value that is not finite gives a difference that is not 0 and is left out
    // (cheaper than the library's test on extended reals).
    long double left = bounds.Left, right = bounds.Right, top = bounds.Top, bottom = bounds.Bottom;
    for (int i = 0; i < lineCount; ++i) {
        for (const TFloatPoint& point : LineOf(plot, graph, i)->Points()) {
            const long double x = point.x;
            const long double y = point.y;
            if (x - x == 0) {
                left = x < left ? x : left;
                right = x > right ? x : right;
            }
            if (y - y == 0) {
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
            }
        }
    }
    bounds = {left, right, top, bottom};

    RoundToSteps(bounds.Top, bounds.Bottom, reversedGraphOne);
    if (plot.Yreversed)
        std::swap(bounds.Top, bounds.Bottom);
    RoundToSteps(bounds.Left, bounds.Right, false);
    return bounds;
}
