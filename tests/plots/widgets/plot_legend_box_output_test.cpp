// The legend box of a printed page and of a saved bitmap holds every visible curve's row, however
// many rows there are for the size of the picture.

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "draw_layout.h"
#include "graph_plot.h"
#include "line_colors.h"
#include "plot_bitmap_saving.h"
#include "plot_fonts.h"
#include "plot_form.h"
#include "plot_legend.h"
#include "plot_page_setups.h"
#include "plot_printing.h"
#include "plot_windows.h"

namespace {

constexpr int TipMovements = 10;

// Whether a pixel is white paper at least half covered by the colour of slot, as the strokes of
// smoothed text are: each channel then lies the same share of the way from white to the colour.
bool TintedBySlot(QRgb pixel, int slot)
{
    const QRgb colour = LineColor(slot);
    const std::array<int, 3> toColour{255 - qRed(colour), 255 - qGreen(colour), 255 - qBlue(colour)};
    const std::array<int, 3> toPixel{255 - qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel)};
    double along = 0;
    double length = 0;
    for (int c = 0; c < 3; ++c) {
        along += toColour[c] * toPixel[c];
        length += toColour[c] * toColour[c];
    }
    const double share = along / length;
    if (share < 0.5)
        return false;
    for (int c = 0; c < 3; ++c)
        if (std::abs(toPixel[c] - share * toColour[c]) > 24)
            return false;
    return true;
}

// Ten short curves crowded into the left tenth of the graph, a hidden curve that stretches the x
// range to ten times their width, and the soil settlement: right of the curves, every coloured
// pixel belongs to a legend row. A row is drawn in its curve's slot colour; the hidden curve keeps
// slot 10, so that the soil settlement's row is lime, a colour of its own.
class PlotLegendBoxOutputTest : public testing::Test {
protected:
    static constexpr int Hidden = TipMovements;
    static constexpr int Settlement = TipMovements + 1;

    PlotLegendBoxOutputTest()
    {
        InstallPlotWindows(nullptr);
        plot.Caption = "Displacement/Soil Settlement";
        plot.XOnTop = false;
        plot.SetLineCount(TipMovements + 2);
        plot.SetCount(2);
        for (int i = 0; i < TipMovements + 2; ++i) {
            plot.GetData(i, 0) = {0, static_cast<long double>(i)};
            plot.GetData(i, 1) = {1, static_cast<long double>(i + 1)};
        }
        plot.GetData(Hidden, 1) = {10, 12};
        plot.GetLines(Hidden)->Visible = false;
        plot.GetLines(Settlement)->SetLineName("Soil Settl.");
        plot.Show();
        form = dynamic_cast<TPlotForm*>(plot.Form());
        form->showNormal();
        form->resize(900, 700);
        form->FormResize(true);  // the legend list in the graph's lower right corner
    }
    ~PlotLegendBoxOutputTest() override
    {
        plot.Hide();
        InstallPlotWindowHost(nullptr);
    }

    // Every listed row with a colour of its own (slot 0 is the black of frames and text) has about
    // as many pixels right of the curves within graph as the first of them, clear of the frame.
    static void ExpectEveryRowWhole(const QImage& picture, const QRect& graph)
    {
        std::vector<int> rowSlots;
        for (int slot = 1; slot < TipMovements; ++slot)
            rowSlots.push_back(slot);
        rowSlots.push_back(Settlement);
        const QRect rightOfCurves(QPoint(graph.left() + graph.width() / 5, graph.top()), graph.bottomRight());
        // The box keeps a sixteenth of an inch of white between its names and its outline, so no
        // name comes within three pixels of the frame.
        const QRect insideBox = rightOfCurves.adjusted(0, 0, -3, -3);
        std::vector<int> counts(rowSlots.size(), 0);
        int nearFrame = 0;
        for (int y = rightOfCurves.top(); y <= rightOfCurves.bottom(); ++y)
            for (int x = rightOfCurves.left(); x <= rightOfCurves.right(); ++x)
                for (std::size_t k = 0; k < rowSlots.size(); ++k)
                    if (TintedBySlot(picture.pixel(x, y), rowSlots[k])) {
                        ++counts[k];
                        nearFrame += insideBox.contains(x, y) ? 0 : 1;
                    }
        EXPECT_EQ(nearFrame, 0) << "names running into the frame";
        EXPECT_GT(counts[0], 10);
        for (std::size_t k = 1; k < rowSlots.size(); ++k)
            EXPECT_GE(counts[k], counts[0] / 2) << "the row of slot " << rowSlots[k] << " (slot 1 has " << counts[0] << ")";
    }

    QTemporaryDir dir;
    TGraphPlot plot;
    TPlotForm* form = nullptr;
};

