#include "legend_fit.h"

#include <gtest/gtest.h>

#include <functional>

#include "draw_layout.h"
#include "graph_plot.h"
#include "legend_box.h"
#include "text_fit.h"

namespace {

// The plot face's measures of depth names such as "47.5 in": lines 1.15 font heights high, the
// widest name 3.5 font heights wide.
TLegendText DepthNames(int fontHeight)
{
    return {fontHeight * 7 / 2, (fontHeight * 23 + 19) / 20};
}

// The pixels of row k of a legend: from the left tip of its marker to the end of the widest text
// of its column, the height of its text.
TPixelRect RowRect(const TLegendBox& legend, const TLegendFit& fit, TPixelPoint pixelsPerInch, int k)
{
    const int column = k / legend.RowsPerColumn;
    const int row = k % legend.RowsPerColumn;
    const int markerX = legend.FirstRow.x + column * legend.ColumnStep;
    const int top = legend.FirstRow.y + row * legend.RowStep;
    return {markerX - pixelsPerInch.x / 32, top, markerX + pixelsPerInch.x / 16 + fit.Text.WidestText,
            top + fit.Text.TextHeight};
}

bool Inside(const TPixelRect& inner, const TPixelRect& outer)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

// The legend list stands in the lower right corner of a 900 by 700 window.
constexpr TPixelPoint ListCorner{780, 560};
constexpr TPixelPoint WindowSize{900, 700};

}  // namespace

// A t-z plot (x axis below) saved or printed: the box lies whole in the plotting rectangle with
// every row in it, its type never below 6 points, and a box that fitted as it was is unchanged.
TEST(FitLegend, EveryRowInsideThePlottingRectangle)
{
    struct Case {
        const char* what;
        TDrawArea area;
        int fontHeight;
        int rows;
        bool unchanged;
    };
    TGraphPlot plot;
    plot.XOnTop = false;
    const Case cases[] = {
        {"6 by 4 in at 72 ppi, 20 curves", BitmapLayout(plot, 432, 288, 10, {72, 72}), 10, 20, false},
        {"6 by 4 in at 72 ppi, 10 curves", BitmapLayout(plot, 432, 288, 10, {72, 72}), 10, 10, true},
        {"6 by 4 in at 72 ppi, type 4 times larger, 5 curves", BitmapLayout(plot, 432, 288, 40, {72, 72}), 40, 5,
         false},
        {"12 by 8 in at 150 ppi, 20 curves", BitmapLayout(plot, 1800, 1200, 21, {150, 150}), 21, 20, true},
        {"letter page at 600 ppi, 20 curves", PrinterLayout(plot, 5100, 6600, {25, 25}, {}, 87, {600, 600}), 87, 20,
         true},
    };
    for (const Case& c : cases) {
        const TLegendFit fit = FitLegend(c.area, c.rows, c.fontHeight, DepthNames);
        EXPECT_GE(fit.FontHeight, LegibleFontHeight(c.area.PixelsPerInch.y)) << c.what;
        EXPECT_EQ(fit.Rows, c.rows) << c.what;
        EXPECT_EQ(fit.FontHeight == c.fontHeight && fit.Columns == 1, c.unchanged) << c.what;
        const TLegendBox legend = LegendBoxLayout(c.area, ListCorner, WindowSize, fit.Text.WidestText,
                                                  fit.Text.TextHeight, c.rows, fit.Columns);
        EXPECT_TRUE(Inside(legend.Box, c.area.GraphArea)) << c.what;
        for (int k = 0; k < c.rows; ++k)
            EXPECT_TRUE(Inside(RowRect(legend, fit, c.area.PixelsPerInch, k), legend.Box)) << c.what << ", row " << k;
        if (c.unchanged) {
            const TLegendText full = DepthNames(c.fontHeight);
            EXPECT_EQ(legend.Box, LegendBoxLayout(c.area, ListCorner, WindowSize, full.WidestText, full.TextHeight,
                                                  c.rows)
                                      .Box)
                << c.what;
        }
    }
}

