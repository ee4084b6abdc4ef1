/*
 * Turns a pointer position into logical coordinates and writes them after the window caption.
 */
#include "plot_read_out.h"

#include "general_format.h"
#include "plot_transform.h"

TFloatPoint ReadOutPoint(const TDrawArea& area, const TFloatRect& bounds1, const TFloatRect& bounds2,
                         const TFloatRect& bounds3, bool showThree, bool xOnTop, TPixelPoint p)
{
    // The clamp uses GraphArea, the shared span in the three-graph layout, so a clamped pointer
    // can still land in a gap and read (0, 0).
    p = LimitToRect(p, area.GraphArea);
    if (showThree)
        return ScreenToLogic3(area, bounds1, bounds2, bounds3, xOnTop, p);
    return ScreenToLogic(area.GraphArea, bounds1, xOnTop, p);
}

std::string ReadOutCaption(const std::string& caption, TFloatPoint q, char decimalSeparator)
{
    constexpr int Digits = 5;
    constexpr int ExponentDigits = 2;
    return caption + " X: " + FormatGeneralPlot(q.x, Digits, ExponentDigits, decimalSeparator) +
           " Y: " + FormatGeneralPlot(q.y, Digits, ExponentDigits, decimalSeparator);
}