QRect PixelsOf(const TPixelRect& rect)
{
    return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

// The picture saved into file at the format dialog's 6 by 4 inches and 72 pixels per inch, read
// back.
QImage SavedAtSixByFourInches(const TGraphPlot& plot, const TPlotForm& form, const QString& file)
{
    QImage bitmap(432, 288, QImage::Format_RGB32);
    SavePlotBitmap(bitmap, 72, TColorDepth::TrueColor, file, plot, form.CurrentPass());
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// The plotting rectangle of that picture.
QRect GraphAtSixByFourInches(const TGraphPlot& plot)
{
    return PixelsOf(
        BitmapLayout(plot, 432, 288, ScaledFontHeight(BaseFontHeight(72), plot.SizeFont), {72, 72}).GraphArea);
}

}  // namespace

TEST_F(PlotLegendBoxOutputTest, EveryRowOfASixByFourInchBitmapAtSeventyTwoPixelsPerInch)
{
    const QImage saved = SavedAtSixByFourInches(plot, *form, dir.filePath("plot.png"));
    ASSERT_EQ(saved.size(), QSize(432, 288));
    ExpectEveryRowWhole(saved, GraphAtSixByFourInches(plot));
}

TEST_F(PlotLegendBoxOutputTest, EveryRowOfAPrintedPage)
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils (scripts/install-deps.sh) is not installed";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("plot.pdf"));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setResolution(600);
    // Dragged by the user to the window's lower right corner: in proportion, the box would stand
    // out over the right edge of the page's graph, its names cut by the page.
    const QWidget* client = form->Legend->parentWidget();
    form->Legend->move(client->width() - form->Legend->width(), client->height() - form->Legend->height());
    form->LegendInCorner = false;
    PrintPlot(printer, plot, form->CurrentPass(), PrintMargins(form->PageSetupDialog1));
    QProcess::execute("pdftoppm", {"-r", "100", "-aa", "no", "-aaVector", "no", "-png", "-singlefile",
                                   printer.outputFileName(), dir.filePath("page")});
    const QImage page = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(page.size(), QSize(850, 1100));
    // One-inch margins: the frame's right and bottom edges at 7.5 and 10 in, its left edge the
    // y caption room inside the left margin.
    ExpectEveryRowWhole(page, QRect(QPoint(143, 100), QPoint(750, 1000)));
}

namespace {

// A t-z plot of 30 curves, of which the window shows the first 20, crowded into the left tenth of
// the graph by the 30th, which it does not show but which stretches the x range; the rows are
// named alike, so each takes as many pixels as the next.
class PlotLegendBoxTwentyRowsTest : public testing::Test {
protected:
    static constexpr int Curves = 30;
    static constexpr int Rows = 20;

    PlotLegendBoxTwentyRowsTest()
    {
        InstallPlotWindows(nullptr);
        plot.Caption = "t-z Curves";
        plot.XCaption = "Displacement, z";
        plot.XUnits = "L";
        plot.YCaption = "Unit Load Transfer, t";
        plot.YUnits = "F/L^2";
        plot.XOnTop = false;
        plot.SetLineCount(Curves);
        plot.SetCount(2);
        for (int i = 0; i < Curves; ++i) {
            plot.GetData(i, 0) = {0, 0};
            plot.GetData(i, 1) = {0.1L, static_cast<long double>(i + 1)};
            plot.GetLines(i)->SetLineName(std::to_string(i + 10) + ".5 in");
        }
        plot.GetData(Curves - 1, 1) = {1, 1};
        plot.Show();
        form = dynamic_cast<TPlotForm*>(plot.Form());
        form->showNormal();
        form->resize(900, 700);
        form->FormResize(true);
    }
    ~PlotLegendBoxTwentyRowsTest() override
    {
        plot.Hide();
        InstallPlotWindowHost(nullptr);
    }

    QTemporaryDir dir;
    TGraphPlot plot;
    TPlotForm* form = nullptr;
};

}  // namespace

// Saved at the format dialog's 6 by 4 inches and 72 pixels per inch the box of 20 rows is taller
// than the graph: every row's coloured name still lies whole inside the graph, clear of its frame.
// Slot 0 is the black of text and frames and the greys of slots 10, 12, 13 and 14 are the edges
// of smoothed black text, so the rows of the other colours are counted.
TEST_F(PlotLegendBoxTwentyRowsTest, EveryRowInsideTheGraphOfASixByFourInchBitmap)
{
    ASSERT_EQ(static_cast<int>(form->Legend->Rows().size()), Rows);
    const QImage saved = SavedAtSixByFourInches(plot, *form, dir.filePath("plot.png"));
    ASSERT_EQ(saved.size(), QSize(432, 288));
    // Inside the frame.
    const QRect graph = GraphAtSixByFourInches(plot).adjusted(1, 1, -1, -1);

    const std::vector<int> rowSlots{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 16};
    std::vector<int> perRow;
    int outside = 0;
    for (int slot : rowSlots) {
        int count = 0;
        for (int y = 0; y < saved.height(); ++y)
            for (int x = graph.left() + graph.width() / 5; x < saved.width(); ++x)
                if (TintedBySlot(saved.pixel(x, y), slot)) {
                    ++count;
                    outside += graph.contains(x, y) ? 0 : 1;
                }
        const int rowsOfSlot = (Rows - 1 - slot) / 17 + 1;  // slots 1 and 2 also colour rows 18 and 19
        perRow.push_back(count / rowsOfSlot);
    }
    EXPECT_EQ(outside, 0) << "coloured pixels of legend rows outside the graph";
    const int fewest = *std::min_element(perRow.begin(), perRow.end());
    const int most = *std::max_element(perRow.begin(), perRow.end());
    EXPECT_GT(fewest, 10);
    EXPECT_GE(fewest, most / 2) << "a row cut short";
}
