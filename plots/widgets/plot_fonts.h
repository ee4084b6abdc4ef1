#pragma once
// The plots' typeface. Plots are laid out in text heights, so the face must measure the same on
// every machine: "Times New Roman" is matched by Liberation Serif, which shares its metrics.

#include <QFont>

// The plot face at a pixel height; weight 400 is normal, 700 bold.
QFont PlotFont(int pixelHeight, int weight);

// The height of the base font of a surface of the given vertical resolution: 14 pixels at 96
// pixels per inch, scaled with the resolution (10.5 points on screen, page and bitmap alike).
int BaseFontHeight(int pixelsPerInchY);

// The base height times a size factor in tenths, the quotient truncated: the text height h of a
// plot's layout and the height of the fonts its text is drawn in.
int ScaledFontHeight(int baseHeight, int factor);

// The font of one kind of plot text: the plot face, weight, base height scaled by factor.
QFont SelectPlotFont(int baseHeight, int weight, int factor);
