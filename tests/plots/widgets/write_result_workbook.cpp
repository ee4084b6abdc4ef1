// Writes the export workbook of the six result plots filled from a plot-data file of the library,
// for the checks that read the file back with other programs.
// Usage: write_result_workbook <plot-data file> <workbook file>
//
// The plots are filled as the program's reader fills them, with two differences that the checks
// rely on: each t-z curve keeps its own point count (no padding), so the file shows curves of
// unequal length, and the downdrag plot stays without curves, standing for a plot with nothing to
// chart.

#include "general_format.h"
#include "plot_data.h"
#include "plot_workbook.h"
#include "result_plots.h"
#include "xlsx_workbook_writer.h"

#include <clocale>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

void fill(TResultPlots& plots, const PlotData& data)
{
    const bool english = data.unitSystem == 1;
    const long double depthScale = english ? 12.0L : 1.0L;
    const long double loadScale = english ? 1000.0L : 1.0L;

    TGraphPlot& tz = plots.pltTZcurves;
    tz.SetLineCount(static_cast<int>(data.curves.size()));
    for (int i = 0; i < tz.LineCount(); ++i) {
        const PlotData::Curve& source = data.curves[static_cast<std::size_t>(i)];
        TLine& curve = *tz.GetLines(i);
        curve.SetCount(static_cast<int>(source.points.size()));
        for (int j = 0; j < curve.Count(); ++j) {
            const auto [t, z] = source.points[static_cast<std::size_t>(j)];
            curve.GetPoint(j) = TFloatPoint{z, t};
        }
        curve.SetLineName(FormatGeneral(source.depth, 15, '.') + (english ? " in" : " m"));
    }

    plots.PltQW.SetLineCount(1);
    plots.PltQW.SetCount(static_cast<int>(data.tipCurve.size()));
    for (int j = 0; j < plots.PltQW.Count(); ++j)
        plots.PltQW.GetData(0, j) = TFloatPoint{data.tipCurve[static_cast<std::size_t>(j)].first,
                                                data.tipCurve[static_cast<std::size_t>(j)].second};

    for (TGraphPlot* plot : {&plots.pltLoad, &plots.pltDisp}) {
        plot->SetLineCount(data.tipMovements);
        plot->SetCount(data.increments);
    }
    for (int i = 0; i < data.tipMovements; ++i)
        for (int j = 0; j < data.increments; ++j) {
            const PlotData::ElementRow& row = data.elementRows[static_cast<std::size_t>(i * data.increments + j)];
            plots.pltLoad.GetData(i, j) = TFloatPoint{row.load / loadScale, row.depth / depthScale};
            plots.pltDisp.GetData(i, j) = TFloatPoint{row.movement, row.depth / depthScale};
        }

    plots.pltAxial.SetLineCount(1);
    plots.pltAxial.SetCount(data.tipMovements + 1);
    for (int j = 1; j <= data.tipMovements; ++j) {
        const PlotData::SummaryRow& row = data.summary[static_cast<std::size_t>(j - 1)];
        plots.pltAxial.GetData(0, j) = TFloatPoint{row.headLoad / loadScale, row.headMovement};
    }
    plots.pltAxial.GetData(0, 0) = plots.pltAxial.GetData(0, 1).x > 0 ? TFloatPoint{} : plots.pltAxial.GetData(0, 1);

    for (TGraphPlot* plot : plots.All())
        plot->SetUnits(data.unitSystem);
}

}  // namespace

int main(int argc, char** argv)
{
    // Every Qt program runs under the user's locale; so does this one, to show that the numbers of
    // the file do not follow it.
    std::setlocale(LC_ALL, "");
    if (argc != 3) {
        std::cerr << "usage: write_result_workbook <plot-data file> <workbook file>\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in)
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::ostringstream text;
        text << in.rdbuf();
        TResultPlots plots;
        fill(plots, parsePlotData(text.str()));
        const auto results = plots.Results();
        WriteXlsxWorkbook(PlanPlotWorkbook({results.begin(), results.end()}), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
