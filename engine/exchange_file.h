#pragma once
// The exchange file "names.dat": the program names the files of one run in it.

#include <string>

namespace engine {

struct ExchangeFile {
    std::string version;  // line 1, at most 12 characters
    std::string projectPath;
    std::string reportPath;
    std::string plotPath;
    std::string notesPath;
};

// Reads the eight lines of the exchange file. Returns false when the file is missing, line 4 holds
// no integer, or a path line is missing or blank; the run cannot go on without all four paths.
bool readExchangeFile(const std::string& path, ExchangeFile& exchange);

}  // namespace engine
