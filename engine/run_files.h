#pragma once
// The four files of one run, open only while the run goes on.

#include <cstdio>

namespace engine {

struct RunFiles {
    std::FILE* project = nullptr;  // read only, never created
    std::FILE* report = nullptr;
    std::FILE* plot = nullptr;
    std::FILE* notes = nullptr;  // created empty when missing, never written

    RunFiles() = default;
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;
    // Closes whatever is open, in the order project, report, notes, plot.
    ~RunFiles();
};

// A detailed report runs to megabytes; writing it in large blocks saves thousands of system calls.
void UseLargeBuffers(RunFiles& files);

}  // namespace engine
