// The picture written into a bitmap file at each colour depth.

#include <QImage>
#include <QTemporaryDir>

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

QImage Saved(const TGraphPlot& plot, TColorDepth depth, const QString& file)
{
    QImage bitmap(600, 400, QImage::Format_RGB32);
    TPlotPass pass;
    pass.LogicBounds = {0, 200, 0, 60};
    SavePlotBitmap(bitmap, 100, depth, file, plot, pass);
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
