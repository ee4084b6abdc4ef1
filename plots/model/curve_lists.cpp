#include "curve_lists.h"

#include "graph_plot.h"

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
