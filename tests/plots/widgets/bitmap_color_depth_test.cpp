/*
 * Checks WithColorDepth, which converts a picture to the image format of a chosen TColorDepth,
 * using the curve colours from line_colors.h. CurveColours builds a small picture holding every
 * curve colour plus white paper. SavedBitsPerPixel writes an image to a temporary BMP file and
 * reads the bit depth from its header, so tests check both the in-memory format and what is saved.
 */
#include "bitmap_color_depth.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "line_colors.h"

namespace {

// One column per curve colour and a last one of white paper.
QImage CurveColours()
{
    QImage picture(LineColorCount + 1, 2, QImage::Format_RGB32);
    for (int x = 0; x < LineColorCount; ++x)
        for (int y = 0; y < 2; ++y)
            picture.setPixel(x, y, qRgb(0, 0, 0) | LineColor(x));
    for (int y = 0; y < 2; ++y)
        picture.setPixel(LineColorCount, y, qRgb(255, 255, 255));
    return picture;
}

// Bits per pixel in the header of a saved bitmap file.
int SavedBitsPerPixel(const QImage& image)
{
    // The folder and the file in it are removed when folder goes out of scope at return.
    QTemporaryDir folder;
    const QString path = folder.filePath("plot.bmp");
    EXPECT_TRUE(image.save(path, "BMP"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(30);
    // In a BMP file, the bit count is a little-endian 16-bit value at byte 28, after the 14-byte
    // file header.
    return static_cast<unsigned char>(header.at(28)) | static_cast<unsigned char>(header.at(29)) << 8;
}

}  // namespace

TEST(BitmapColorDepth, SixteenColoursKeepEveryCurveColour)
{
    const QImage picture = CurveColours();
    // Sixteen entries must hold every curve colour and white exactly, so each indexed pixel reads
    // back the same RGB.
    const QImage indexed = WithColorDepth(picture, TColorDepth::Colors16);
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.colorCount(), 16);
    for (int x = 0; x < picture.width(); ++x)
        EXPECT_EQ(indexed.pixel(x, 1), picture.pixel(x, 1)) << "column " << x;
    EXPECT_EQ(SavedBitsPerPixel(indexed), 4) << "16 colours are written with 4 bits";
}

TEST(BitmapColorDepth, BlackAndWhiteKeepsPaleCurvesVisible)
{
    const QImage mono = WithColorDepth(CurveColours(), TColorDepth::BlackWhite);
    EXPECT_EQ(mono.format(), QImage::Format_Mono);
    // Every curve column, pale ones included, must turn black rather than white.
    for (int x = 0; x < LineColorCount; ++x)
        EXPECT_EQ(mono.pixel(x, 0), qRgb(0, 0, 0)) << "column " << x;
    EXPECT_EQ(mono.pixel(LineColorCount, 0), qRgb(255, 255, 255));
    EXPECT_EQ(SavedBitsPerPixel(mono), 1);
}

TEST(BitmapColorDepth, TwoHundredFiftySixColoursAsAnIndexedImage)
{
    const QImage picture = CurveColours();
    const QImage exact = WithColorDepth(picture, TColorDepth::Colors256);
    EXPECT_EQ(exact.format(), QImage::Format_Indexed8);
    for (int x = 0; x < picture.width(); ++x)
        EXPECT_EQ(exact.pixel(x, 0), picture.pixel(x, 0)) << "few colours stay exact";

    QImage ramp(600, 1, QImage::Format_RGB32);
    // Red and green together differ for each of the 600 pixels, giving more than 256 colours, so
    // the result has to be reduced.
    for (int x = 0; x < 600; ++x)
        ramp.setPixel(x, 0, qRgb(x % 256, x / 3 % 256, 255 - x % 256));
    const QImage many = WithColorDepth(ramp, TColorDepth::Colors256);
    EXPECT_EQ(many.format(), QImage::Format_Indexed8);
    EXPECT_LE(many.colorCount(), 256);
}

TEST(BitmapColorDepth, HighAndTrueColour)
{
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0x12, 0x34, 0x56));
    const QImage high = WithColorDepth(picture, TColorDepth::HighColor);
    EXPECT_EQ(high.format(), QImage::Format_RGB16);
    // 0x12 and 0x56 in 5 bits and 0x34 in 6 bits lose nonzero low bits, so the pixel changes.
    EXPECT_NE(high.pixel(0, 0), picture.pixel(0, 0)) << "5, 6 and 5 bits per channel";
    const QImage full = WithColorDepth(picture, TColorDepth::TrueColor);
    EXPECT_EQ(full.format(), QImage::Format_RGB888);
    EXPECT_EQ(full.pixel(0, 0), picture.pixel(0, 0));
    EXPECT_EQ(SavedBitsPerPixel(full), 24);
}
