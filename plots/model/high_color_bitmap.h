#pragma once
// The device-independent bitmap file of a high-colour picture: 16 bits per pixel, 5 for red, 6
// for green and 5 for blue, as the three bit-field masks right after the plain 40-byte info
// header say (the layout every reader of the format knows).

#include <array>
#include <cstdint>

// File header (14 bytes), info header (40 bytes) and the three colour masks (12 bytes).
inline constexpr int HighColorHeaderBytes = 66;

// The bytes one row takes in the file: two per pixel, padded to a multiple of four.
std::uint32_t HighColorRowBytes(int width);

// The headers of a picture of width by height pixels (both at least 1, the picture no larger
// than MaxBitmapBytes allows) with its resolution in pixels per metre. The rows follow them
// bottom row first.
std::array<unsigned char, HighColorHeaderBytes> HighColorBitmapHeader(int width, int height, int pixelsPerMeterX,
                                                                      int pixelsPerMeterY);

// One row of the file into out (HighColorRowBytes(width) bytes): each 5-6-5 pixel as a
// little-endian word, then zeros up to the row's size.
void HighColorBitmapRow(const std::uint16_t* pixels, int width, unsigned char* out);
