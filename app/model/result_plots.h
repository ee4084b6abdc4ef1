#pragma once
// The main window's twelve plots with their captions, units strings and options. Six carry the
// results of an analysis: the plot-data reader fills them, the Graphics menu shows them and the
// spreadsheet export offers them. The other six are kept for the reader, which sets their curve
// counts, but receive no points and are shown by no visible command.

#include <array>

#include "graph_plot.h"

class TResultPlots {
public:
    // Every plot with the settings of its definition.
    TResultPlots();
    TResultPlots(const TResultPlots&) = delete;
    TResultPlots& operator=(const TResultPlots&) = delete;

    // The results.
    TGraphPlot pltLoad;      // axial load against depth, one curve per tip movement
    TGraphPlot pltDisp;      // pile displacement against depth
    TGraphPlot pltDispDown;  // the same, with the soil-settlement profile as last curve under downdrag
    TGraphPlot pltAxial;     // head load against settlement
    TGraphPlot pltTZcurves;  // the t-z curves of the run
    TGraphPlot PltQW;        // the tip's Q-w curve

    // Defined, but never given points.
    TGraphPlot pltSkin;
    TGraphPlot pltUSkin;
    TGraphPlot pltTip;
    TGraphPlot pltTotal;
    TGraphPlot pltCombine;
    TGraphPlot PltExtraTZ;

    // Every plot back to its definition, without curves, for a new project: what the user set in
    // the plots' windows for the project before (curve names, visibility, graph titles, display
    // options) goes with its results.
    void Reset();

    // The six result plots in the order of the Graphics menu and of the export list.
    std::array<TGraphPlot*, 6> Results();
    // All twelve plots.
    std::array<TGraphPlot*, 12> All();
};