// Twenty rows at 6 by 4 inches: the plot's own type holds in two columns of ten.
TEST(FitLegend, TwentyRowsOfASmallBitmapInTwoColumnsAtTheirType)
{
    TGraphPlot plot;
    plot.XOnTop = false;
    const TLegendFit fit = FitLegend(BitmapLayout(plot, 432, 288, 10, {72, 72}), 20, 10, DepthNames);
    EXPECT_EQ(fit.FontHeight, 10);
    EXPECT_EQ(fit.Columns, 2);
}

// A picture too small for the rows even in 6-point type keeps that type and fills the plotting
// rectangle: as many columns as its width holds and as many rows as its height holds, the last
// row standing for the curves left out; a name wider than the rectangle is held to its width.
TEST(FitLegend, CutAtSixPointsWhereNothingElseFits)
{
    struct Case {
        const char* what;
        int rows;
        std::function<TLegendText(int)> measure;
        int shown;
    };
    // Liberation Serif names of 50 characters: 25 font heights wide.
    const auto longNames = [](int fontHeight) { return TLegendText{fontHeight * 25, (fontHeight * 23 + 19) / 20}; };
    // The plotting rectangle is 91 pixels square: nine rows of 6-pixel type down it, two columns
    // of depth names across it, one of the long names held to its width.
    const Case cases[] = {
        {"30 depth names", 30, DepthNames, 18},
        {"3 names wider than the graph", 3, longNames, 3},
        {"30 names wider than the graph", 30, longNames, 9},
    };
    TGraphPlot plot;
    plot.XOnTop = false;
    const TDrawArea area = BitmapLayout(plot, 144, 144, 10, {72, 72});
    for (const Case& c : cases) {
        const TLegendFit fit = FitLegend(area, c.rows, 10, c.measure);
        EXPECT_EQ(fit.FontHeight, 6) << c.what;
        EXPECT_EQ(fit.Rows, c.shown) << c.what;
        const TLegendBox legend = LegendBoxLayout(area, ListCorner, WindowSize, fit.Text.WidestText,
                                                  fit.Text.TextHeight, fit.Rows, fit.Columns);
        EXPECT_TRUE(Inside(legend.Box, area.GraphArea)) << c.what;
        for (int k = 0; k < fit.Rows; ++k)
            EXPECT_TRUE(Inside(RowRect(legend, fit, area.PixelsPerInch, k), legend.Box)) << c.what << ", row " << k;
    }
}

// A rectangle that holds not even one row gets no box.
TEST(FitLegend, NoBoxWhereNotOneRowFits)
{
    TDrawArea area;
    area.GraphArea = {50, 50, 60, 55};
    area.PixelsPerInch = {72, 72};
    EXPECT_EQ(FitLegend(area, 3, 10, DepthNames).Rows, 0);
}

TEST(FitLegend, WithoutRowsUnchanged)
{
    TGraphPlot plot;
    const TLegendFit fit = FitLegend(BitmapLayout(plot, 144, 144, 40, {72, 72}), 0, 40, DepthNames);
    EXPECT_EQ(fit.FontHeight, 40);
    EXPECT_EQ(fit.Columns, 1);
    EXPECT_EQ(fit.Rows, 0);
}

// Rows fit in some number of columns, each text whole, or they do not.
TEST(LegendFits, InSomeColumnsEachTextWhole)
{
    TGraphPlot plot;
    plot.XOnTop = false;
    const TDrawArea area = BitmapLayout(plot, 144, 144, 10, {72, 72});
    EXPECT_TRUE(LegendFits(area, 10, DepthNames(6)));
    EXPECT_FALSE(LegendFits(area, 30, DepthNames(6)));
    EXPECT_FALSE(LegendFits(area, 1, TLegendText{200, 7})) << "a name wider than the graph";
}
