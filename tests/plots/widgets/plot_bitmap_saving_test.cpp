// The picture written into a bitmap file at each colour depth.

#include <QFile>
#include <QImage>
#include <QPoint>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap_color_depth.h"
#include "graph_plot.h"
#include "plot_bitmap_saving.h"
#include "result_plot_data.h"

namespace {

// Horizontal runs of dark pixels (darker than mid-grey) in one band of rows of picture: how
// many, and how many pixels they hold together.
struct Strokes {
    int runs = 0;
    int pixels = 0;
};

Strokes DarkRuns(const QImage& picture, int top, int bottom)
{
    Strokes strokes;
    for (int y = top; y < bottom; ++y) {
        bool inRun = false;
        for (int x = 0; x < picture.width(); ++x) {
            const bool dark = qGray(picture.pixel(x, y)) < 128;
            strokes.runs += dark && !inRun ? 1 : 0;
            strokes.pixels += dark ? 1 : 0;
            inRun = dark;
        }
    }
    return strokes;
}

bool IsInk(const QImage& picture, int x, int y)
{
    return qGray(picture.pixel(x, y)) < 128;
}

// The first row from the top that is inked over more than half the width: the graph's frame.
int FrameRow(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        int ink = 0;
        for (int x = 0; x < picture.width(); ++x)
            ink += IsInk(picture, x, y) ? 1 : 0;
        if (ink > picture.width() / 2)
            return y;
    }
    return picture.height();
}

// The pieces of ink (pixels touching at edges or corners) of at most a few pixels in rows
// 0 .. bottom - 1: in a row of tick labels, their decimal points.
int SpecksAbove(const QImage& picture, int bottom)
{
    constexpr int mostPixels = 4;
    std::vector<bool> seen(static_cast<std::size_t>(picture.width() * bottom));
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y * picture.width() + x); };
    int specks = 0;
    for (int y0 = 0; y0 < bottom; ++y0)
        for (int x0 = 0; x0 < picture.width(); ++x0) {
            if (seen[index(x0, y0)] || !IsInk(picture, x0, y0))
                continue;
            int pixels = 0;
            std::vector<QPoint> open{{x0, y0}};
            seen[index(x0, y0)] = true;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                ++pixels;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx;
                        const int y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= picture.width() || y >= bottom || seen[index(x, y)] ||
                            !IsInk(picture, x, y))
                            continue;
                        seen[index(x, y)] = true;
                        open.push_back({x, y});
                    }
            }
            specks += pixels <= mostPixels ? 1 : 0;
        }
    return specks;
}

QImage Saved(const TGraphPlot& plot, TColorDepth depth, const QString& file, QSize size = {600, 400},
             int pixelsPerInch = 100, TFloatRect ranges = {0, 200, 0, 60})
{
    QImage bitmap(size, QImage::Format_RGB32);
    TPlotPass pass;
    pass.LogicBounds = ranges;
    SavePlotBitmap(bitmap, pixelsPerInch, depth, file, plot, pass);
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// A saved file's bytes and the little-endian fields of its headers.
struct BitmapFile {
    QByteArray bytes;

    explicit BitmapFile(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    std::uint32_t Field(int at, int size) const
    {
        std::uint32_t value = 0;
        for (int k = size - 1; k >= 0; --k)
            value = value << 8 | static_cast<unsigned char>(bytes.at(at + k));
        return value;
    }
    std::uint32_t Field32(int at) const { return Field(at, 4); }
    int Field16(int at) const { return static_cast<int>(Field(at, 2)); }
    int BitsPerPixel() const { return Field16(28); }
    std::uint32_t Compression() const { return Field32(30); }
};

}  // namespace

// Every colour depth of the format dialog is the depth of the file: black and white, 16 and 256
// colours with their colour tables, high colour in 16-bit words described by their masks, true
// colour in three bytes.
TEST(PlotBitmapSaving, EachColourDepthIsTheFilesBitsPerPixel)
{
    struct Case {
        TColorDepth depth;
        int bitsPerPixel;
        std::uint32_t compression;
    };
    const Case cases[] = {
        {TColorDepth::BlackWhite, 1, 0}, {TColorDepth::Colors16, 4, 0}, {TColorDepth::Colors256, 8, 0},
        {TColorDepth::HighColor, 16, 3}, {TColorDepth::TrueColor, 24, 0},
    };
    TGraphPlot plot;
    FillLoadDistribution(plot, 3, 20);
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString file = dir.filePath(QString("plot%1.bmp").arg(c.bitsPerPixel));
        Saved(plot, c.depth, file);
        const BitmapFile saved(file);
        EXPECT_EQ(saved.BitsPerPixel(), c.bitsPerPixel);
        EXPECT_EQ(saved.Compression(), c.compression) << c.bitsPerPixel << " bits per pixel";
    }
}

