/*
 * Maps between logical values and device pixels for one plotting rectangle, with y measured up
 * from the bottom or, when xOnTop, down from the top. TGraphTransform keeps the origin, the scales
 * and the widths of a rectangle; LogicToScreen builds one on each call. ScreenToLogic reverses the
 * mapping by proportion, ScreenToLogic3 picks the graph whose x span holds the pointer, and
 * LimitToRect clamps a point into a rectangle first.
 */
#include "plot_transform.h"

#include <cmath>

namespace {

// Pixels per unit of a range drawn over a side of the given pixels; 0 for a range without width.
long double Scale(long double start, long double end, int pixels)
{
    const long double width = end - start;
    // A range without width gives 0 instead of a division by zero.
    return width == 0 ? 0 : pixels / width;
}

// The logical value at offset pixels into a side of the given pixels.
long double ValueAt(long double offset, int pixels, long double start, long double end)
{
    // A side of no pixels or an inverted one gives the range's start instead of dividing by it.
    // Example: offset 50 of 200 pixels over 0 to 10 gives 2.5.
    if (pixels <= 0)
        return start;
    return offset / pixels * (end - start) + start;
}

bool InXSpan(const TPixelRect& rect, int x)
{
    // Both edges are inclusive, so a pointer on an edge two graphs share counts for the first one
    // tested.
    return x >= rect.Left && x <= rect.Right;
}

}  // namespace

TGraphTransform::TGraphTransform(const TPixelRect& area, const TFloatRect& bounds, bool xOnTop)
    : fLeft(bounds.Left),
      fTop(bounds.Top),
      fScaleX(Scale(bounds.Left, bounds.Right, area.Right - area.Left)),
      fScaleY(Scale(bounds.Top, bounds.Bottom, area.Bottom - area.Top)),
      fWidth(area.Right - area.Left),
      fHeight(area.Bottom - area.Top),
      fRangeX(bounds.Right - bounds.Left),
      fRangeY(bounds.Bottom - bounds.Top),
      fOriginX(area.Left),
      fOriginY(xOnTop ? area.Top : area.Bottom),
      fDownward(xOnTop)
{
}

TPixelPoint LogicToScreen(const TPixelRect& area, const TFloatRect& bounds, bool xOnTop, long double x, long double y)
{
    return TGraphTransform(area, bounds, xOnTop)(x, y);
}

TFloatPoint ScreenToLogic(const TPixelRect& area, const TFloatRect& bounds, bool xOnTop, TPixelPoint p)
{
    // An x outside the rectangle gives (0, 0), the same value as the gaps of the three-graph
    // layout.
    if (!InXSpan(area, p.x))
        return {};
    // Example: Top 10, Bottom 210, p.y 60 and not xOnTop gives an offset of 150; with Top 0 and
    // Bottom 100 that reads 75.
    const int offsetY = xOnTop ? p.y - area.Top : area.Bottom - p.y;
    return {ValueAt(p.x - area.Left, area.Right - area.Left, bounds.Left, bounds.Right),
            ValueAt(offsetY, area.Bottom - area.Top, bounds.Top, bounds.Bottom)};
}

TFloatPoint ScreenToLogic3(const TDrawArea& area, const TFloatRect& bounds1, const TFloatRect& bounds2,
                           const TFloatRect& bounds3, bool xOnTop, TPixelPoint p)
{
    // Tested in order, so on a shared edge the earlier graph wins.
    if (InXSpan(area.GraphArea1, p.x))
        return ScreenToLogic(area.GraphArea1, bounds1, xOnTop, p);
    if (InXSpan(area.GraphArea2, p.x))
        return ScreenToLogic(area.GraphArea2, bounds2, xOnTop, p);
    if (InXSpan(area.GraphArea3, p.x))
        return ScreenToLogic(area.GraphArea3, bounds3, xOnTop, p);
    return {};
}

TPixelPoint LimitToRect(TPixelPoint p, const TPixelRect& rect)
{
    // The bounds are applied one by one. For an inverted rectangle (Left above Right) the later
    // test wins, so x always ends at Right.
    if (p.x < rect.Left)
        p.x = rect.Left;
    if (p.x > rect.Right)
        p.x = rect.Right;
    if (p.y < rect.Top)
        p.y = rect.Top;
    if (p.y > rect.Bottom)
        p.y = rect.Bottom;
    return p;
}
