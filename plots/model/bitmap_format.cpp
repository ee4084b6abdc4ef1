#include "bitmap_format.h"

#include <cmath>

namespace {

constexpr long double BytesPerPixel = 4;

// The side rounded to whole pixels, or nothing when it is not a usable positive size. Sides beyond
// the byte limit are refused before they are converted to an integer.
std::optional<long double> Pixels(long double inches, long double pixelsPerInch)
{
    const long double pixels = std::nearbyint(inches * pixelsPerInch);
    if (!(pixels >= 1 && pixels * BytesPerPixel <= MaxBitmapBytes))
        return std::nullopt;
    return pixels;
}

}  // namespace

std::optional<TPixelPoint> BitmapPixelSize(long double widthInches, long double heightInches,
                                           long double pixelsPerInch)
{
    const std::optional<long double> width = Pixels(widthInches, pixelsPerInch);
    const std::optional<long double> height = Pixels(heightInches, pixelsPerInch);
    if (!width || !height || *width * *height * BytesPerPixel > MaxBitmapBytes)
        return std::nullopt;
    return TPixelPoint{static_cast<int>(*width), static_cast<int>(*height)};
}