// The high-colour file holds the picture reduced to 5 bits of red, 6 of green and 5 of blue,
// every pixel as drawn, rows bottom first and padded to whole 4 bytes.
TEST(PlotBitmapSaving, HighColourIsWrittenInSixteenBitWords)
{
    TGraphPlot plot;
    FillLoadDistribution(plot, 3, 20);
    QTemporaryDir dir;
    const QString path = dir.filePath("plot.bmp");
    QImage bitmap(301, 203, QImage::Format_RGB32);
    TPlotPass pass;
    pass.LogicBounds = {0, 200, 0, 60};
    SavePlotBitmap(bitmap, 100, TColorDepth::HighColor, path, plot, pass);

    const BitmapFile saved(path);
    const int rowBytes = 604;  // 301 pixels of 2 bytes and 2 bytes padding
    ASSERT_EQ(saved.bytes.size(), 66 + rowBytes * 203);
    EXPECT_EQ(saved.bytes.left(2), "BM");
    EXPECT_EQ(saved.Field32(2), 66u + rowBytes * 203) << "file size";
    EXPECT_EQ(saved.Field32(10), 66u) << "pixels after the masks";
    EXPECT_EQ(saved.Field32(14), 40u) << "info header size";
    EXPECT_EQ(saved.Field32(18), 301u);
    EXPECT_EQ(saved.Field32(22), 203u);
    EXPECT_EQ(saved.Field16(26), 1) << "planes";
    EXPECT_EQ(saved.BitsPerPixel(), 16);
    EXPECT_EQ(saved.Compression(), 3u);
    EXPECT_EQ(saved.Field32(34), static_cast<std::uint32_t>(rowBytes * 203)) << "image size";
    EXPECT_EQ(saved.Field32(38), 3937u) << "100 pixels per inch";
    EXPECT_EQ(saved.Field32(42), 3937u);
    EXPECT_EQ(saved.Field32(54), 0xF800u);
    EXPECT_EQ(saved.Field32(58), 0x07E0u);
    EXPECT_EQ(saved.Field32(62), 0x001Fu);

    const QImage reduced = WithColorDepth(bitmap, TColorDepth::HighColor);
    int mismatches = 0;
    int colours = 0;
    for (int y = 0; y < 203; ++y) {
        const int row = 66 + (202 - y) * rowBytes;
        const auto* expected = reinterpret_cast<const std::uint16_t*>(reduced.constScanLine(y));
        for (int x = 0; x < 301; ++x) {
            const auto word = static_cast<std::uint16_t>(saved.Field16(row + 2 * x));
            mismatches += word != expected[x] ? 1 : 0;
            colours += word != 0xFFFF && word != 0 ? 1 : 0;
        }
        EXPECT_EQ(saved.Field16(row + 2 * 301), 0) << "padding of row " << y;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(colours, 100) << "the curves in their colours";
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB16), reduced) << "read back by another reader";
}

// In black and white a pixel is either ink or paper. Text smoothed for colour and then inked
// wherever it is not white comes out blotted, its strokes thicker than in the colour picture.
TEST(PlotBitmapSaving, BlackAndWhiteTextAsCrispAsInColour)
{
    TGraphPlot plot;
    FillLoadDistribution(plot, 1, 20);
    plot.XCaption = "Axial Displacement";
    plot.XUnits = "L1";
    plot.YCaption = "Depth ";
    plot.YUnits = "L2";
    QTemporaryDir dir;
    const QImage colour = Saved(plot, TColorDepth::TrueColor, dir.filePath("colour.bmp"));
    const QImage mono = Saved(plot, TColorDepth::BlackWhite, dir.filePath("mono.bmp"));
    ASSERT_EQ(mono.size(), QSize(600, 400));
    // The x caption and the tick labels stand above the graph, the x axis being on top.
    const Strokes inColour = DarkRuns(colour, 0, 60);
    const Strokes inMono = DarkRuns(mono, 0, 60);
    ASSERT_GT(inColour.runs, 50);
    // The mean width of a stroke, in black and white no more than a tenth above that in colour.
    const double monoWidth = static_cast<double>(inMono.pixels) / inMono.runs;
    const double colourWidth = static_cast<double>(inColour.pixels) / inColour.runs;
    EXPECT_LE(monoWidth, colourWidth * 1.1);
}

// Small text in whole pixels: a glyph's outline laid on the pixels unfitted loses what is thinner
// than a pixel, and "1.2" would read "12". At 72 pixels per inch the tick labels are 10 pixels
// high; every label from 0.1 to 0.9 keeps its decimal point.
TEST(PlotBitmapSaving, BlackAndWhiteTickLabelsKeepTheirDecimalPoints)
{
    TGraphPlot plot;
    FillLoadDistribution(plot, 1, 20);
    plot.XOnTop = true;  // the tick labels alone above the graph: no captions
    QTemporaryDir dir;
    const QImage mono = Saved(plot, TColorDepth::BlackWhite, dir.filePath("mono.bmp"), {432, 288}, 72, {0, 1, 0, 60});
    EXPECT_EQ(SpecksAbove(mono, FrameRow(mono)), 9);
}
