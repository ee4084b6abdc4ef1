#pragma once
// The exchange file "names.dat": the program names the files of one run in it.

#include <string>

namespace engine {

struct ExchangeFile {
    std::string version;  // line 1, at most 12 characters
    std::string projectPath;
    std::string reportPath;
    std::string plotPath;
    std::string notesPath;  // blank when the file ends before line 8: no run-notes file is made
    // Why the named files cannot serve a run (line 4 without an integer, no project, report or
    // plot-data file named); empty when they can. The paths that were read are kept all the same,
    // so that the run can still replace the results of an earlier run.
    std::string problem;
};

// Reads the eight lines of the exchange file. A path line missing at the end of the file is read
// as blank. Returns false only when the file cannot be read at all.
bool readExchangeFile(const std::string& path, ExchangeFile& exchange);

}  // namespace engine
