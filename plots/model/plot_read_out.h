#pragma once
// The read-out of the pointer's position over a plot: its logical coordinates in the window's
// caption, following the pointer while it moves over the window.

#include <string>

#include "float_point.h"
#include "plot_geometry.h"

// The logical point of pointer p. The pointer is first held to the plotting rectangle, so beyond
// the graph the read-out keeps the value of the nearest edge. In the three-graph layout the value
// is that of the graph under the pointer, (0, 0) in the gaps between the graphs.
TFloatPoint ReadOutPoint(const TDrawArea& area, const TFloatRect& bounds1, const TFloatRect& bounds2,
                         const TFloatRect& bounds3, bool showThree, bool xOnTop, TPixelPoint p);

// The caption followed by " X: " and the x value, " Y: " and the y value, each in the general
// format of the plots with 5 significant digits and at least 2 exponent digits ("Load X: 0.125
// Y: -1.5E-07").
std::string ReadOutCaption(const std::string& caption, TFloatPoint q, char decimalSeparator);
