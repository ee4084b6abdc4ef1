#pragma once
// The lists through which a plot window and its curve dialogs exchange the curves' names and
// activity: entry i belongs to curve i of graph 1, for every curve, active or not.

#include <string>
#include <string_view>
#include <vector>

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
