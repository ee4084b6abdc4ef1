/*
 * Builds the text of a large project file from arithmetic rules and writes it into a folder,
 * beside a names file that lists the paths of the run's files. largestProjectText appends the
 * sections in one fixed order through line and number. writeLargestProject writes both files and
 * returns the base path that all of them share.
 */
#include "largest_project.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace {

// Used both for the layer table and for the two data rows per layer, so the two sections always
// agree on the count.
constexpr int Layers = 30;
constexpr float LayerThickness = 20.0f;  // in
// With 30 layers of 20, the last layer spans 580 to 600, so 590 lies inside it; changing Layers or
// LayerThickness needs this checked again.
constexpr float PileLength = 590.0f;     // the tip lies in the last layer

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    // trunc replaces any file already there, and binary keeps the "\r\n" endings exactly as
    // written.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string number(float value)
{
    char buffer[32];
    // to_chars writes the shortest form that reads back to the same float, with no terminator:
    // 20.0f gives "20" and 0.036f gives "0.036". The returned ptr marks the end, and 32 characters
    // hold any float.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string line(std::initializer_list<float> values)
{
    std::string text;
    // One space between values and none before the first; every line ends in CRLF.
    for (float value : values)
        text += (text.empty() ? "" : " ") + number(value);
    return text + "\r\n";
}

// Unit weight, Cu, phi, e50, blow count, z peak, tres/tmax, side and tip resistance at a depth.
std::string layerData(int type, float depth)
{
    // At depth 60, strength is 5, so side resistance is 5 and tip resistance 45. Even types get a
    // zero second value and a friction angle, odd types the strength and a zero angle.
    const float strength = 4.0f + depth / 60.0f;
    const bool sand = type % 2 == 0;
    return line({0.036f, sand ? 0.0f : strength, sand ? 30.0f + depth / 100.0f : 0.0f, 0.01f, 10.0f + depth / 20.0f,
                 0.0f, type == 5 ? 0.8f : 0.0f, strength, 9.0f * strength});
}

}  // namespace

std::string largestProjectText(int printSwitch, int headLoads)
{
    std::string text = "Largest project: 500 increments, 100 tip movements, 30 layers\r\n";
    text += "500 " + std::to_string(printSwitch) + " 1\r\n";
    text += "1 1 \r\n";
    text += std::to_string(Layers) + "\r\n";
    for (int layer = 1; layer <= Layers; ++layer)
        text += std::to_string(layer) + " " + std::to_string((layer - 1) % 6 + 1) + " "
                + number((layer - 1) * LayerThickness) + " " + number(layer * LayerThickness) + "\r\n";
    for (int layer = 1; layer <= Layers; ++layer) {
        const int type = (layer - 1) % 6 + 1;
        // Each layer gets two rows, one at its top depth and one at its bottom depth.
        text += layerData(type, (layer - 1) * LayerThickness) + layerData(type, layer * LayerThickness);
    }
    text += "50\r\n";
    for (int row = 0; row < 50; ++row)
        text += line({4.0e9f - 1.0e7f * row, PileLength * row / 49.0f});
    text += line({1e-5f, PileLength, 0.0f, 16.0f, 201.06f});
    text += "100\r\n";
    for (int m = 0; m < 100; ++m)
        text += line({0.0005f * std::pow(1.07f, static_cast<float>(m))});
    text += std::to_string(headLoads) + "\r\n";
    for (int load = 1; load <= headLoads; ++load)
        text += line({load % 5 == 0 ? -2000.0f * load : 5000.0f * load});
    text += "100\r\n";
    for (int row = 0; row < 100; ++row)
        text += line({6.0f * row, 0.05f * (1.0f - row / 99.0f)});
    text += " 1\r\n50\r\n";
    for (int row = 0; row < 50; ++row)
        text += line({12.0f * row, 1.0f - 0.002f * row, 1.0f + 0.002f * row});
    text += " 1\r\n0.95 1.05\r\n";
    return text;
}

std::string writeLargestProject(const std::filesystem::path& folder, int printSwitch, int headLoads)
{
    const std::string base = (folder / "largest").string();
    writeFile(base + ".qv4d", largestProjectText(printSwitch, headLoads));
    // base already contains the folder, so every path listed here is absolute.
    writeFile(folder / "names.dat", "2021.4.1\r\n\r\n\r\n0\r\n" + base + ".qv4d\r\n" + base + ".qv4o\r\n" + base
                                        + ".qv4p\r\n" + base + ".qv4r\r\n");
    return base;
}
