#pragma once
// The elevation view's plane and its mapping to the window. World coordinates are in the
// project's length unit: x across with 0 on the pile axis, y the depth with 0 at the ground
// surface, growing downward. The drawing keeps true proportion: one length unit is as long
// across as it is down.

#include <optional>
#include <vector>

#include "side_view_profile.h"

struct TWorldPoint {
    long double X = 0;
    long double Y = 0;
};

struct TScreenPoint {
    int X = 0;
    int Y = 0;
};

// A pile as drawn: its four corners.
struct TPileOutline {
    TWorldPoint TopLeft;
    TWorldPoint TopRight;
    TWorldPoint BottomLeft;
    TWorldPoint BottomRight;
};

struct TWorldRect {
    long double Left = 0;
    long double Right = 0;
    long double Top = 0;
    long double Bottom = 0;
};

// The pile is drawn one and a half times as wide as it is, so that a slender pile stays visible
// beside deep layers.
constexpr long double PileDrawnWidthRatio = 1.5L;

// What the drawing covers, without margin: across from the outlines' left to their right side
// (never past 0 on the wrong side), down from the ground or the pile head above it to the
// deepest pile bottom or the last layer's bottom when that is deeper.
TWorldRect ProfileExtent(const std::vector<TPileOutline>& outlines, const std::vector<TSoilBand>& bands);

// A real pixel coordinate rounded to the nearest whole pixel, halves to the even neighbour.
// Values far outside any device are held at its edge region, so the conversion stays defined.
int RoundToPixel(long double value);

class TSideViewGeometry {
public:
    // A new view shows x from -10 to 10 and depths from 0 to 10.
    TSideViewGeometry();

    // Activation: the pile outline and the extent of the profile with a 5 % margin around the
    // pile axis and the ground surface. A profile without layers keeps the extent and draws no
    // pile. A profile that reaches neither below nor above the ground (a new project) has no
    // depth scale: the view falls back to the extent of a new view and draws only the ground.
    void Rebuild(const TSideViewProfile& profile);
    // Widens the extent to the client area's proportion: more depth below for a narrow window,
    // more width on both sides for a wide one. A drawing of no width (a pile of diameter 0) is
    // given the width that the depth scale and the window's proportion allow.
    void Layout(int clientWidth, int clientHeight);

    // Nothing while the client area or the shown part of the plane is empty.
    std::optional<TScreenPoint> WorldToScreen(long double x, long double y) const;
    std::optional<TWorldPoint> ScreenToWorld(int x, int y) const;

    bool HasDepthScale() const { return fHasDepthScale; }
    const std::vector<TPileOutline>& DataG() const { return fDataG; }
    // The extent of the drawing, and the part of the plane the client area shows.
    TWorldRect Extent() const { return {DLeft, DRight, DTop, DBottom}; }
    TWorldRect Shown() const { return {Left, Right, Top, Bottom}; }
    long double diam1() const { return fDiam1; }
    long double dleng1() const { return fDleng1; }

private:
    std::vector<TPileOutline> fDataG;
    long double DLeft = -10, DRight = 10, DTop = 0, DBottom = 10;
    long double Left = -10, Right = 10, Top = 0, Bottom = 10;
    long double fDiam1 = 0;
    long double fDleng1 = 0;
    bool fHasDepthScale = false;
    int fClientWidth = 0;
    int fClientHeight = 0;
};
