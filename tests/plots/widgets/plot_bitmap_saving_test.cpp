// The picture written into a bitmap file at each colour depth.

#include <QImage>
#include <QPoint>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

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

}  // namespace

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
