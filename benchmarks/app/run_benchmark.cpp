// Times what the program does for one analysis of the largest project, without windows: open the
// project file, run the analysis (save, exchange file, library loaded and called) and read the
// plot-data file into the result plots.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "analysis_run.h"
#include "input_tables.h"
#include "largest_project.h"
#include "plot_data_reader.h"
#include "program_data.h"
#include "result_plots.h"
#include "user_feedback.h"

namespace fs = std::filesystem;

namespace {

class SilentFeedback : public IUserFeedback {
public:
    void Information(const std::string&) override {}
    void Plain(const std::string& text) override { failure = text; }
    void ShowWaitCursor() override {}
    void RestoreCursor() override {}
    std::string failure;
};

// The main window's part of the run: the plot-data reader fills the result plots.
class PlotsOnlyWindow : public IAnalysisRunWindow {
public:
    PlotsOnlyWindow(TResultPlots& plots, TInputTables& tables) : fPlots(plots), fTables(tables) {}
    bool SaveProjectAs() override { return false; }
    void ReadResults(const std::string& plotDataFile) override
    {
        ShowOutput = ReadPlotData(plotDataFile, fPlots, *ProgramData, fTables);
    }
    void DiscardResults() override { ShowOutput = false; }
    void CheckSpeedButtons() override {}
    void HideAll() override {}
    bool ShowOutput = false;

private:
    TResultPlots& fPlots;
    TInputTables& fTables;
};

void openRunAndReadLargestProject(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("quarvo-run-benchmark-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const fs::path previous = fs::current_path();
    const std::string projectFile = (folder / "largest.qv4d").string();
    std::ofstream(projectFile, std::ios::binary)
        << largestProjectText(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));

    TInputTables tables;
    TResultPlots plots;
    PlotsOnlyWindow window(plots, tables);
    SilentFeedback feedback;
    for (auto _ : state) {
        window.ShowOutput = false;
        OpenProgramData(tables, nullptr, projectFile, 1);
        RunAnalysis(*ProgramData, QUARVO_LIBRARY_DIR, window, feedback);
        if (!window.ShowOutput) {
            state.SkipWithError(("the results were not read: " + feedback.failure).c_str());
            break;
        }
    }
    state.counters["load_curves"] = static_cast<double>(plots.pltLoad.LineCount());
    ProgramData.reset();
    fs::current_path(previous);
    fs::remove_all(folder);
}

// The last step alone: the plot-data file of the largest run read into the result plots. The
// run is made once, before the timing.
void readPlotDataOfLargestRun(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("quarvo-read-benchmark-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const fs::path previous = fs::current_path();
    const std::string projectFile = (folder / "largest.qv4d").string();
    std::ofstream(projectFile, std::ios::binary) << largestProjectText(0, 0);

    TInputTables tables;
    TResultPlots plots;
    PlotsOnlyWindow window(plots, tables);
    SilentFeedback feedback;
    OpenProgramData(tables, nullptr, projectFile, 1);
    RunAnalysis(*ProgramData, QUARVO_LIBRARY_DIR, window, feedback);
    const std::string plotDataFile = (folder / "largest.qv4p").string();
    if (!window.ShowOutput)
        state.SkipWithError(("the run gave no results: " + feedback.failure).c_str());
    else
        for (auto _ : state)
            if (!ReadPlotData(plotDataFile, plots, *ProgramData, tables)) {
                state.SkipWithError("the plot data were not read");
                break;
            }
    state.counters["bytes"] = static_cast<double>(fs::file_size(plotDataFile));
    ProgramData.reset();
    fs::current_path(previous);
    fs::remove_all(folder);
}

}  // namespace

// Arguments: print switch of the report (0 every element, 1 summary only), number of head loads.
// A project holds one load method, so with head loads the program runs the loads and not the
// file's 100 tip movements; the largest run is the one without head loads.
BENCHMARK(openRunAndReadLargestProject)->Args({0, 0})->Args({1, 0})->Args({0, 50})->Unit(benchmark::kMillisecond);

BENCHMARK(readPlotDataOfLargestRun)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
