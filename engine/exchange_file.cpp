#include "exchange_file.h"

#include <charconv>
#include <fstream>

namespace engine {

namespace {

// One line without its line end and without trailing blanks (the program pads nothing, but an
// editor might); blank at the end of the file.
void readLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line)) {
        line.clear();
        return;
    }
    const auto end = line.find_last_not_of(" \t\r");
    // Leading blanks are kept, and a line of only blanks becomes empty.
    line.erase(end == std::string::npos ? 0 : end + 1);
}

bool holdsInteger(const std::string& line)
{
    const auto begin = line.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return false;
    int value = 0;
    const char* first = line.data() + begin;
    const char* last = line.data() + line.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The rest of the line must parse completely, so "12 x" and "1.5" fail. A number outside the
    // range of int also fails through the from_chars error.
    return error == std::errc{} && end == last;
}

std::string firstProblem(const ExchangeFile& exchange, bool line4HoldsInteger)
{
    if (!line4HoldsInteger)
        return "The exchange file names.dat holds no whole number on its line 4.";
    if (exchange.projectPath.empty())
        return "The exchange file names.dat names no project file.";
    if (exchange.reportPath.empty())
        return "The exchange file names.dat names no report file.";
    if (exchange.plotPath.empty())
        return "The exchange file names.dat names no plot-data file.";
    return {};
}

}  // namespace

bool readExchangeFile(const std::string& path, ExchangeFile& exchange)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    readLine(in, line);
    exchange.version = line.substr(0, 12);
    readLine(in, line);
    readLine(in, line);
    readLine(in, line);
    const bool line4HoldsInteger = holdsInteger(line);
    for (std::string* filePath : {&exchange.projectPath, &exchange.reportPath, &exchange.plotPath, &exchange.notesPath})
        readLine(in, *filePath);
    exchange.problem = firstProblem(exchange, line4HoldsInteger);
    return true;
}

}  // namespace engine
