#include "zoom_band.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The screen pixels that lie wholly inside the band: on a screen scaled by a fraction its edges
// fall between whole screen pixels, and only the pixels inside them are the band's to paint (the
// others are cut off by its parent's).
QRect InnerScreenPixels(const QRectF& onScreen)
{
    // Rounding errors of the scaling must not cost a whole pixel.
    constexpr qreal slack = 1e-6;
    const int left = static_cast<int>(std::ceil(onScreen.left() - slack));
    const int top = static_cast<int>(std::ceil(onScreen.top() - slack));
    const int right = static_cast<int>(std::floor(onScreen.right() + slack));
    const int bottom = static_cast<int>(std::floor(onScreen.bottom() + slack));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The outline of inner, width screen pixels thick, as rectangles that share no pixel: inverting
// a pixel twice would put it back.
QList<QRect> Outline(const QRect& inner, int width)
{
    if (inner.isEmpty())
        return {};
    if (inner.width() <= 2 * width || inner.height() <= 2 * width)
        return {inner};
    return {
        QRect(inner.left(), inner.top(), inner.width(), width),
        QRect(inner.left(), inner.bottom() - width + 1, inner.width(), width),
        QRect(inner.left(), inner.top() + width, width, inner.height() - 2 * width),
        QRect(inner.right() - width + 1, inner.top() + width, width, inner.height() - 2 * width),
    };
}

}  // namespace

TZoomBand::TZoomBand(QWidget* parent) : QRubberBand(QRubberBand::Rectangle, parent) {}

void TZoomBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn in the screen's own pixels, a window pixel wide in whole screen pixels: a line of a
    // window pixel at a scale of 1.5 would cover some screen pixels twice and fall partly outside
    // the band.
    const QTransform toScreen = painter.deviceTransform();
    const QTransform fromScreen = toScreen.inverted();
    const QRect inner = InnerScreenPixels(toScreen.mapRect(QRectF(rect())));
    const int width = std::max(1, static_cast<int>(std::floor(toScreen.m11() + 1e-6)));
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (const QRect& edge : Outline(inner, width))
        painter.fillRect(fromScreen.mapRect(QRectF(edge)), Qt::black);
}
