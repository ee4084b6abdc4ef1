/*
 * Builds a marker's pixels once by letting QPainter draw its outline into a scratch image, then
 * copies those pixels into a 32-bit image at each chosen centre by writing the pixel words
 * directly. The stamp keeps only offsets from the centre and their farthest reach, so Apply needs
 * no painter. RasterTarget decides whether a painter's device allows direct writing; when it
 * returns null the caller draws the markers as lines instead.
 */
#include "marker_stamp.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

TMarkerStamp::TMarkerStamp(const std::vector<TPixelPoint>& outline, const QPen& pen)
{
    int reach = 0;
    for (const TPixelPoint& corner : outline)
        reach = std::max({reach, std::abs(corner.x), std::abs(corner.y)});
    // The scratch image reaches past the farthest corner by the pen's width and two more pixels,
    // so a wide pen is not cut at its edge: corners up to 4 away with a 3-wide pen give centre 9
    // and a 19 by 19 image.
    const int centre = reach + pen.width() + 2;
    QImage mask(2 * centre + 1, 2 * centre + 1, QImage::Format_ARGB32_Premultiplied);
    // After a transparent fill, any pixel with nonzero alpha is one the pen touched.
    mask.fill(Qt::transparent);
    {
        // The painter lives in its own block so that painting has ended before the pixels are
        // read.
        QPainter painter(&mask);
        painter.setPen(pen);
        // Only consecutive corners are joined, and the last corner is not joined back to the
        // first; fewer than two corners draw nothing and leave the stamp empty.
        for (std::size_t k = 1; k < outline.size(); ++k)
            painter.drawLine(centre + outline[k - 1].x, centre + outline[k - 1].y, centre + outline[k].x,
                             centre + outline[k].y);
    }
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (qAlpha(mask.pixel(x, y)) != 0) {
                fPixels.emplace_back(x - centre, y - centre);
                // The reach is taken from the inked pixels, which can stand out past the corners
                // by about half the pen's width.
                fReach = std::max({fReach, std::abs(x - centre), std::abs(y - centre)});
            }
}

void TMarkerStamp::Apply(QImage& image, const QList<QPoint>& centres, int step, QRgb colour, const QRect& clip) const
{
    const QRect inside = clip & image.rect();
    const int left = inside.left();
    const int right = inside.right();
    const int top = inside.top();
    const int bottom = inside.bottom();
    // Pixels overwrite what lies below them without blending, so alpha is forced to full.
    const QRgb opaque = colour | 0xFF000000u;
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    // step must be at least 1: with step 3, centres 0, 3, 6 and so on are stamped.
    for (qsizetype i = 0; i < centres.size(); i += step) {
        const int cx = centres[i].x();
        const int cy = centres[i].y();
        // Most markers lie wholly inside; only those on the edge are tested pixel by pixel.
        const bool whole = cx - fReach >= left && cx + fReach <= right && cy - fReach >= top && cy + fReach <= bottom;
        for (const QPoint& offset : fPixels) {
            const int x = cx + offset.x();
            const int y = cy + offset.y();
            // With reach 5 and clip 0..99, a centre at 10 is wholly inside, but a centre at 3
            // tests each pixel and drops those left of column 0.
            if (whole || (x >= left && x <= right && y >= top && y <= bottom))
                reinterpret_cast<QRgb*>(bits + y * bytesPerLine)[x] = opaque;
        }
    }
}

QImage* RasterTarget(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    // Only an image device can have its pixels written; a window or printer gets null.
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const bool thirtyTwoBit = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                              format == QImage::Format_ARGB32_Premultiplied;
    // A transform or a pixel ratio other than 1 would put painter coordinates off the image's
    // pixels, so the stamp's offsets would land in the wrong place.
    if (!thirtyTwoBit || image->devicePixelRatio() != 1 || !painter.worldTransform().isIdentity())
        return nullptr;
    return image;
}
