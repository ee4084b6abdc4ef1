#pragma once
// The exported plots as a workbook file where the user chose to keep it, ready to be opened by
// the desktop's spreadsheet program.

#include <QString>

#include <vector>

class TGraphPlot;

// "<project>-plots.xlsx", the project taken from its file name without folder and extension.
QString PlotWorkbookFileName(const QString& projectFileName);

// The file the save dialog proposes: the workbook's name in the project's folder, or in the
// user's home folder while the project has no file yet.
QString ProposedPlotWorkbook(const QString& projectFileName);

// Plans the workbook of the plots (in the order given) and writes it to fileName, replacing a
// file of that name only once the workbook is complete: a failed export leaves the folder as it
// was. Throws WorkbookWriteError, or the plan's refusal, with the reason.
void WritePlotWorkbook(const std::vector<const TGraphPlot*>& plots, const QString& fileName);
