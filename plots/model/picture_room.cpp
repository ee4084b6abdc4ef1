#include "picture_room.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "graph_plot.h"
#include "text_fit.h"

namespace {

// Bounds at least an inch across and down.
TPictureRoom BoundsRoom(const TDrawArea& area)
{
    const TPixelRect& bounds = area.Bounds;
    return {bounds.Right - bounds.Left >= area.PixelsPerInch.x, bounds.Bottom - bounds.Top >= area.PixelsPerInch.y};
}

// The least size from 1 up at which fits holds, fits growing with the size: found by doubling,
// then halving.
int LeastFitting(const std::function<bool(int size)>& fits)
{
    int high = 1;
    while (!fits(high)) {
        if (high > INT_MAX / 2)
            return high;
        high *= 2;
    }
    int low = high / 2;  // does not fit, or is 0
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

}  // namespace

bool BoundsHoldPicture(const TDrawArea& area)
{
    return BoundsRoom(area).Enough();
}

TPictureRoom PictureRoom(const TDrawArea& area, bool threeGraphs)
{
    TPictureRoom room = BoundsRoom(area);
    const auto checkGraph = [&room](const TPixelRect& graph) {
        room.Across = room.Across && graph.Right > graph.Left;
        room.Down = room.Down && graph.Bottom > graph.Top;
    };
    if (threeGraphs) {
        checkGraph(area.GraphArea1);
        checkGraph(area.GraphArea2);
        checkGraph(area.GraphArea3);
    } else {
        checkGraph(area.GraphArea);
    }
    return room;
}

int SmallestPrintedTextHeight(int h, TPixelPoint pixelsPerInch)
{
    return std::min(h, LegibleFontHeight(pixelsPerInch.y));
}

TPictureRoom PrintedPageRoom(const TGraphPlot& plot, const TPrinterPage& page, int h, TPixelPoint pixelsPerInch)
{
    const TDrawArea area = PrinterLayout(plot, page.Width, page.Height, page.Offset, page.Margins,
                                         SmallestPrintedTextHeight(h, pixelsPerInch), pixelsPerInch);
    return PictureRoom(area, plot.ShowThree);
}

TPixelPoint LeastPictureRoom(const TGraphPlot& plot, int h, TPixelPoint pixelsPerInch)
{
    // On paper without margins the picture has the whole paper: the least paper is the least
    // room. The other direction gets a hundred inches, more than any picture needs.
    const TPageMargins none{0, 0, 0, 0};
    const auto roomOn = [&](int width, int height) {
        return PrintedPageRoom(plot, {width, height, {}, none}, h, pixelsPerInch);
    };
    const int ampleWidth = 100 * pixelsPerInch.x;
    const int ampleHeight = 100 * pixelsPerInch.y;
    return {LeastFitting([&](int width) { return roomOn(width, ampleHeight).Across; }),
            LeastFitting([&](int height) { return roomOn(ampleWidth, height).Down; })};
}
