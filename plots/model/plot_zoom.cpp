#include "plot_zoom.h"

#include <algorithm>

namespace {

// One axis of a range, from its smaller value to its larger.
struct Span {
    long double Low;
    long double High;
};

// Narrower than this share of the unzoomed range a band gets no more ticks worth reading.
constexpr long double SmallestZoomShare = 20;

Span ZoomInSpan(Span unzoomed, long double a, long double b)
{
    Span band{std::min(a, b), std::max(a, b)};
    const long double full = unzoomed.High - unzoomed.Low;
    if (full <= SmallestZoomShare * (band.High - band.Low))
        return band;
    const long double least = full / SmallestZoomShare;
    const long double centre = (band.Low + band.High) / 2;
    band = {centre - least / 2, centre + least / 2};
    if (band.Low < unzoomed.Low)
        band = {unzoomed.Low, unzoomed.Low + least};
    if (band.High > unzoomed.High)
        band = {unzoomed.High - least, unzoomed.High};
    return band;
}

Span ZoomOutSpan(Span current, Span unzoomed, long double p)
{
    // The new range reaches the current width either side of p.
    const long double width = current.High - current.Low;
    if (width >= (unzoomed.High - unzoomed.Low) / 2)
        return unzoomed;
    p = std::clamp(p, unzoomed.Low + width, unzoomed.High - width);
    // The sums may round a last bit beyond the unzoomed range; the range never leaves it.
    return {std::max(p - width, unzoomed.Low), std::min(p + width, unzoomed.High)};
}

Span XSpan(const TFloatRect& r)
{
    return {r.Left, r.Right};
}

// The y range from its smaller value to its larger, whichever way the plot runs it.
Span YSpan(const TFloatRect& r, bool yReversed)
{
    return yReversed ? Span{r.Bottom, r.Top} : Span{r.Top, r.Bottom};
}

TFloatRect FromSpans(Span x, Span y, bool yReversed)
{
    return yReversed ? TFloatRect{x.Low, x.High, y.High, y.Low} : TFloatRect{x.Low, x.High, y.Low, y.High};
}

}  // namespace

TFloatRect ZoomIn(const TFloatRect& unzoomed, TFloatPoint p1, TFloatPoint p2, bool yReversed)
{
    return FromSpans(ZoomInSpan(XSpan(unzoomed), p1.x, p2.x), ZoomInSpan(YSpan(unzoomed, yReversed), p1.y, p2.y),
                     yReversed);
}

TFloatRect ZoomOut(const TFloatRect& current, const TFloatRect& unzoomed, TFloatPoint p, bool yReversed)
{
    return FromSpans(ZoomOutSpan(XSpan(current), XSpan(unzoomed), p.x),
                     ZoomOutSpan(YSpan(current, yReversed), YSpan(unzoomed, yReversed), p.y), yReversed);
}
