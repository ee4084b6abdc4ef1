/*
 * Lays out the printed side view in printer pixels: a frame inside ten-percent margins, the ground
 * line with its ticks, then a line at each band's bottom with an optional label at its top, and
 * one rectangle per pile. Depth and across share one scale, so the profile keeps its proportions,
 * while pen and tick sizes follow the printer's resolution against 600 dpi.
 */
#include "side_view_page.h"

#include <algorithm>

namespace {

// The pen and the ground ticks are sized in pixels of a 600 dpi printer.
constexpr long double ReferenceDotsPerInch = 600;
constexpr long double PenPixels = 12;
constexpr long double TickSpacingPixels = 50;
constexpr long double TickDropPixels = 70;
constexpr int TickCount = 10;

}  // namespace

TSideViewPage LayOutSideViewPage(int pageWidth, int pageHeight, int dotsPerInch, const std::vector<TSoilBand>& bands,
                                 const std::vector<TPileOutline>& piles, char decimalSeparator)
{
    const long double pw = pageWidth;
    const long double ph = pageHeight;
    // A resolution of 0 or below keeps the 600 dpi sizes; at 300 dpi the factor is 0.5, so ticks
    // stand 25 pixels apart.
    const long double devicePixels = dotsPerInch > 0 ? dotsPerInch / ReferenceDotsPerInch : 1;

    TSideViewPage page;
    page.PenWidth = std::max(1, RoundToPixel(PenPixels * devicePixels));
    page.Frame = {RoundToPixel(pw * 0.1L), RoundToPixel(ph * 0.1L), RoundToPixel(pw * 0.9L), RoundToPixel(ph * 0.9L)};

    const TWorldRect extent = ProfileExtent(piles, bands);
    const bool hasScale = extent.Bottom > extent.Top;
    long double scale = 0;  // printer pixels per length unit, across and down
    if (hasScale) {
        // The smaller of two fits wins: with ph 4000 and a depth range of 20 the depth gives 160
        // pixels per unit; with pw 6000 and a widest side of 5 across, 480; 160 is kept.
        scale = ph * 0.8L / (extent.Bottom - extent.Top);
        const long double halfAcross = std::max(-extent.Left, extent.Right);
        if (halfAcross > 0)
            scale = std::min(scale, pw * 0.4L / halfAcross);
    }
    // The extent's top lands on the frame's top edge at ph * 0.1, and across 0 at the middle of
    // the page.
    const auto pageY = [&](long double depth) { return RoundToPixel((depth - extent.Top) * scale + ph * 0.1L); };
    const auto pageX = [&](long double across) { return RoundToPixel(pw * 0.5L + across * scale); };

    const int groundY = pageY(0);
    page.GroundLine = {page.Frame.Left, groundY, page.Frame.Right, groundY};
    for (int k = 1; k <= TickCount; ++k) {
        const int shift = RoundToPixel(TickSpacingPixels * k * devicePixels);
        page.GroundTicks.push_back({RoundToPixel(ph * 0.35L) + shift, groundY, RoundToPixel(ph * 0.365L) + shift,
                                    groundY + RoundToPixel(TickDropPixels * devicePixels)});
    }
    // Without a depth range the scale stays 0, so the ground line sits at the frame's top and
    // nothing else is drawn.
    if (!hasScale)
        return page;

    for (const TSoilBand& band : bands) {
        const int bottomY = pageY(band.Bottom);
        page.LayerLines.push_back({page.Frame.Left, bottomY, page.Frame.Right, bottomY});
        std::string label = LayerLabel(band, decimalSeparator);
        if (!label.empty())
            page.Labels.push_back({RoundToPixel(ph * 0.15L), pageY(band.Top), std::move(label)});
    }
    for (const TPileOutline& pile : piles)
        page.Piles.push_back({pageX(pile.TopLeft.X), pageY(pile.TopLeft.Y), pageX(pile.TopRight.X),
                              pageY(pile.BottomLeft.Y)});
    return page;
}
