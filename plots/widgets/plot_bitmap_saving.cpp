#include "plot_bitmap_saving.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QString>

#include <cmath>
#include <new>

#include "bitmap_color_depth.h"
#include "draw_layout.h"
#include "exceptions.h"
#include "graph_plot.h"
#include "plot_fonts.h"

namespace {

[[noreturn]] void CannotCreate(const QString& fileName, const QString& reason)
{
    throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, reason).toStdString());
}

QByteArray FileFormat(const QString& fileName)
{
    return QFileInfo(fileName).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0 ? "png" : "bmp";
}

void SetResolution(QImage& image, int pixelsPerInch)
{
    const int dotsPerMeter = static_cast<int>(std::nearbyint(pixelsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

void DrawInto(QImage& bitmap, int pixelsPerInch, TColorDepth depth, const TGraphPlot& plot, TPlotPass& pass)
{
    pass.BaseFontHeight = BaseFontHeight(pixelsPerInch);
    pass.DrawWindow = BitmapLayout(plot, bitmap.width(), bitmap.height(),
                                   ScaledFontHeight(pass.BaseFontHeight, plot.SizeFont), {pixelsPerInch, pixelsPerInch});
    QPainter painter(&bitmap);
    // Black and white inks every pixel that is not paper, so the grey edges of smoothed text would
    // thicken its strokes into blots: that picture's text is drawn in whole pixels.
    painter.setRenderHint(QPainter::TextAntialiasing, depth != TColorDepth::BlackWhite);
    DrawPlot(painter, plot, pass);
}

}  // namespace

void SavePlotBitmap(QImage& bitmap, int pixelsPerInch, TColorDepth depth, const QString& fileName,
                    const TGraphPlot& plot, TPlotPass pass)
{
    QImage picture;
    try {
        DrawInto(bitmap, pixelsPerInch, depth, plot, pass);
        picture = WithColorDepth(bitmap, depth);
    } catch (const std::bad_alloc&) {
        throw Exception(NotEnoughMemory);
    }
    if (picture.isNull())
        throw Exception(NotEnoughMemory);
    SetResolution(picture, pixelsPerInch);

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        CannotCreate(fileName, file.errorString());
    QImageWriter writer(&file, FileFormat(fileName));
    if (!writer.write(picture)) {
        file.cancelWriting();
        CannotCreate(fileName, writer.errorString());
    }
    if (!file.commit())
        CannotCreate(fileName, file.errorString());
}
