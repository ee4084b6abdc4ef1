/*
 * Checks the 16-bit bitmap writer: the header bytes describe 5-6-5 colour masks, and each row is
 * written as little-endian words padded to four bytes. Helpers read back little-endian fields.
 */
#include "high_color_bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::uint32_t Read32(const unsigned char* at)
{
    // The top byte is made unsigned before the shift, because 0xFF shifted left by 24 would
    // overflow int.
    return at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint16_t Read16(const unsigned char* at)
{
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

}  // namespace

TEST(HighColorBitmap, HeadersDescribeSixteenBitPixelsByTheirMasks)
{
    const auto header = HighColorBitmapHeader(3, 2, 3937, 2835);
    const unsigned char* file = header.data();
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    // The 14-byte file header, the 40-byte info header and three 4-byte masks make 66. Three
    // pixels take 6 bytes, padded to 8, and there are two rows.
    EXPECT_EQ(Read32(file + 2), 66u + 2 * 8) << "file size: two rows of 3 pixels padded to 8 bytes";
    EXPECT_EQ(Read32(file + 6), 0u);
    EXPECT_EQ(Read32(file + 10), 66u) << "the pixels follow the masks";
    const unsigned char* info = file + 14;
    EXPECT_EQ(Read32(info), 40u);
    EXPECT_EQ(Read32(info + 4), 3u);
    EXPECT_EQ(Read32(info + 8), 2u) << "positive: bottom row first";
    EXPECT_EQ(Read16(info + 12), 1);
    EXPECT_EQ(Read16(info + 14), 16) << "bits per pixel";
    EXPECT_EQ(Read32(info + 16), 3u) << "bit fields";
    EXPECT_EQ(Read32(info + 20), 16u) << "image size";
    EXPECT_EQ(Read32(info + 24), 3937u);
    EXPECT_EQ(Read32(info + 28), 2835u);
    EXPECT_EQ(Read32(info + 32), 0u) << "no colour table";
    EXPECT_EQ(Read32(info + 36), 0u);
    EXPECT_EQ(Read32(info + 40), 0xF800u) << "red";
    EXPECT_EQ(Read32(info + 44), 0x07E0u) << "green";
    EXPECT_EQ(Read32(info + 48), 0x001Fu) << "blue";
}

TEST(HighColorBitmap, RowsAreLittleEndianWordsPaddedToFourBytes)
{
    struct Case {
        int width;
        std::uint32_t bytes;
    };
    // Widths 1 to 5 take 2, 4, 6, 8 and 10 bytes, rounded up to the next multiple of four.
    for (const Case c : {Case{1, 4}, Case{2, 4}, Case{3, 8}, Case{4, 8}, Case{5, 12}}) {
        EXPECT_EQ(HighColorRowBytes(c.width), c.bytes) << c.width << " pixels";
        const std::vector<std::uint16_t> pixels(static_cast<std::size_t>(c.width), 0xF81F);
        // The row is filled with 0xAA so that the padding test sees bytes the writer zeroed
        // itself.
        std::vector<unsigned char> row(c.bytes, 0xAA);
        HighColorBitmapRow(pixels.data(), c.width, row.data());
        for (int x = 0; x < c.width; ++x) {
            EXPECT_EQ(row[2 * x], 0x1F) << "low byte first";
            EXPECT_EQ(row[2 * x + 1], 0xF8);
        }
        for (std::uint32_t k = 2 * static_cast<std::uint32_t>(c.width); k < c.bytes; ++k)
            EXPECT_EQ(row[k], 0) << "padding of " << c.width << " pixels";
    }
}
