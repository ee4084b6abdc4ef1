/*
 * Converts between a plot's graph-1 curves and the per-curve string lists that its dialogs edit.
 * Applying a list writes back only as many entries as both the list and the plot hold, and
 * rebuilds the legend rows.
 */
#include "curve_lists.h"

#include <algorithm>

#include "graph_plot.h"

namespace {

// The entries of a list that belong to curves of the plot.
int CurvesIn(const TGraphPlot& plot, const std::vector<std::string>& list)
{
    // A list longer than the plot never indexes past its last curve; a shorter one leaves later
    // curves untouched.
    return std::min(plot.LineCount(), static_cast<int>(list.size()));
}

}  // namespace

std::vector<std::string> LineNamesOf(const TGraphPlot& plot)
{
    std::vector<std::string> names;
    for (int i = 0; i < plot.LineCount(); ++i)
        names.push_back(plot.GetLines(i)->LineName());
    return names;
}

std::vector<std::string> KodeLinesOf(const TGraphPlot& plot)
{
    std::vector<std::string> kodes;
    for (int i = 0; i < plot.LineCount(); ++i)
        kodes.emplace_back(plot.GetLines(i)->Active ? ActiveKode : InactiveKode);
    return kodes;
}

std::string ToggledKode(std::string_view kode)
{
    return std::string(kode == ActiveKode ? InactiveKode : ActiveKode);
}

std::vector<TLegendRow> ApplyLineNames(TGraphPlot& plot, std::vector<TLegendRow> rows,
                                       const std::vector<std::string>& lineNamesList)
{
    const int named = CurvesIn(plot, lineNamesList);
    for (int i = 0; i < named; ++i)
        plot.GetLines(i)->SetLineName(lineNamesList[static_cast<std::size_t>(i)]);
    for (TLegendRow& row : rows)
        if (row.Curve < named)
            row.Text = lineNamesList[static_cast<std::size_t>(row.Curve)];
    return rows;
}

std::vector<TLegendRow> ApplyKodeLines(TGraphPlot& plot, const std::vector<std::string>& lineNamesList,
                                       const std::vector<std::string>& kodeLinesList)
{
    // Also capped by the name list, since each row takes its text from it: with 5 curves, 5 codes
    // and 3 names, curves 3 and 4 keep their activity and get no row.
    const int coded = std::min(CurvesIn(plot, kodeLinesList), static_cast<int>(lineNamesList.size()));
    std::vector<TLegendRow> rows;
    for (int i = 0; i < coded; ++i) {
        TLine& curve = *plot.GetLines(i);
        curve.Active = kodeLinesList[static_cast<std::size_t>(i)] == ActiveKode;
        if (curve.Active)
            rows.push_back({i, lineNamesList[static_cast<std::size_t>(i)]});
    }
    return rows;
}
