/*
 * Draws a plot into a caller's bitmap through the shared drawing pass, converts it to the chosen
 * colour depth, sets its resolution and writes it through QSaveFile. SavedPicturePass replaces the
 * pass's layout with one fitted to the bitmap's pixel size and resolution, and DrawInto draws with
 * it. Running out of memory while drawing, converting or writing, and any failure to write, all
 * become Exception with the text the user sees. BMP in high colour goes through its own writer;
 * every other case goes through QImageWriter.
 */
#include "plot_bitmap_saving.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "bitmap_color_depth.h"
#include "draw_layout.h"
#include "exceptions.h"
#include "graph_plot.h"
#include "high_color_bitmap.h"
#include "plot_fonts.h"

namespace {

[[noreturn]] void CannotCreate(const QString& fileName, const QString& reason)
{
    // The name is quoted, and the reason from Qt follows the sentence.
    throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, reason).toStdString());
}

QByteArray FileFormat(const QString& fileName)
{
    // Only a "png" suffix, in any case, gives PNG; any other name, or one with no suffix, gives
    // BMP.
    return QFileInfo(fileName).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0 ? "png" : "bmp";
}

void SetResolution(QImage& image, int pixelsPerInch)
{
    // For example, 96 pixels per inch is 3779.5 dots per metre, rounded to 3780.
    const int dotsPerMeter = static_cast<int>(std::nearbyint(pixelsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

// Qt writes a 5-6-5 picture as a 24-bit file; the user asked for 16 bits, so the file is written
// here: the headers with their colour masks, then the rows bottom first.
bool WriteHighColorBitmap(const QImage& picture, QIODevice& file)
{
    const auto header = HighColorBitmapHeader(picture.width(), picture.height(), picture.dotsPerMeterX(),
                                              picture.dotsPerMeterY());
    // A short header write counts as failure, just as a short row write does.
    if (file.write(reinterpret_cast<const char*>(header.data()), HighColorHeaderBytes) != HighColorHeaderBytes)
        return false;
    // One row buffer, sized for the padded row, is reused for every row.
    std::vector<unsigned char> row(HighColorRowBytes(picture.width()));
    const auto rowBytes = static_cast<qint64>(row.size());
    // Rows are written from the last scan line up to the first.
    for (int y = picture.height() - 1; y >= 0; --y) {
        // The scan line is read as 16-bit pixels, so the picture must already be 5-6-5, as
        // WithColorDepth gives for high colour.
        HighColorBitmapRow(reinterpret_cast<const std::uint16_t*>(picture.constScanLine(y)), picture.width(),
                           row.data());
        if (file.write(reinterpret_cast<const char*>(row.data()), rowBytes) != rowBytes)
            return false;
    }
    return true;
}

// Writes picture in format (its colour depth depth) to file; false, with the reason in error,
// when it cannot.
bool WritePicture(const QImage& picture, const QByteArray& format, TColorDepth depth, QIODevice& file, QString& error)
{
    // PNG in high colour is not handled here; it goes through QImageWriter.
    if (format == "bmp" && depth == TColorDepth::HighColor) {
        if (WriteHighColorBitmap(picture, file))
            return true;
        // The device's own error text is used because this writer keeps none of its own.
        error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, format);
    if (writer.write(picture))
        return true;
    error = writer.errorString();
    return false;
}

void DrawInto(QImage& bitmap, int pixelsPerInch, TColorDepth depth, const TGraphPlot& plot, const TPlotPass& pass)
{
    QPainter painter(&bitmap);
    // Black and white inks every pixel that is not paper, so the grey edges of smoothed text would
    // thicken its strokes into blots: that picture's text is drawn in whole pixels.
    painter.setRenderHint(QPainter::TextAntialiasing, depth != TColorDepth::BlackWhite);
    // The layout is worked out on this painter, so text is measured on the bitmap's own device.
    DrawPlot(painter, plot, SavedPicturePass(painter, plot, pass, bitmap.width(), bitmap.height(), pixelsPerInch));
}

}  // namespace

TPlotPass SavedPicturePass(const QPainter& painter, const TGraphPlot& plot, TPlotPass pass, int width, int height,
                           int pixelsPerInch)
{
    // The base font follows the resolution, so text keeps its size in inches.
    pass.BaseFontHeight = BaseFontHeight(pixelsPerInch);
    // Gives the bitmap layout for a trial text height; FittedPictureLayout tries heights until the
    // graphs and legend fit.
    const auto layoutAt = [&](int h) { return BitmapLayout(plot, width, height, h, {pixelsPerInch, pixelsPerInch}); };
    pass.DrawWindow =
        FittedPictureLayout(painter, plot, pass, ScaledFontHeight(pass.BaseFontHeight, plot.SizeFont), layoutAt);
    return pass;
}

void SavePlotBitmap(QImage& bitmap, int pixelsPerInch, TColorDepth depth, const QString& fileName,
                    const TGraphPlot& plot, TPlotPass pass)
{
    QImage picture;
    // Only bad_alloc is mapped to the memory message; any other exception passes through
    // unchanged.
    try {
        DrawInto(bitmap, pixelsPerInch, depth, plot, pass);
        picture = WithColorDepth(bitmap, depth);
    } catch (const std::bad_alloc&) {
        throw Exception(NotEnoughMemory);
    }
    // A conversion that yields a null image is also reported as lack of memory.
    if (picture.isNull())
        throw Exception(NotEnoughMemory);
    SetResolution(picture, pixelsPerInch);

    // Until commit, the data go to a temporary file, and any existing file is left untouched.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        CannotCreate(fileName, file.errorString());
    QString error;
    bool written = false;
    try {
        written = WritePicture(picture, FileFormat(fileName), depth, file, error);
    } catch (const std::bad_alloc&) {
        // The partial write is dropped before throwing, so commit never runs.
        file.cancelWriting();
        throw Exception(NotEnoughMemory);
    }
    if (!written) {
        file.cancelWriting();
        CannotCreate(fileName, error);
    }
    // A failed final rename is reported like any other write failure.
    if (!file.commit())
        CannotCreate(fileName, file.errorString());
}
