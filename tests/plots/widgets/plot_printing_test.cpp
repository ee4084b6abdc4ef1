/*
 * Prints plots to a PDF through QPrinter and checks the result with poppler's command-line tools:
 * pdfinfo for page size, page count and title, pdftoppm for a pixel rendering, and pdftotext for
 * the printed words. PlotPrintingTest builds on PlotWindowOutputTest, which supplies the plot, its
 * form, TempFile and CurveNames. Each test changes the form or printer, calls Print, and only then
 * calls Rendered or Text, because both read the file the last Print wrote. The suite is skipped
 * when pdfinfo or pdftoppm cannot be found.
 */
#include "plot_printing.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <ostream>

#include "exceptions.h"
#include "line_colors.h"
#include "plot_page_setups.h"
#include "plot_window_output_fixture.h"

namespace {

// The output of one of poppler's programs, empty when it did not run.
QString Poppler(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished(-1) waits with no time limit. A program that fails to start or exits
    // non-zero yields an empty string, so the caller's checks fail instead of reading stale
    // output.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool PopplerInstalled()
{
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty() && !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

constexpr int RenderDpi = 100;

// Colour as poppler renders it without smoothing, so that each pixel keeps a colour drawn.
QRgb Slot(int slot)
{
    // Sets full alpha so the value compares equal to what pixel() returns from an RGB32 image,
    // whose alpha is always 0xFF.
    return 0xFF000000u | LineColor(slot);
}

bool IsDark(QRgb pixel)
{
    // qGray gives a weighted luminance from 0 to 255; anything under the midpoint counts as ink.
    return qGray(pixel) < 128;
}

class PlotPrintingTest : public PlotWindowOutputTest {
protected:
    void SetUp() override
    {
        if (!PopplerInstalled())
            GTEST_SKIP() << "poppler-utils (scripts/install-deps.sh) is not installed";
        // PDF output makes the page readable by poppler. Letter portrait gives 612 x 792 points,
        // or 850 x 1100 pixels at RenderDpi.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(TempFile("plot.pdf"));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
    }

    // Margins come from the form's page setup dialog, so tests change them there rather than on
    // the printer.
    void Print() { PrintPlot(printer, plot, form->CurrentPass(), PrintMargins(form->PageSetupDialog1)); }

    // The printed page at RenderDpi.
    QImage Rendered()
    {
        const QString prefix = TempFile("page");
        // Antialiasing is turned off so every pixel keeps an exact drawn colour. -singlefile
        // writes prefix.png with no page-number suffix, which is why the next line appends ".png".
        Poppler("pdftoppm", {"-r", QString::number(RenderDpi), "-aa", "no", "-aaVector", "no", "-png", "-singlefile",
                             printer.outputFileName(), prefix});
        return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
    }

    QString Text() { return Poppler("pdftotext", {printer.outputFileName(), "-"}); }

    static int CountOf(const QImage& image, QRgb colour, const QRect& within)
    {
        int count = 0;
        // The loops include right() and bottom(), so QRect(0, 0, 850, 99) covers rows 0 to 98.
        for (int y = within.top(); y <= within.bottom(); ++y)
            for (int x = within.left(); x <= within.right(); ++x)
                count += image.pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    QPrinter printer{QPrinter::HighResolution};
};

}  // namespace

// The frame in rendered pixels at 100 per inch: one-inch margins on letter paper put its right
// edge at 7.5 in and, the x axis being on top, its bottom at 10 in. Its left and top edges lie
// the caption room 2h + an eighth of an inch + h div 8 inside the margin, with h the printer's
// base font (10.5 points): 175 pixels at 1200 per inch give 521 pixels or 1.434 in, 87 pixels at
// 600 per inch give 259 pixels or 1.432 in.
struct FrameCase {
    int printerDpi;
    QRect frame;
    friend void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.printerDpi << " pixels per inch"; }
};

class PlotPrintingFrameTest : public PlotPrintingTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(PlotPrintingFrameTest, OnePageWithTheFrameWhereTheLayoutPutsIt)
{
    // Must be set before Print, since the frame position is derived from the printer's resolution.
    printer.setResolution(GetParam().printerDpi);
    Print();
    const QString info = Poppler("pdfinfo", {printer.outputFileName()});
    // 612 x 792 points is 8.5 x 11 inches at 72 points per inch.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Axial Load Distribution"))) << "the job's title";

    const QImage page = Rendered();
    ASSERT_EQ(page.size(), QSize(850, 1100));
    const QRect frame = GetParam().frame;
    // Each edge of the frame is a dark line along its whole length, with white paper just
    // outside it on the margin's side.
    for (int y = frame.top() + 2; y < frame.bottom() - 1; y += 7) {
        EXPECT_TRUE(IsDark(page.pixel(frame.right(), y))) << "right edge, row " << y;
        EXPECT_TRUE(IsDark(page.pixel(frame.left(), y))) << "left edge, row " << y;
        EXPECT_FALSE(IsDark(page.pixel(frame.right() + 3, y))) << "right margin, row " << y;
    }
    for (int x = frame.left() + 2; x < frame.right() - 1; x += 7) {
        EXPECT_TRUE(IsDark(page.pixel(x, frame.bottom()))) << "bottom edge, column " << x;
        EXPECT_TRUE(IsDark(page.pixel(x, frame.top()))) << "top edge, column " << x;
        EXPECT_FALSE(IsDark(page.pixel(x, frame.bottom() + 3))) << "bottom margin, column " << x;
    }
    // Nothing in the margins; the label of the last x tick is printed whole just inside the right
    // one.
    EXPECT_EQ(CountOf(page, qRgb(255, 255, 255), QRect(0, 0, 850, 99)), 850 * 99) << "top margin";
    EXPECT_EQ(CountOf(page, qRgb(255, 255, 255), QRect(0, 0, 99, 1100)), 99 * 1100) << "left margin";
    EXPECT_EQ(CountOf(page, qRgb(255, 255, 255), QRect(751, 0, 99, 1100)), 99 * 1100) << "right margin";
    EXPECT_EQ(CountOf(page, qRgb(255, 255, 255), QRect(0, 1001, 850, 99)), 850 * 99) << "bottom margin";
    // With the x axis on top, tick labels sit above the frame. This box spans the 20 columns left
    // of the right edge and rows 30 to 2 above the top edge.
    const QRect lastLabel(QPoint(frame.right() - 20, frame.top() - 30), QPoint(frame.right(), frame.top() - 2));
    EXPECT_GT(CountOf(page, qRgb(0, 0, 0), lastLabel), 10);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, PlotPrintingFrameTest,
                         testing::Values(FrameCase{1200, QRect(QPoint(143, 143), QPoint(750, 1000))},
                                         FrameCase{600, QRect(QPoint(143, 143), QPoint(750, 1000))}));

TEST_F(PlotPrintingTest, VisibleCurvesArePrintedAndListedHiddenOnesAreNot)
{
    Print();
    const QImage page = Rendered();
    // Two pixels inside the frame, so the frame lines themselves are not counted.
    const QRect graph(QPoint(145, 145), QPoint(748, 998));
    // Exact colour matching relies on the unsmoothed rendering from Rendered.
    EXPECT_GT(CountOf(page, Slot(2), graph), 300) << "the third curve keeps its red slot";
    EXPECT_EQ(CountOf(page, Slot(1), page.rect()), 0) << "the hidden curve's blue is nowhere: no line, no legend row";

    const QString text = Text();
    EXPECT_TRUE(text.contains(CurveNames[0])) << text.toStdString();
    EXPECT_TRUE(text.contains(CurveNames[2])) << text.toStdString();
    EXPECT_FALSE(text.contains(CurveNames[1])) << "the legend box lists visible curves only";
    EXPECT_TRUE(text.contains("Axial load")) << "the captions";
}

TEST_F(PlotPrintingTest, TheZoomedRangesArePrinted)
{
    Print();
    // Word boundaries stop "120" from matching inside a longer number such as "1200".
    EXPECT_TRUE(Text().contains(QRegularExpression("\\b120\\b"))) << "unzoomed: loads up to 120";
    // Zooms the x range to 20 to 30 through the form, which Print reads via CurrentPass.
    form->LogicBounds.Left = 20;
    form->LogicBounds.Right = 30;
    Print();
    const QString zoomed = Text();
    EXPECT_FALSE(zoomed.contains(QRegularExpression("\\b120\\b"))) << zoomed.toStdString();
    EXPECT_TRUE(zoomed.contains(QRegularExpression("\\b28\\b"))) << "a tick label of the zoomed range";
}

TEST_F(PlotPrintingTest, WiderMarginsMoveTheFrame)
{
    // Worked example: 2000 gives a 2-inch right margin, so the right edge moves to 8.5 - 2 = 6.5
    // in, column 650. A top margin of 1500 lies half an inch below one inch, moving the top edge
    // from row 143 to 193.
    form->PageSetupDialog1.SetMarginRight(2000);
    form->PageSetupDialog1.SetMarginTop(1500);
    Print();
    const QImage page = Rendered();
    EXPECT_TRUE(IsDark(page.pixel(650, 500))) << "right edge at 6.5 in";
    EXPECT_FALSE(IsDark(page.pixel(750, 500)));
    EXPECT_TRUE(IsDark(page.pixel(400, 193))) << "top edge half an inch lower";
}

TEST_F(PlotPrintingTest, ThePrintersPageLayoutIsKept)
{
    // Margins and orientation are set on the printer itself; Print must leave this layout as it
    // found it.
    printer.setPageMargins(QMarginsF(12, 15, 18, 21), QPageLayout::Millimeter);
    printer.setPageOrientation(QPageLayout::Landscape);
    const QPageLayout before = printer.pageLayout();
    Print();
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(before));
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), before.margins(QPageLayout::Millimeter));
    const QString info = Poppler("pdfinfo", {printer.outputFileName()});
    // Landscape swaps the sizes to 792 x 612 points.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+792 x 612 pts"))) << "landscape as chosen";
}

