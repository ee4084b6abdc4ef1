#include "preview_chart.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

const QColor Outside(255, 0, 255);
const QRect Frame(40, 30, 285, 170);

QImage Rendered(const PreviewChartContent& content)
{
    QImage image(400, 260, QImage::Format_RGB32);
    image.fill(Outside);
    PreviewChart chart;
    chart.setContent(content);
    QPainter painter(&image);
    chart.paintChart(painter, Frame);
    return image;
}

int PixelsOf(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

bool UntouchedOutsideTheFrame(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!Frame.contains(x, y) && image.pixelColor(x, y) != Outside)
                return false;
    return true;
}

// The row of the series pixel furthest to the left.
std::optional<int> RowOfLeftmostPixel(const QImage& image, const QColor& color)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == color)
                return y;
    return std::nullopt;
}

// The bounding box of the dark pixels (text, axes) of an image inside area; empty when none.
QRect InkIn(const QImage& image, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// How wide the ink of a text is, drawn on its own in the font.
int InkWidthOf(const QString& text, const QFont& font)
{
    QImage image(1200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 60, text);
    painter.end();
    return InkIn(image, image.rect()).width();
}

PreviewChartData TwoColumns(std::vector<long double> x, std::vector<long double> y)
{
    PreviewChartData data;
    data.dataColumns = 2;
    data.xColumn = 0;
    data.yColumn = 1;
    data.x = std::move(x);
    data.y = std::move(y);
    data.xHeading = "Movement";
    data.yHeading = "Load";
    return data;
}

TEST(PreviewChartDrawingTest, DrawsInsideItsFrameOnly)
{
    const QImage image = Rendered(BuildPreviewChart(TwoColumns({0, 1, 2, 3}, {0, 150000, 180000, 200000})));
    EXPECT_TRUE(UntouchedOutsideTheFrame(image));
    EXPECT_GT(PixelsOf(image, PreviewChart::Series1Color), 50);
    std::set<QRgb> colors;
    for (int y = Frame.top(); y <= Frame.bottom(); ++y)
        for (int x = Frame.left(); x <= Frame.right(); ++x)
            colors.insert(image.pixel(x, y));
    // Background, axes and text, grid lines, the series.
    EXPECT_GE(colors.size(), 4u);
}

TEST(PreviewChartDrawingTest, DrawsBothSeriesWithALegend)
{
    PreviewChartData data;
    data.dataColumns = 3;
    data.xColumn = 0;
    data.yColumn = 1;
    data.x = {0, 1, 2};
    data.y = {1, 2, 3};
    data.column2 = {2, 3, 5};
    data.column1Heading = "upper";
    data.column2Heading = "lower";
    const QImage image = Rendered(BuildPreviewChart(data));
    EXPECT_TRUE(UntouchedOutsideTheFrame(image));
    EXPECT_GT(PixelsOf(image, PreviewChart::Series1Color), 50);
    EXPECT_GT(PixelsOf(image, PreviewChart::Series2Color), 50);
}

TEST(PreviewChartDrawingTest, AllZeroDataDrawAVisibleLine)
{
    const QImage image = Rendered(BuildPreviewChart(TwoColumns({0, 1, 2}, {0, 0, 0})));
    EXPECT_TRUE(UntouchedOutsideTheFrame(image));
    EXPECT_GT(PixelsOf(image, PreviewChart::Series1Color), 50);
}

TEST(PreviewChartDrawingTest, InvertedAxisTurnsTheSeriesOver)
{
    PreviewChartData data = TwoColumns({0, 10}, {0, 10});
    const std::optional<int> upright = RowOfLeftmostPixel(Rendered(BuildPreviewChart(data)), PreviewChart::Series1Color);
    data.invertedY = true;
    const std::optional<int> inverted = RowOfLeftmostPixel(Rendered(BuildPreviewChart(data)), PreviewChart::Series1Color);
    ASSERT_TRUE(upright && inverted);
    // The first point (y = 0) lies at the bottom of the plot, or at its top on an inverted axis.
    EXPECT_GT(*upright, Frame.center().y());
    EXPECT_LT(*inverted, Frame.center().y());
}

// Axis titles longer than their axis are drawn whole inside the chart: moved along the axis where
// the chart is long enough, else in a smaller type.
TEST(PreviewChartDrawingTest, AxisTitlesAreDrawnWholeInsideTheChart)
{
    struct Case {
        QString left;
        QString bottom;
        bool fitsInFullSize;
    };
    const QString tooLong = "Axial stiffness of each section of the pile, from the head down to the tip";
    for (const Case& c : {Case{"Depth (from pile top)", "Axial Stiffness  AE, (lbs)", true}, Case{tooLong, tooLong, false}}) {
        PreviewChartData data = TwoColumns({0, 1}, {0, 1});
        data.yHeading = c.left.toStdString();
        data.xHeading = c.bottom.toStdString();
        const QImage image = Rendered(BuildPreviewChart(data));
        const QFont font = PreviewChart().font();
        const int gap = 4;
        const int textHeight = QFontMetrics(font).height();
        // The strip left of the axis labels, and the one under them right of the left title.
        const QRect left = InkIn(image, QRect(Frame.left(), Frame.top(), gap + textHeight, Frame.height()));
        const QRect bottom = InkIn(image, QRect(Frame.left() + gap + textHeight, Frame.bottom() - gap - textHeight,
                                                Frame.width() - gap - textHeight, gap + textHeight + 1));
        ASSERT_FALSE(left.isEmpty() || bottom.isEmpty()) << c.left.toStdString();
        // Clear of the chart's edges, where they would be cut.
        EXPECT_GT(left.top(), Frame.top() + 1) << c.left.toStdString();
        EXPECT_LT(left.bottom(), Frame.bottom() - 1) << c.left.toStdString();
        EXPECT_GT(bottom.left(), Frame.left() + 1) << c.bottom.toStdString();
        EXPECT_LT(bottom.right(), Frame.right() - 1) << c.bottom.toStdString();
        if (c.fitsInFullSize) {
            EXPECT_NEAR(left.height(), InkWidthOf(c.left, font), 1);
            EXPECT_NEAR(bottom.width(), InkWidthOf(c.bottom, font), 1);
        }
    }
}

TEST(PreviewChartDrawingTest, TooSmallAFrameDrawsOnlyTheBackground)
{
    QImage image(400, 260, QImage::Format_RGB32);
    image.fill(Outside);
    PreviewChart chart;
    chart.setContent(BuildPreviewChart(TwoColumns({0, 1}, {0, 1})));
    QPainter painter(&image);
    chart.paintChart(painter, QRect(10, 10, 20, 15));
    painter.end();
    EXPECT_EQ(PixelsOf(image, PreviewChart::Series1Color), 0);
}

}  // namespace
