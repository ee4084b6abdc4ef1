// One read of the largest run's plot-data file into the result plots, for counting its
// instructions under callgrind (benchmarks/app/count_instructions.sh). The project is written,
// run and opened before the read, so only ReadPlotData is meant to be measured.
#include "iquarvo.h"
#include "input_tables.h"
#include "largest_project.h"
#include "plot_data_reader.h"
#include "program_data.h"
#include "result_plots.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

int main()
{
    const fs::path folder = fs::temp_directory_path() / ("quarvo-read-count-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    fs::current_path(folder);
    const std::string base = writeLargestProject(folder, 0, 0);
    const std::int32_t status = IQUARVO(QuarvoGuardValue, 1);
    bool read = false;
    if (status == QuarvoStatusSound) {
        TInputTables tables;
        TResultPlots plots;
        OpenProgramData(tables, nullptr, base + ".qv4d", 1);
        read = ReadPlotData(base + ".qv4p", plots, *ProgramData, tables);
        ProgramData.reset();
    }
    fs::current_path(folder.parent_path());
    fs::remove_all(folder);
    if (status != QuarvoStatusSound)
        std::fprintf(stderr, "the run ended with status %d\n", status);
    else if (!read)
        std::fputs("the plot data were not read\n", stderr);
    return status == QuarvoStatusSound && read ? 0 : 1;
}
