#include "bitmap_color_depth.h"

#include <QList>

namespace {

// The 16 standard colours. Every curve colour of a plot is one of them, so a plot loses nothing
// in 16 colours.
const QList<QRgb> StandardColors16 = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
    qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
};

// The paper stays white and everything drawn on it becomes black, whatever its colour: a pale
// curve (yellow, aqua, silver) must not vanish as it would by brightness.
QImage BlackOnWhite(const QImage& picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage mono(source.size(), QImage::Format_Mono);
    if (mono.isNull())
        return mono;
    mono.setColorTable({qRgb(0, 0, 0), qRgb(0xFF, 0xFF, 0xFF)});
    mono.fill(0);
    for (int y = 0; y < source.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* bits = mono.scanLine(y);
        for (int x = 0; x < source.width(); ++x)
            if ((pixels[x] & 0xFFFFFF) == 0xFFFFFF)
                bits[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
    }
    return mono;
}

}  // namespace

QImage WithColorDepth(const QImage& picture, TColorDepth depth)
{
    switch (depth) {
    case TColorDepth::BlackWhite:
        return BlackOnWhite(picture);
    case TColorDepth::Colors16:
        return picture.convertToFormat(QImage::Format_Indexed8, StandardColors16, Qt::ThresholdDither);
    case TColorDepth::Colors256:
        // Exact colours while the picture has no more than 256 of them.
        return picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    case TColorDepth::HighColor:
        return picture.convertToFormat(QImage::Format_RGB16);
    case TColorDepth::TrueColor:
        break;
    }
    return picture.convertToFormat(QImage::Format_RGB888);
}
