#pragma once
// One point of a plotted curve, in the units of the plot's axes.

struct TFloatPoint {
    long double x = 0;
    long double y = 0;
    friend bool operator==(const TFloatPoint&, const TFloatPoint&) = default;
};
