#pragma once
// The format of a plot saved as a bitmap: its size in pixels from the inches and the resolution
// the user asks for, and the colour depth of the saved file.

#include <optional>

#include "plot_geometry.h"

// The colour depths offered for a saved bitmap.
enum class TColorDepth {
    BlackWhite,  // white stays white, everything drawn becomes black
    Colors16,    // the 16 standard colours, which hold every curve colour of a plot
    Colors256,   // an indexed image of at most 256 colours
    HighColor,   // 16 bits per pixel (5 red, 6 green, 5 blue)
    TrueColor,   // 24 bits per pixel
};

// The largest picture the program draws: its 32-bit pixels fit in 2^31 - 1 bytes. That keeps the
// drawing within reach of the raster engine's arithmetic and the saved file within the 32-bit size
// fields of its format.
constexpr long long MaxBitmapBytes = 2147483647;

// Width and height in pixels of a picture of widthInches by heightInches at pixelsPerInch, each
// product rounded once to the nearest pixel, halves to the even neighbour (2.25 in at 10 pixels per
// inch give 22 pixels, 2.75 in give 28). Nothing when a side comes out below one pixel, when a
// value is not finite, or when the picture is larger than MaxBitmapBytes allows; the caller checks
// this before it allocates anything.
std::optional<TPixelPoint> BitmapPixelSize(long double widthInches, long double heightInches,
                                           long double pixelsPerInch);
