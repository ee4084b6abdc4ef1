#pragma once
// Markers written straight into an image's pixels. A curve of 500 points carries up to 500
// markers; drawing each as a handful of short lines costs more than the rest of the picture,
// while copying the few pixels of one marker, drawn once, costs next to nothing. The pixels are
// those the painter itself gives the outline, so both ways look alike.

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>

#include <vector>

#include "plot_geometry.h"

class QPainter;

class TMarkerStamp {
public:
    // The pixels that pen gives outline (corners relative to the marker's centre, joined in
    // order), relative to the centre.
    TMarkerStamp(const std::vector<TPixelPoint>& outline, const QPen& pen);

    // The marker in colour at every step-th of centres, from the first, inside clip.
    void Apply(QImage& image, const QList<QPoint>& centres, int step, QRgb colour, const QRect& clip) const;

private:
    std::vector<QPoint> fPixels;
    int fReach = 0;  // the farthest pixel from the centre along either axis
};

// The image painter draws on, when its pixels can be written directly: a 32-bit image without
// scaling or turning; null otherwise (a window, a printer).
QImage* RasterTarget(QPainter& painter);
