#pragma once
// The exported plots as a workbook file of their own, in a private folder, ready to be opened by
// the desktop's spreadsheet program.

#include <QString>

#include <vector>

class TGraphPlot;

// "<project>-plots.xlsx", the project taken from its file name without folder and extension.
QString PlotWorkbookFileName(const QString& projectFileName);

// Plans the workbook of the plots (in the order given) and writes it into a new folder that only
// the user can enter; returns the file's full path. Every export gets a folder of its own, so a
// workbook still open in the spreadsheet program is never overwritten. The folder is left in place
// for the spreadsheet program and the user. Throws WorkbookWriteError when it cannot be written.
QString WritePlotWorkbook(const std::vector<const TGraphPlot*>& plots, const QString& projectFileName);
