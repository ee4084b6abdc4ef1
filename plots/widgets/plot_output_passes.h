#pragma once
// The plot window's print, page-setup and save commands. Each works on a copy of the window's
// drawing pass with the layout of its own surface, so the window's layout, legend and zoom are
// never touched, whatever way the command ends.

class TPlotForm;

// The print dialog on the window's printer, whose page properties show and set the window's print
// margins, then one page inside those margins.
void PlotPrintClick(TPlotForm& form);
// The page-setup dialog on the window's printer: paper, orientation and the print margins; OK is
// refused while the margins leave the graph no room on the paper.
void PlotPageClick(TPlotForm& form);
// A file name, then the bitmap's size, resolution and colour depth, then the file.
void PlotSaveClick(TPlotForm& form);

// Makes them the commands of every plot window's menu.
void InstallPlotOutputPasses();
