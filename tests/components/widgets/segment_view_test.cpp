/*
 * Paints a SegmentView into a magenta-filled image and counts the pixels it changed inside a
 * frame, failing on any pixel it touched outside that frame. The counting helper takes the view's
 * background from the frame's top-left pixel, so any pixel of another colour in the frame counts
 * as drawn.
 */
#include "segment_view.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QColor Outside(255, 0, 255);

// The number of pixels in the frame that differ from the view's background.
int DrawnPixels(const std::vector<SegmentRow>& rows, const QRect& frame)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Outside);
    SegmentView view;
    view.setRows(rows);
    QPainter painter(&image);
    view.paintSegments(painter, frame);
    painter.end();
    // The corner pixel is taken as the background, so a drawing that covered that corner would
    // shift what counts as drawn.
    const QColor background = image.pixelColor(frame.topLeft());
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!frame.contains(x, y))
                EXPECT_EQ(image.pixelColor(x, y), Outside) << x << ", " << y;
            else if (image.pixelColor(x, y) != background)
                ++drawn;
        }
    return drawn;
}

TEST(SegmentViewTest, DrawsNumberedSegmentsInsideItsFrame)
{
    const std::vector<SegmentRow> rows{{0, 0, 10, 5, 0, 0, 10, 5}, {10, 5, 20, 0, 10, 5, 20, 0}};
    EXPECT_GT(DrawnPixels(rows, QRect(20, 10, 250, 170)), 100);
}

TEST(SegmentViewTest, PointsWithoutAreaDrawNothing)
{
    // An empty row list must also leave the frame as plain background.
    EXPECT_EQ(DrawnPixels({{0, 0, 10, 0, 0, 0, 10, 0}}, QRect(20, 10, 250, 170)), 0);
    EXPECT_EQ(DrawnPixels({}, QRect(20, 10, 250, 170)), 0);
}

}  // namespace
