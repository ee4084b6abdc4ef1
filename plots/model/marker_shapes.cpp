#include "marker_shapes.h"

#include <cmath>
#include <numbers>

namespace {

// Rounded to the nearest pixel, halves to even. The offset is first taken to a millionth of a
// pixel, so that the exact halves of the regular shapes (a 30 degree corner at a radius of 3)
// round alike wherever the sine's last bit falls, and the shapes stay symmetric.
int ToPixel(double offset)
{
    return static_cast<int>(std::nearbyint(std::nearbyint(offset * 1e6) / 1e6));
}

}  // namespace

std::vector<TPixelPoint> MarkerOutline(int curveIndex, TPixelPoint pixelsPerInch)
{
    const int shape = (curveIndex % 10 + 10) % 10 + 1;
    const double pi = std::numbers::pi;
    double first = 0;
    double turn = 2 * pi / shape;
    int corners = shape;
    if (shape == 1) {
        first = pi;
        turn = 2 * pi / 3;
        corners = 3;
    } else if (shape == 2) {
        first = pi / 4;
        turn = pi / 2;
        corners = 4;
    }
    const double radiusX = pixelsPerInch.x / 32.0;
    const double radiusY = pixelsPerInch.y / 32.0;
    std::vector<TPixelPoint> outline;
    outline.reserve(static_cast<std::size_t>(corners) + 1);
    for (int i = 0; i <= corners; ++i) {
        const double angle = first + i * turn;
        outline.push_back({ToPixel(std::sin(angle) * radiusX), -ToPixel(std::cos(angle) * radiusY)});
    }
    return outline;
}
