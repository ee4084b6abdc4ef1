#pragma once
// The lists through which a plot window and its curve dialogs exchange the curves' names and
// activity: entry i belongs to curve i of graph 1, for every curve, active or not.

#include <string>
#include <string_view>
#include <vector>

#include "legend_rows.h"

class TGraphPlot;

// The activity codes as the active-curves dialog shows them in front of each name.
inline constexpr std::string_view ActiveKode = " yes : ";
inline constexpr std::string_view InactiveKode = " no  : ";

// LineNamesList: the name of every curve.
std::vector<std::string> LineNamesOf(const TGraphPlot& plot);
// KodeLinesList: the code of every curve, ActiveKode for an active one.
std::vector<std::string> KodeLinesOf(const TGraphPlot& plot);
// ActiveKode becomes InactiveKode; any other text becomes ActiveKode.
std::string ToggledKode(std::string_view kode);

// The legend-name dialog closed with OK: curve i takes lineNamesList[i] as its name, and the
// legend rows (one per active curve) take the names of their curves. Entries beyond the plot's
// curves are ignored; curves beyond the list keep their names.
std::vector<TLegendRow> ApplyLineNames(TGraphPlot& plot, std::vector<TLegendRow> rows,
                                       const std::vector<std::string>& lineNamesList);

// The active-curves dialog closed with OK: curve i is active when kodeLinesList[i] is ActiveKode.
// Gives the new legend rows, one per active curve in curve order with its name from
// lineNamesList. No limit of 20: the user may activate every curve.
std::vector<TLegendRow> ApplyKodeLines(TGraphPlot& plot, const std::vector<std::string>& lineNamesList,
                                       const std::vector<std::string>& kodeLinesList);
