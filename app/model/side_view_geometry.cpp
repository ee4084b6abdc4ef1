/*
 * Computes the side view's extent and its mapping to window pixels. Rebuild turns the profile into
 * one pile outline centred on x = 0 and stores the extent with its margin. Layout must follow
 * Rebuild and each resize: it copies that extent into the shown rectangle and stretches one axis
 * to the window's proportion. WorldToScreen and ScreenToWorld then map linearly between the shown
 * rectangle and the client area.
 */
#include "side_view_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long double ExtentMargin = 1.05L;
constexpr TWorldRect NewViewExtent{-10, 10, 0, 10};

}  // namespace

TWorldRect ProfileExtent(const std::vector<TPileOutline>& outlines, const std::vector<TSoilBand>& bands)
{
    // Starts from the all-zero rectangle, so x = 0 and depth 0 always lie inside the result.
    TWorldRect extent;
    for (const TPileOutline& pile : outlines) {
        extent.Left = std::min({extent.Left, pile.TopLeft.X, pile.BottomLeft.X});
        extent.Right = std::max({extent.Right, pile.TopRight.X, pile.BottomRight.X});
        extent.Top = std::min({extent.Top, pile.TopLeft.Y, pile.TopRight.Y});
        extent.Bottom = std::max({extent.Bottom, pile.BottomLeft.Y, pile.BottomRight.Y});
    }
    // Only the last band's bottom is compared, as the deepest one.
    if (!bands.empty())
        extent.Bottom = std::max(extent.Bottom, bands.back().Bottom);
    return extent;
}

int RoundToPixel(long double value)
{
    constexpr long double limit = 1.0e7L;
    if (std::isnan(value))
        return 0;
    // NaN is handled first because clamp cannot order it; clamping to ten million either way keeps
    // the int conversion defined.
    return static_cast<int>(std::nearbyint(std::clamp(value, -limit, limit)));
}

TSideViewGeometry::TSideViewGeometry() = default;

void TSideViewGeometry::Rebuild(const TSideViewProfile& profile)
{
    fDataG.clear();
    if (profile.Bands.empty())
        return;

    const long double d = PileDrawnWidthRatio * profile.OD;
    fDiam1 = d;
    fDleng1 = profile.PLength;
    const long double top = profile.HeadCoord;
    const long double bottom = profile.HeadCoord + profile.PLength;
    fDataG.push_back({{-d / 2, top}, {d / 2, top}, {-d / 2, bottom}, {d / 2, bottom}});

    const TWorldRect extent = ProfileExtent(fDataG, profile.Bands);
    fHasDepthScale = extent.Bottom > extent.Top;
    const TWorldRect shown = fHasDepthScale ? extent : NewViewExtent;
    // The margin multiplies the coordinates, so it widens around 0: across -0.75 to 0.75 and down
    // 0 to 20 become -0.7875 to 0.7875 and 0 to 21.
    const long double margin = fHasDepthScale ? ExtentMargin : 1;
    DLeft = shown.Left * margin;
    DRight = shown.Right * margin;
    DTop = shown.Top * margin;
    DBottom = shown.Bottom * margin;
}

void TSideViewGeometry::Layout(int clientWidth, int clientHeight)
{
    fClientWidth = clientWidth;
    fClientHeight = clientHeight;
    Left = DLeft;
    Right = DRight;
    Top = DTop;
    Bottom = DBottom;
    if (clientWidth <= 0 || clientHeight <= 0 || !(DBottom > DTop))
        return;

    const long double windowRatio = static_cast<long double>(clientWidth) / clientHeight;
    if (!(DRight > DLeft)) {
        const long double halfWidth = (DBottom - DTop) * windowRatio / 2;
        Left = -halfWidth;
        Right = halfWidth;
        return;
    }
    // f compares the window's width-to-height ratio with the drawing's: a 400 by 800 window (0.5)
    // and a drawing 2 wide and 10 deep (0.2) give f = 2.5, so Left and Right are multiplied by
    // 2.5.
    const long double f = windowRatio / ((DRight - DLeft) / (DBottom - DTop));
    if (f < 1) {
        // Dividing by an f below 1 scales Top and Bottom away from 0, so the shown height matches
        // the window's proportion.
        Top /= f;
        Bottom /= f;
    } else {
        Left *= f;
        Right *= f;
    }
}

std::optional<TScreenPoint> TSideViewGeometry::WorldToScreen(long double x, long double y) const
{
    if (fClientWidth <= 0 || fClientHeight <= 0 || !(Right > Left) || !(Bottom > Top))
        return std::nullopt;
    // Left maps to pixel 0 and Right to the client width; y grows downward on screen as the depth
    // does.
    return TScreenPoint{RoundToPixel(fClientWidth * (x - Left) / (Right - Left)),
                        RoundToPixel(fClientHeight * (y - Top) / (Bottom - Top))};
}

std::optional<TWorldPoint> TSideViewGeometry::ScreenToWorld(int x, int y) const
{
    if (fClientWidth <= 0 || fClientHeight <= 0 || !(Right > Left) || !(Bottom > Top))
        return std::nullopt;
    return TWorldPoint{static_cast<long double>(x) / fClientWidth * (Right - Left) + Left,
                       static_cast<long double>(y) / fClientHeight * (Bottom - Top) + Top};
}
