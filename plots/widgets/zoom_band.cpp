#include "zoom_band.h"

#include <QPainter>

TZoomBand::TZoomBand(QWidget* parent) : QRubberBand(QRubberBand::Rectangle, parent) {}

void TZoomBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
