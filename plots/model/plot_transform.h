#pragma once
// Between a graph's logical values and the device pixels of its plotting rectangle. With the x
// axis on top, y grows downward from the rectangle's top (as depths do); otherwise upward from its
// bottom.

#include <cmath>

#include "float_point.h"
#include "plot_geometry.h"

// The pixels of one graph: rectangle area showing the logical ranges bounds. A value's pixel is
// its share of the range times the rectangle's size, rounded to the nearest pixel (halves to
// even). A range without width puts every value at its start. Values far outside the ranges are
// held to a span that drawing code can pass on safely.
class TGraphTransform {
public:
    TGraphTransform(const TPixelRect& area, const TFloatRect& bounds, bool xOnTop);

    TPixelPoint operator()(long double x, long double y) const
    {
        const int dy = Pixels(y - fTop, fScaleY, fHeight, fRangeY);
        return {fOriginX + Pixels(x - fLeft, fScaleX, fWidth, fRangeX), fOriginY + (fDownward ? dy : -dy)};
    }
    TPixelPoint operator()(const TFloatPoint& p) const { return (*this)(p.x, p.y); }

private:
    // Beyond this many pixels from the rectangle a point is off any surface; holding it there
    // keeps the integer arithmetic of drawing code far from overflow.
    static constexpr double FarPixels = 1 << 24;
    // Within this much of a half pixel the quick way below may round otherwise than the share
    // itself: far wider than the few units of the last place in which the two can differ, and
    // than what taking the quick offset to double precision adds to that.
    static constexpr double NearHalf = 1e-6;

    // The pixels of a value's distance from the range's start: its share of the range times the
    // rectangle's pixels, rounded to the nearest pixel, halves to the even one. The product with
    // the scale is the quick way to the share, rounded in double precision (cheap, and exact
    // enough for any offset on a surface); it can differ from the share in the last bits, which
    // only matters where the share lands on a half pixel (-6.5 on -13 .. 0 in a rectangle of odd
    // height). There the share itself, in extended precision, decides.
    static int Pixels(long double distance, long double scale, long double pixels, long double range)
    {
        const double offset = static_cast<double>(distance * scale);
        if (!(offset >= -FarPixels && offset <= FarPixels))
            return std::isnan(offset) ? 0 : static_cast<int>(offset < 0 ? -FarPixels : FarPixels);
        const double rounded = Round(offset);
        if (std::fabs(offset - rounded) > 0.5 - NearHalf) [[unlikely]]
            return static_cast<int>(static_cast<double>(Round(distance / range * pixels)));
        return static_cast<int>(rounded);
    }

    // Adding and taking away 1.5 times 2 to the number of significand bits leaves no fraction
    // bits, so the sum is rounded to a whole number in the default mode, halves to the even
    // neighbour. (The library's rounding calls cost several times the rest of the transform.)
    static double Round(double offset)
    {
        constexpr double Rounder = 0x1.8p52;
        return (offset + Rounder) - Rounder;
    }
    static long double Round(long double offset)
    {
        constexpr long double Rounder = 0x1.8p63L;
        return (offset + Rounder) - Rounder;
    }

    long double fLeft, fTop, fScaleX, fScaleY;
    long double fWidth, fHeight;   // the rectangle's pixels
    long double fRangeX, fRangeY;  // the ranges' widths
    int fOriginX, fOriginY;
    bool fDownward;
};

// One value to its pixel; a graph's many points go through one TGraphTransform.
TPixelPoint LogicToScreen(const TPixelRect& area, const TFloatRect& bounds, bool xOnTop, long double x, long double y);

// The logical value of pixel p, unrounded; (0, 0) when p lies left or right of the rectangle. The
// y of p is not tested against the rectangle. A rectangle without width (or height) gives the
// range's start, Left (or Top), on that axis.
TFloatPoint ScreenToLogic(const TPixelRect& area, const TFloatRect& bounds, bool xOnTop, TPixelPoint p);

// The same on the three-graph layout, on the graph whose x span holds p.x; (0, 0) left of the
// first graph, right of the third and in the gaps between them.
TFloatPoint ScreenToLogic3(const TDrawArea& area, const TFloatRect& bounds1, const TFloatRect& bounds2,
                           const TFloatRect& bounds3, bool xOnTop, TPixelPoint p);

// p moved into rect, x into Left .. Right and y into Top .. Bottom, the lower edge first: in an
// inverted rectangle the Right (or Bottom) edge wins.
TPixelPoint LimitToRect(TPixelPoint p, const TPixelRect& rect);
