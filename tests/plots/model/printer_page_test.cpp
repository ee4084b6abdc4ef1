/*
 * Checks how a printer page is derived from the paper size, the printable rectangle and margins,
 * and where the plot's Bounds then land on the paper. PrinterPage gives the page's Width, Height,
 * its Offset on the paper and the margins it keeps. LaidOut passes these to PrinterLayout, whose
 * Bounds are in page coordinates, and DistanceFromPaperEdges adds Offset back to measure from each
 * paper edge. The last two tests check the page setups the program defines and how PrintMargins
 * turns them into thousandths of an inch.
 */
#include <gtest/gtest.h>

#include "draw_layout.h"
#include "graph_plot.h"
#include "page_dialog_setup.h"
#include "plot_page_setups.h"
#include "printer_page.h"

namespace {

// Letter paper at 600 pixels per inch.
constexpr TPixelPoint Letter600{5100, 6600};
// Margins are in thousandths of an inch, so at 600 pixels per inch a margin of 1000 is 600 pixels.
constexpr TPixelPoint Dpi600{600, 600};

// Where the picture's Bounds lie on the paper, from each of its four edges.
TPixelRect DistanceFromPaperEdges(const TDrawArea& area, const TPrinterPage& page, TPixelPoint paper)
{
    // The right and bottom distances are the paper size minus the far edge in paper coordinates,
    // so a layout centred on the paper gives four equal numbers.
    return {area.Bounds.Left + page.Offset.x, area.Bounds.Top + page.Offset.y,
            paper.x - (area.Bounds.Right + page.Offset.x), paper.y - (area.Bounds.Bottom + page.Offset.y)};
}

TDrawArea LaidOut(const TPrinterPage& page)
{
    return PrinterLayout(TGraphPlot(), page.Width, page.Height, page.Offset, page.Margins, 87, Dpi600);
}

}  // namespace

TEST(PrinterPage, EqualBordersGiveThePrintableArea)
{
    // A quarter-inch border all round: inch margins put Bounds 600 pixels inside every edge.
    const TPrinterPage page = PrinterPage(Letter600, {150, 150, 4950, 6450}, {}, Dpi600);
    // The width and height are the printable rectangle's: 4950 - 150 and 6450 - 150.
    EXPECT_EQ(page.Width, 4800);
    EXPECT_EQ(page.Height, 6300);
    EXPECT_EQ(page.Offset, (TPixelPoint{150, 150}));
    const TDrawArea area = LaidOut(page);
    // Bounds start 450 into the page, which with the 150 offset is 600 from the paper edge.
    EXPECT_EQ(area.Bounds, (TPixelRect{450, 450, 4350, 5850})) << "in the page's own coordinates";
    EXPECT_EQ(DistanceFromPaperEdges(area, page, Letter600), (TPixelRect{600, 600, 600, 600}));
}

TEST(PrinterPage, EachMarginIsMeasuredFromItsOwnEdge)
{
    // Borders of 0.1 in left, 0.2 in top, 0.5 in right and 0.3 in bottom.
    const TPixelRect printable{60, 120, 5100 - 300, 6600 - 180};
    const TPrinterPage page = PrinterPage(Letter600, printable, {1000, 1000, 1000, 1000}, Dpi600);
    // Each border differs, yet each margin of 1000 still lands 600 pixels from its own paper edge,
    // so the offset and size must take up each side's border separately.
    EXPECT_EQ(DistanceFromPaperEdges(LaidOut(page), page, Letter600), (TPixelRect{600, 600, 600, 600}));
}

TEST(PrinterPage, AMarginNarrowerThanItsBorderBecomesTheBorder)
{
    const TPixelRect printable{60, 120, 5100 - 301, 6600 - 180};
    // Borders of 60, 120, 301 and 180 pixels are 100, 200, 501.7 and 300 thousandths; each margin
    // given here is below its border and is raised to it.
    const TPrinterPage page = PrinterPage(Letter600, printable, {0, 50, 100, 0}, Dpi600);
    EXPECT_EQ(page.Margins.Left, 100);
    EXPECT_EQ(page.Margins.Top, 200);
    EXPECT_EQ(page.Margins.Right, 502) << "301 pixels are 501.7 thousandths: rounded up, so the border stays covered";
    EXPECT_EQ(page.Margins.Bottom, 300);
    const TDrawArea area = LaidOut(page);
    EXPECT_EQ(DistanceFromPaperEdges(area, page, Letter600), (TPixelRect{60, 120, 301, 180}));
    EXPECT_GE(area.Bounds.Left, 0);
    EXPECT_GE(area.Bounds.Top, 0);
    // Bounds are in page coordinates, so the printable width and height are the limits.
    EXPECT_LE(area.Bounds.Right, printable.Right - printable.Left) << "nothing beyond the printable area";
    EXPECT_LE(area.Bounds.Bottom, printable.Bottom - printable.Top);
}

TEST(PlotPageSetups, TheWindowsTwoSetups)
{
    const TPageDialogSetup held = DefinedPageSetupDialog();
    EXPECT_EQ(held.Options(), (TPageOptions{TPageSetupFlags::poDefaultMinMargins,
                                            TPageSetupFlags::poHundredthsOfMillimeters}));
    EXPECT_EQ(held.Flags(), 0x0008);
    EXPECT_EQ(held.MarginLeft() + held.MarginTop() + held.MarginRight() + held.MarginBottom(), 0);

    const TPageDialogSetup print = DefinedPrintMargins();
    EXPECT_TRUE(print.InThousandthsOfInches());
    EXPECT_TRUE(print.Options().Contains(TPageSetupFlags::poMargins)) << "the dialog starts from them";
    EXPECT_EQ(print.MinMarginLeft(), MinimumPrintMargin) << "what the dialog returns is kept to it";
    EXPECT_EQ(print.PaperWidth(), 8500) << "Letter";
    EXPECT_EQ(print.PaperLength(), 11000);
    // This setup's margins come out as an inch on each side.
    const TPageMargins margins = PrintMargins(print);
    EXPECT_EQ(margins.Left, 1000);
    EXPECT_EQ(margins.Top, 1000);
    EXPECT_EQ(margins.Right, 1000);
    EXPECT_EQ(margins.Bottom, 1000);
}

TEST(PlotPageSetups, MillimetreMarginsPrintInThousandthsOfAnInch)
{
    TPageDialogSetup setup;  // hundredths of a millimetre
    // Paper of 21000 by 29700 hundredths of a millimetre, then margins of 25.4, 12.7, 20 and 0
    // millimetres, which are 1000, 500, 787.4 and 0 thousandths of an inch; 787.4 is kept as 787.
    setup.StoreDialogResult(21000, 29700, 2540, 1270, 2000, 0);
    const TPageMargins margins = PrintMargins(setup);
    EXPECT_EQ(margins.Left, 1000);
    EXPECT_EQ(margins.Top, 500);
    EXPECT_EQ(margins.Right, 787);
    EXPECT_EQ(margins.Bottom, 0);
}
