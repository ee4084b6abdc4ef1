#include "line_colors.h"

const std::array<std::uint32_t, LineColorCount> LineColors{
    0x000000,  // black
    0x0000FF,  // blue
    0xFF0000,  // red
    0x008000,  // green
    0x800080,  // purple
    0x800000,  // maroon
    0x000080,  // navy
    0xFF00FF,  // fuchsia
    0x808000,  // olive
    0x008080,  // teal
    0x808080,  // gray
    0x00FF00,  // lime
    0x808080,  // gray
    0xC0C0C0,  // silver
    0xC0C0C0,  // silver
    0xFFFF00,  // yellow
    0x00FFFF,  // aqua
};

std::uint32_t LineColor(int index)
{
    const int slot = ((index % LineColorCount) + LineColorCount) % LineColorCount;
    return LineColors[static_cast<std::size_t>(slot)];
}
