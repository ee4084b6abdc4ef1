#pragma once
// A plot's picture printed on one page, laid out for the printer's page inside the window's
// print margins and drawn by the same pass that paints the screen.

#include <memory>

#include "draw_layout.h"
#include "plot_drawing.h"
#include "printer_page.h"

class QPainter;
class QPrinter;
class TGraphPlot;

// The printer of a plot window: the system's default printer at its full resolution or, when the
// system lists no printer, a PDF file, so that the print command is never a dead end.
std::unique_ptr<QPrinter> NewPlotPrinter();

// Prints the picture of pass (the window's ranges and legend; its layout is replaced by the
// printer layout) as one page titled with the plot's caption. The printer's own page layout is
// the same afterwards. A job that cannot be started, or that fails, is aborted (no PDF file is
// left behind) and raises Exception with the text the user sees. Margins that leave the picture
// no room on the printer's paper (which may have changed since they were set) start no job: they
// raise Exception naming them, the paper and the room the graph needs.
void PrintPlot(QPrinter& printer, const TGraphPlot& plot, TPlotPass pass, const TPageMargins& margins);

// The height h of plot's text on a printer of a vertical resolution, before any fitting.
int PrintedTextHeight(const TGraphPlot& plot, int pixelsPerInchY);

// The pass of the picture drawn with painter on page at pixelsPerInch: pass with the printer
// layout, its text set smaller where the page cannot hold it at the plot's size.
TPlotPass PrintedPagePass(const QPainter& painter, const TGraphPlot& plot, TPlotPass pass, const TPrinterPage& page,
                          TPixelPoint pixelsPerInch);
