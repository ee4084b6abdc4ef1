#pragma once
// The workbook of the spreadsheet export, planned from the plots the user chose.

#include "workbook_plan.h"

#include <string>
#include <vector>

class TGraphPlot;

// The most curves one chart draws: Excel refuses a chart of more series. Every curve still has its
// columns on the data sheet.
inline constexpr int MaxChartSeries = 255;

// The workbook for the plots in the order given; the k-th plot (from 1) gets index row k + 2 and
// the sheets "Page_k" and "Plot_k". A plot without a point to draw gets its index row and data
// sheet but no chart; curves past the chart's series limit are counted in the plot's status.
// Throws ERangeError, before planning anything, when a plot has more curves than the columns of a
// sheet hold.
WorkbookPlan PlanPlotWorkbook(const std::vector<const TGraphPlot*>& plots);

// An axis title: the caption alone when the units string is empty, else the caption followed by
// " (", the unit label in the plot's unit system and ")". A caption ending in a blank keeps it.
std::string AxisTitle(const std::string& caption, const std::string& unitsString, int units);