TEST_F(PlotPrintingTest, AJobThatCannotStartIsReportedAndLeavesNoFile)
{
    // The folder does not exist, so the PDF cannot be opened and the job cannot begin.
    const QString unwritable = TempFile("no such folder/plot.pdf");
    printer.setOutputFileName(unwritable);
    const QPageLayout before = printer.pageLayout();
    try {
        Print();
        FAIL() << "no failure reported";
    } catch (const Exception& failure) {
        EXPECT_EQ(QString::fromStdString(failure.what()),
                  QString("The print job \"Axial Load Distribution\" could not be started on the file \"%1\".")
                      .arg(unwritable));
    }
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(before));
    // A failed start must not leave the printer in the Active state.
    EXPECT_NE(printer.printerState(), QPrinter::Active);
}

TEST(PlotPrinter, PrintsAtTheFullResolutionAndAlwaysSomewhere)
{
    const std::unique_ptr<QPrinter> printer = NewPlotPrinter();
    EXPECT_GE(printer->resolution(), 300);
    // The expected output format depends on whether the system lists any printer.
    if (QPrinterInfo::availablePrinters().isEmpty())
        EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat) << "no printer: a PDF file";
    else
        EXPECT_EQ(printer->outputFormat(), QPrinter::NativeFormat);
}
