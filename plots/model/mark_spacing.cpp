#include "mark_spacing.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "plot_rounding.h"

namespace {

// Tick counts beyond this are not counted one by one (they only arise for a range far from 0).
constexpr long double MaxCountedTicks = 1e6L;

// The major step for a span shared among a number of steps: 1, 2 or 5 times the power of ten at
// or below the even share, except that 9 rounds up to 10.
long double MajorStep(long double span, int steps)
{
    long double step = span / steps;
    const long double power = PowerOfTen(std::floor(std::log10(step)));
    const long double k = std::trunc(step / power);
    if (k <= 1)
        step = power;
    else if (k <= 4)
        step = 2 * power;
    else if (k <= 8)
        step = 5 * power;
    else if (k <= 10)
        step = 10 * power;
    return step;
}

// A sum of steps that passes a range's end by no more than this share of a step has missed it by
// rounding alone (0.004 added up a hundred times passes 0.4 by a few units of the last place).
constexpr long double RoundingSlack = 1e-9L;

// The largest index not below 0 whose tick (index times minor) is not above limit.
int LastIndexUpTo(long double limit, long double minor)
{
    if (limit / minor > MaxCountedTicks)
        return static_cast<int>(std::fmin(std::floor(limit / minor), std::numeric_limits<int>::max()));
    const long double reach = limit + minor * RoundingSlack;
    int index = 0;
    for (long double tick = 0; tick + minor <= reach; tick += minor)
        ++index;
    return index;
}

// The smallest index not above 0 whose tick is not below limit.
int FirstIndexDownTo(long double limit, long double minor)
{
    return -LastIndexUpTo(-limit, minor);
}

bool IsSpan(long double span)
{
    return std::isfinite(span) && span > 0;
}

}  // namespace

std::optional<TMarkSpacing> GetMarkSpacing(const TPixelRect& area, const TFloatRect& bounds, int stepRoom,
                                           bool yReversed)
{
    if (stepRoom <= 0)
        return std::nullopt;
    const int stepsX = std::abs(area.Right - area.Left) / stepRoom;
    const int stepsY = std::abs(area.Bottom - area.Top) / stepRoom;
    if (stepsX == 0 || stepsY == 0)
        return std::nullopt;

    const long double spanX = bounds.Right - bounds.Left;
    const long double spanY = yReversed ? bounds.Top - bounds.Bottom : bounds.Bottom - bounds.Top;
    if (!IsSpan(spanX) || !IsSpan(spanY))
        return std::nullopt;
    const long double minorX = MajorStep(spanX, stepsX) / 5;
    const long double minorY = MajorStep(spanY, stepsY) / 5;
    if (!IsSpan(minorX) || !IsSpan(minorY))
        return std::nullopt;

    const long double lowY = yReversed ? bounds.Bottom : bounds.Top;
    const long double highY = yReversed ? bounds.Top : bounds.Bottom;
    TMarkSpacing spacing;
    spacing.MarkSpacing = {minorX, minorY};
    spacing.Start = {FirstIndexDownTo(bounds.Left, minorX), FirstIndexDownTo(lowY, minorY)};
    spacing.Finish = {LastIndexUpTo(bounds.Right, minorX), LastIndexUpTo(highY, minorY)};
    return spacing;
}
