#pragma once
// The four files of one run, open only while the run goes on.

#include <cstdio>
#include <string>

namespace engine {

struct RunFiles {
    std::FILE* project = nullptr;  // read only, never created
    std::FILE* report = nullptr;
    std::FILE* plot = nullptr;
    std::FILE* notes = nullptr;  // created empty when missing; written only to tell a failed file

    RunFiles() = default;
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;
    // Closes whatever is open, in the order project, report, notes, plot.
    ~RunFiles();
};

// Creates a result file (report or plot data) anew. Whatever had its name is removed first, so
// that a link, or a second name of someone's file, is replaced and never written through; a single
// plain file that cannot be removed (its folder lets no file be made) is emptied and rewritten.
// Returns nullptr with errno set when the file cannot be written.
std::FILE* createResultFile(const std::string& path);
// Opens the run-notes file, to which the run only adds the reason of a file that failed: an
// existing plain file keeps its content, a missing one is created empty, and a link (or anything
// else but a plain file) is replaced by a new empty file. Returns nullptr with errno set.
std::FILE* openRunNotesFile(const std::string& path);
// Whether a file of the run (an output, or the exchange file) is the project file itself, under any
// of its names, or one of the names through which the project's name reaches it: a link in a chain
// of links, or a folder (a link to a folder among them) on the project's path. Writing or replacing
// it would destroy the project or take its name away, or make the run read that file as the project.
bool isProjectFile(const std::string& runFile, const std::string& project);

// Writes out what a result file (report or plot data) still holds. 0, or the system's error when
// some of its content never reached the file (a full disk, a file-size limit).
int flushResultFile(std::FILE* file);

// A detailed report runs to megabytes; writing it in large blocks saves thousands of system calls.
void UseLargeBuffers(RunFiles& files);

}  // namespace engine
