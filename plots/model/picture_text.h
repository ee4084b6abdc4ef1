#pragma once
// The text height of a printed or saved picture. The picture is laid out in text heights, so a
// picture much smaller than the window, or its text set several times larger, can leave its
// captions and tick labels most of the picture and the plotting rectangle too little room for
// the curves or for the legend box. Such a picture's text is set smaller, all of it alike, as far
// as needed but never below the smallest legible type.

#include <functional>

#include "plot_geometry.h"

// Whether the plotting rectangles of area (the three of the three-graph layout together) take at
// least half the width and half the height of the picture, Bounds.
bool GraphsHoldHalf(const TDrawArea& area, bool threeGraphs);

// h: the plot's text height; smallest: the smallest legible one; holds(height): whether the
// picture laid out for text of that height holds it. h itself where the picture holds it, else
// the largest height between smallest and h at which it does (the room for the curves and the
// legend only grows as the type gets smaller, so it is found by halving); smallest where none
// does.
int PictureTextHeight(int h, int smallest, const std::function<bool(int height)>& holds);
