#include "draw_layout.h"

#include <algorithm>
#include <cmath>

#include "graph_plot.h"

namespace {

// The room of the side that carries the axis captions and the tick labels.
int CaptionRoom(int h, int pixelsPerInch)
{
    return 2 * h + pixelsPerInch / 8 + h / 8;
}

// The layer strip and the three graphs, laid into the plotting rectangle that the caller placed.
void SplitGraphArea(TDrawArea& area, const TGraphPlot& plot, int h)
{
    const int px = area.PixelsPerInch.x;
    TPixelRect& graph = area.GraphArea;
    if (plot.ShowLayers) {
        // A strip four fifths of an inch wide, a fifth of an inch right of the graph.
        graph.Right -= px;
        area.LayersArea = {graph.Right + px / 5, graph.Top, graph.Right + px, graph.Bottom};
    }
    if (plot.ShowThree) {
        const int gap = 2 * h + px / 4;
        const int width = (graph.Right - graph.Left - 4 * h - px / 2) / 3;
        area.GraphArea1 = {graph.Left, graph.Top, graph.Left + width, graph.Bottom};
        const int left2 = area.GraphArea1.Right + gap;
        area.GraphArea2 = {left2, graph.Top, left2 + width, graph.Bottom};
        area.GraphArea3 = {area.GraphArea2.Right + gap, graph.Top, graph.Right, graph.Bottom};
    }
}

// The screen's rules on a surface of width by height whose Bounds start at (0, 0).
void LayOutLikeTheScreen(TDrawArea& area, const TGraphPlot& plot, int width, int height, int h)
{
    const int px = area.PixelsPerInch.x;
    const int py = area.PixelsPerInch.y;
    area.TextHeight = h;
    area.Bounds = {0, 0, width, height};
    TPixelRect& graph = area.GraphArea;
    graph.Left = CaptionRoom(h, px);
    graph.Right = width - px / 4 - h / 2;
    if (plot.XOnTop) {
        graph.Top = CaptionRoom(h, py);
        graph.Bottom = height - py / 4 - h / 2;
    } else {
        graph.Top = h / 2 + py / 4;
        graph.Bottom = height - CaptionRoom(h, py);
    }
    if (!plot.UserCaption.empty()) {
        if (plot.UserCaptionOnTop)
            graph.Top += h / 8 + h;
        else
            graph.Bottom -= h;
    }
    SplitGraphArea(area, plot, h);
}

int MarginPixels(int thousandths, int pixelsPerInch, int offset)
{
    const int margin = static_cast<int>(std::nearbyint(static_cast<long double>(thousandths) * pixelsPerInch / 1000));
    return std::max(margin, offset);
}

}  // namespace

TDrawArea ScreenLayout(const TGraphPlot& plot, int width, int height, int h, TPixelPoint pixelsPerInch)
{
    TDrawArea area;
    area.PixelsPerInch = pixelsPerInch;
    LayOutLikeTheScreen(area, plot, width, height, h);
    return area;
}

TDrawArea BitmapLayout(const TGraphPlot& plot, int width, int height, int h, TPixelPoint pixelsPerInch)
{
    TDrawArea area;
    area.PixelsPerInch = pixelsPerInch;
    area.MessedUp = true;
    area.PrintLegend = true;
    LayOutLikeTheScreen(area, plot, width, height, h);
    return area;
}

TDrawArea PrinterLayout(const TGraphPlot& plot, int width, int height, TPixelPoint offset, const TPageMargins& margins,
                        int h, TPixelPoint pixelsPerInch)
{
    const int px = pixelsPerInch.x;
    const int py = pixelsPerInch.y;
    TDrawArea area;
    area.PixelsPerInch = pixelsPerInch;
    area.TextHeight = h;
    area.PrintLegend = true;

    // Page coordinates start at the printable area, which begins offset pixels into the paper.
    const int left = MarginPixels(margins.Left, px, offset.x);
    const int right = MarginPixels(margins.Right, px, offset.x);
    const int top = MarginPixels(margins.Top, py, offset.y);
    const int bottom = MarginPixels(margins.Bottom, py, offset.y);
    area.Bounds = {left - offset.x, top - offset.y, width - right + offset.x, height - bottom + offset.y};

    // The graph reaches the margins on the right and on the side opposite the captions: its
    // frame's last column and row are the last ones inside them, so that nothing is printed in
    // the margins.
    TPixelRect& graph = area.GraphArea;
    graph.Left = area.Bounds.Left + CaptionRoom(h, px);
    graph.Right = area.Bounds.Right - 1;
    if (plot.XOnTop) {
        graph.Top = area.Bounds.Top + CaptionRoom(h, py);
        graph.Bottom = area.Bounds.Bottom - 1;
    } else {
        graph.Top = area.Bounds.Top;
        graph.Bottom = area.Bounds.Bottom - CaptionRoom(h, py);
    }
    // A quarter inch for a title on top, half an inch below; larger type moves the x caption by
    // more than that (h div 8 + h), and the graph makes way for it.
    if (!plot.UserCaption.empty()) {
        if (plot.UserCaptionOnTop)
            graph.Top += std::max(py / 4, h / 8 + h);
        else
            graph.Bottom -= std::max(py / 2, h / 8 + h);
    }
    SplitGraphArea(area, plot, h);
    return area;
}

TPixelPoint PlaceLegend(const TPixelRect& legend, const TDrawArea& area, int clientWidth, int clientHeight,
                        bool toGraphCorner)
{
    const int width = legend.Right - legend.Left;
    const int height = legend.Bottom - legend.Top;
    TPixelPoint corner{legend.Left, legend.Top};
    if (toGraphCorner)
        corner = {area.GraphArea.Right - width, area.GraphArea.Bottom - height};
    if (clientWidth < corner.x + width)
        corner.x = clientWidth - width;
    if (corner.x < 0)
        corner.x = 0;
    if (clientHeight < corner.y + height)
        corner.y = clientHeight - height;
    if (corner.y < 0)
        corner.y = 0;
    return corner;
}
