#include "plot_printing.h"

#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSizeF>
#include <QString>

#include <cmath>
#include <exception>

#include "exceptions.h"
#include "graph_plot.h"
#include "no_room_text.h"
#include "picture_room.h"
#include "plot_fonts.h"

namespace {

// The printer's page layout as the caller left it, put back when the print ends in any way:
// printing moves the page margins out to the printable area's edge for the time of the job.
class ScopedPageLayout {
public:
    explicit ScopedPageLayout(QPrinter& printer) : fPrinter(printer), fLayout(printer.pageLayout()) {}
    ~ScopedPageLayout() { fPrinter.setPageLayout(fLayout); }
    ScopedPageLayout(const ScopedPageLayout&) = delete;
    ScopedPageLayout& operator=(const ScopedPageLayout&) = delete;

private:
    QPrinter& fPrinter;
    const QPageLayout fLayout;
};

// Where the job goes, as the user knows it.
QString Destination(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return QStringLiteral("the file \"%1\"").arg(printer.outputFileName());
    return printer.printerName();
}

[[noreturn]] void Fail(const QString& text)
{
    throw Exception(text.toStdString());
}

// Page coordinates start at the printable area: the page margins are set to the printer's
// minimum, which is its unprintable border.
void PageAtPrintableArea(QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    printer.setPageLayout(layout);
}

TPixelRect PixelsOf(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// A failed job leaves no half-written file behind.
void AbortJob(QPrinter& printer, QPainter& painter)
{
    printer.abort();
    if (painter.isActive())
        painter.end();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
}

// A length in inches as the message gives it, to two decimals; upward, for a least length that
// must not read smaller than it is.
QString Inches(long double inches, bool upward = false)
{
    const long double hundredths = inches * 100;
    const long double shown = (upward ? std::ceil(hundredths - 1e-6L) : std::nearbyint(hundredths)) / 100;
    return QLocale().toString(static_cast<double>(shown), 'f', 2) + QStringLiteral(" in");
}

// Margins that leave the picture no room would print a blank or broken page. paper: the paper's
// width and height in inches as the page-setup dialog shows them.
void RequireRoom(const TGraphPlot& plot, const TPrinterPage& page, QSizeF paper, TPixelPoint pixelsPerInch)
{
    const int h = PrintedTextHeight(plot, pixelsPerInch.y);
    const TPictureRoom room = PrintedPageRoom(plot, page, h, pixelsPerInch);
    if (room.Enough())
        return;
    const TPixelPoint least = LeastPictureRoom(plot, h, pixelsPerInch);
    const TPageMargins& margins = page.Margins;
    const TNoRoomLengths lengths =
        !room.Across ? TNoRoomLengths{Inches(margins.Left / 1000.0L), Inches(margins.Right / 1000.0L),
                                      Inches(paper.width()),
                                      Inches(static_cast<long double>(least.x) / pixelsPerInch.x, true)}
                     : TNoRoomLengths{Inches(margins.Top / 1000.0L), Inches(margins.Bottom / 1000.0L),
                                      Inches(paper.height()),
                                      Inches(static_cast<long double>(least.y) / pixelsPerInch.y, true)};
    Fail(QStringLiteral("The graph cannot be printed. %1 Make the margins smaller in Page Setup, or choose larger "
                        "paper or the other orientation.")
             .arg(NoRoomText(!room.Across, lengths)));
}

}  // namespace

int PrintedTextHeight(const TGraphPlot& plot, int pixelsPerInchY)
{
    return ScaledFontHeight(BaseFontHeight(pixelsPerInchY), plot.SizeFont);
}

std::unique_ptr<QPrinter> NewPlotPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty())
        printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}

TPlotPass PrintedPagePass(const QPainter& painter, const TGraphPlot& plot, TPlotPass pass, const TPrinterPage& page,
                          TPixelPoint pixelsPerInch)
{
    pass.BaseFontHeight = BaseFontHeight(pixelsPerInch.y);
    const auto layoutAt = [&](int h) {
        return PrinterLayout(plot, page.Width, page.Height, page.Offset, page.Margins, h, pixelsPerInch);
    };
    pass.DrawWindow = FittedPictureLayout(painter, plot, pass, PrintedTextHeight(plot, pixelsPerInch.y), layoutAt);
    return pass;
}

void PrintPlot(QPrinter& printer, const TGraphPlot& plot, TPlotPass pass, const TPageMargins& margins)
{
    const ScopedPageLayout keepLayout(printer);
    const QString title = QString::fromStdString(plot.Caption);
    printer.setDocName(title);
    PageAtPrintableArea(printer);

    const TPixelPoint pixelsPerInch{printer.logicalDpiX(), printer.logicalDpiY()};
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
    const TPrinterPage page = PrinterPage({paper.width(), paper.height()}, PixelsOf(printable), margins, pixelsPerInch);
    RequireRoom(plot, page, printer.pageLayout().fullRect(QPageLayout::Inch).size(), pixelsPerInch);

    QPainter painter;
    if (!painter.begin(&printer))
        Fail(QStringLiteral("The print job \"%1\" could not be started on %2.").arg(title, Destination(printer)));
    try {
        DrawPlot(painter, plot, PrintedPagePass(painter, plot, pass, page, pixelsPerInch));
    } catch (const std::exception&) {
        AbortJob(printer, painter);
        Fail(QStringLiteral("The print job \"%1\" failed on %2 and was cancelled.").arg(title, Destination(printer)));
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        AbortJob(printer, painter);
        Fail(QStringLiteral("The print job \"%1\" failed on %2 and was cancelled.").arg(title, Destination(printer)));
    }
}
