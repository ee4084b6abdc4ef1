#pragma once
// The colours of a plot's curves, in the order of the legend's rows: the 18th curve takes the
// colour of the first again.

#include <array>
#include <cstdint>

constexpr int LineColorCount = 17;

// 0xRRGGBB.
extern const std::array<std::uint32_t, LineColorCount> LineColors;

// The colour of colour slot index, taken modulo the table's length.
std::uint32_t LineColor(int index);
