// Feeds arbitrary bytes to the plot-data reader as the ".qv4p" file of a run: the first byte
// chooses the project's unit system and whether it has downdrag, the rest is the file. Reading
// never throws; a file read completely fills the plots within the counts the computation library
// writes, with points that doubles hold; a refused one leaves its reason.
#include "input_tables.h"
#include "plot_data_reader.h"
#include "program_data.h"
#include "result_plots.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void Check(bool condition, unsigned line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant broken at line %u\n", line);
    std::abort();
}

const std::string& PlotDataFile()
{
    static const std::string file =
        (fs::temp_directory_path() / ("quarvo-fuzz-plot-data-" + std::to_string(getpid()) + ".qv4p")).string();
    return file;
}

// The plots of a complete read, against what the library writes at most: 100 t-z curves of 100
// points, a tip curve of 50, 100 tip movements of 500 rows, the settlement profile as one more
// curve under downdrag.
void CheckPlots(TResultPlots& plots, const TProgramData& project, const TInputTables& tables)
{
    // Curves shorter than two points are padded to two; without curves the plot has no points.
    const int tzCurves = plots.pltTZcurves.LineCount();
    Check(tzCurves <= 100 && plots.pltTZcurves.Count() <= 100);
    Check(tzCurves == 0 || plots.pltTZcurves.Count() >= 2);
    Check(plots.PltQW.Count() <= 50);
    const int tipMovements = plots.pltLoad.LineCount();
    Check(tipMovements >= 1 && tipMovements <= 100);
    Check(plots.pltLoad.Count() >= 1 && plots.pltLoad.Count() <= 500);
    Check(plots.pltDisp.LineCount() == tipMovements);
    Check(plots.pltDispDown.LineCount() == tipMovements + (project.downdrag == 1 ? 1 : 0));
    if (project.downdrag == 1)
        Check(plots.pltDispDown.GetLines(tipMovements)->Count() == tables.TblSettlement2.RowCount());
    Check(plots.pltAxial.Count() == tipMovements + 1);
    // Every point goes on to the spreadsheet as doubles.
    for (const TGraphPlot* plot : plots.All()) {
        Check(plot->Units() == 1 || plot->Units() == 2);
        for (int i = 0; i < plot->LineCount(); ++i)
            for (const TFloatPoint& point : plot->GetLines(i)->Points())
                Check(std::isfinite(static_cast<double>(point.x)) && std::isfinite(static_cast<double>(point.y)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // As in the program, the tables and plots outlive every project and every read.
    static TInputTables tables;
    static TResultPlots plots;
    TProgramData project(tables, nullptr);
    project.SetUnits(data[0] % 2 + 1);
    if (data[0] & 2) {
        project.downdrag = 1;
        tables.TblSettlement2.SetRowCount(3);
    }
    {
        std::ofstream out(PlotDataFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    std::string error;
    if (ReadPlotData(PlotDataFile(), plots, project, tables, &error))
        CheckPlots(plots, project, tables);
    else
        Check(!error.empty());
    return 0;
}
