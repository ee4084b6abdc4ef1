// Times one complete engine call on the largest project, files included.
#include "iquarvo.h"
#include "largest_project.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

void runLargestProject(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("quarvo-benchmark-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    const std::string base =
        writeLargestProject(folder, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        if (IQUARVO(QuarvoGuardValue, 1) != QuarvoStatusSound)
            state.SkipWithError("the run did not go through");
    }
    state.counters["report_bytes"] = static_cast<double>(fs::file_size(base + ".qv4o"));
    fs::current_path(previous);
    fs::remove_all(folder);
}

}  // namespace

// Arguments: print switch (0 every element, 1 summary only), number of head loads.
BENCHMARK(runLargestProject)->Args({0, 0})->Args({1, 0})->Args({0, 50})->Args({1, 50})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
