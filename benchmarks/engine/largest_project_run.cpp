// One engine call on the largest project, for counting its instructions under callgrind
// (benchmarks/engine/count_instructions.sh). Only IQUARVO itself is meant to be measured: the
// project is written before the call and the folder removed after it.
//
// Usage: largest_project_run <print switch> <head loads>
#include "iquarvo.h"
#include "largest_project.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: largest_project_run <print switch> <head loads>\n", stderr);
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("quarvo-count-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    fs::current_path(folder);
    writeLargestProject(folder, std::atoi(argv[1]), std::atoi(argv[2]));
    const std::int32_t status = IQUARVO(QuarvoGuardValue, 1);
    fs::current_path(folder.parent_path());
    fs::remove_all(folder);
    if (status != QuarvoStatusSound) {
        std::fprintf(stderr, "the run ended with status %d\n", status);
        return 1;
    }
    return 0;
}
