/*
 * Measures how much of a picture its plotting rectangles take, and searches for the largest text
 * height at which a caller's test still holds.
 */
#include "picture_text.h"

namespace {

int Width(const TPixelRect& rect)
{
    return rect.Right - rect.Left;
}

int Height(const TPixelRect& rect)
{
    return rect.Bottom - rect.Top;
}

}  // namespace

bool GraphsHoldHalf(const TDrawArea& area, bool threeGraphs)
{
    // The width sums the three graphs, but the height comes from GraphArea, the span they share.
    // Both sides are doubled to avoid halving in integers: Bounds 801 wide needs 401 (2 × 400 =
    // 800 falls short).
    const int width = threeGraphs ? Width(area.GraphArea1) + Width(area.GraphArea2) + Width(area.GraphArea3)
                                  : Width(area.GraphArea);
    return 2 * width >= Width(area.Bounds) && 2 * Height(area.GraphArea) >= Height(area.Bounds);
}

int PictureTextHeight(int h, int smallest, const std::function<bool(int height)>& holds)
{
    // A height at or below smallest comes back as it is, without calling holds.
    if (h <= smallest || holds(h))
        return h;
    // holds(low) is known or assumed; holds(high + 1) is false.
    int low = smallest;
    int high = h - 1;
    while (low < high) {
        // Rounding the middle up keeps the loop moving: with low 10 and high 11 the middle is 11,
        // not 10.
        const int middle = low + (high - low + 1) / 2;
        if (holds(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}
