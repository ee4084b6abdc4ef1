/*
 * Sets each curve's Active flag when a window opens and collects legend rows for the active
 * curves, each row keeping its curve's index.
 */
#include "legend_rows.h"

#include "graph_plot.h"

namespace {
constexpr int ActiveCurveLimit = 20;
}

std::vector<TLegendRow> ActivateCurvesForWindow(TGraphPlot& plot)
{
    const bool limited = plot.LimitActive && plot.LineCount() > ActiveCurveLimit;
    std::vector<TLegendRow> rows;
    for (int i = 0; i < plot.LineCount(); ++i) {
        TLine* curve = plot.GetLines(i);
        // When limited, only indices 0 to 19 stay active, so later curves get no row.
        curve->Active = !limited || i < ActiveCurveLimit;
        if (!curve->Active)
            continue;
        std::string name = curve->LineName();
        if (plot.onGetCaption)
            plot.onGetCaption(i, name);
        rows.push_back({i, std::move(name)});
    }
    return rows;
}
