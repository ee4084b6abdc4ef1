/*
 * Builds the 66-byte header and the padded rows of a 16-bit-per-pixel bitmap file whose pixels are
 * 5-6-5 words, laying each field out little-endian at a fixed offset. A caller writes the header,
 * then height rows from HighColorBitmapRow, each HighColorRowBytes(width) long, with the same
 * width and height, so that the sizes the header records match the bytes that follow.
 */
#include "high_color_bitmap.h"

#include <cstddef>

namespace {

constexpr std::uint32_t InfoHeaderBytes = 40;
constexpr std::uint16_t BitsPerPixel = 16;
constexpr std::uint32_t BitFields = 3;  // the compression code of pixels described by masks
constexpr std::uint32_t RedMask = 0xF800;
constexpr std::uint32_t GreenMask = 0x07E0;
constexpr std::uint32_t BlueMask = 0x001F;

void Put16(unsigned char* at, std::uint16_t value)
{
    at[0] = static_cast<unsigned char>(value & 0xFF);
    at[1] = static_cast<unsigned char>(value >> 8);
}

// Least significant byte first, as every multi-byte field of the file is stored.
void Put32(unsigned char* at, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        at[k] = static_cast<unsigned char>(value >> (8 * k) & 0xFF);
}

}  // namespace

std::uint32_t HighColorRowBytes(int width)
{
    // Two bytes a pixel, rounded up to a multiple of four: width 3 gives 6, then (6 + 3) & ~3 = 8.
    return (static_cast<std::uint32_t>(width) * 2 + 3) & ~std::uint32_t{3};
}

std::array<unsigned char, HighColorHeaderBytes> HighColorBitmapHeader(int width, int height, int pixelsPerMeterX,
                                                                      int pixelsPerMeterY)
{
    const std::uint32_t imageBytes = HighColorRowBytes(width) * static_cast<std::uint32_t>(height);
    std::array<unsigned char, HighColorHeaderBytes> header{};
    unsigned char* file = header.data();
    file[0] = 'B';
    file[1] = 'M';
    // The whole file's size: the headers plus every padded row.
    Put32(file + 2, HighColorHeaderBytes + imageBytes);
    Put32(file + 10, HighColorHeaderBytes);  // where the pixels start; bytes 6 to 9 are reserved

    unsigned char* info = file + 14;
    Put32(info, InfoHeaderBytes);
    Put32(info + 4, static_cast<std::uint32_t>(width));
    Put32(info + 8, static_cast<std::uint32_t>(height));  // positive: the bottom row comes first
    Put16(info + 12, 1);                                  // planes
    Put16(info + 14, BitsPerPixel);
    Put32(info + 16, BitFields);
    Put32(info + 20, imageBytes);
    Put32(info + 24, static_cast<std::uint32_t>(pixelsPerMeterX));
    Put32(info + 28, static_cast<std::uint32_t>(pixelsPerMeterY));
    // Bytes 32 to 39: no colour table, all colours important.

    unsigned char* masks = info + InfoHeaderBytes;
    Put32(masks, RedMask);
    Put32(masks + 4, GreenMask);
    Put32(masks + 8, BlueMask);
    return header;
}

void HighColorBitmapRow(const std::uint16_t* pixels, int width, unsigned char* out)
{
    for (int x = 0; x < width; ++x)
        Put16(out + 2 * static_cast<std::size_t>(x), pixels[x]);
    // Zeros fill the padding so the row ends on a four-byte boundary; width 3 writes out[6] and
    // out[7].
    for (std::uint32_t k = static_cast<std::uint32_t>(width) * 2; k < HighColorRowBytes(width); ++k)
        out[k] = 0;
}
