#include "mark_spacing.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "plot_rounding.h"

namespace {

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

// The largest index not below 0 whose tick (index times minor) is not above limit, counted from 0:
// only for a limit a bounded number of steps away (the range holds 0 and has room for only so
// many steps).
long long LastIndexUpTo(long double limit, long double minor)
{
    const long double reach = limit + minor * RoundingSlack;
    long long index = 0;
    for (long double tick = 0; tick + minor <= reach; tick += minor)
        ++index;
    return index;
}

// The smallest index not above 0 whose tick is not below limit.
long long FirstIndexDownTo(long double limit, long double minor)
{
    return -LastIndexUpTo(-limit, minor);
}

// Beyond this many steps from 0 neighbouring ticks are no longer apart in extended precision (its
// significand holds 64 bits), and the index leaves a long long's reach.
constexpr long double MaxIndex = 0x1p62L;

// The ticks inside low .. high of a range wholly on one side of 0, by division. The quotient's
// rounding grows with its size: a few units of the last place of extended precision.
std::pair<long long, long long> TicksByDivision(long double low, long double high, long double minor)
{
    const long double first = low / minor;
    const long double last = high / minor;
    if (!(std::fabs(first) < MaxIndex && std::fabs(last) < MaxIndex))
        return {1, 0};
    const auto slack = [](long double index) {
        return RoundingSlack + std::fabs(index) * 16 * std::numeric_limits<long double>::epsilon();
    };
    return {static_cast<long long>(std::ceil(first - slack(first))),
            static_cast<long long>(std::floor(last + slack(last)))};
}

// The first and last index of the ticks inside low .. high.
std::pair<long long, long long> TicksWithin(long double low, long double high, long double minor)
{
    if (low <= 0 && high >= 0)
        return {FirstIndexDownTo(low, minor), LastIndexUpTo(high, minor)};
    return TicksByDivision(low, high, minor);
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
    const auto [startX, finishX] = TicksWithin(bounds.Left, bounds.Right, minorX);
    const auto [startY, finishY] = TicksWithin(lowY, highY, minorY);
    TMarkSpacing spacing;
    spacing.MarkSpacing = {minorX, minorY};
    spacing.Start = {startX, startY};
    spacing.Finish = {finishX, finishY};
    return spacing;
}
