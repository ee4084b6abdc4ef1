#include "exchange_file.h"

#include <charconv>
#include <fstream>

namespace engine {

namespace {

// One line without its line end and without trailing blanks (the program pads nothing, but an
// editor might).
bool readLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    const auto end = line.find_last_not_of(" \t\r");
    line.erase(end == std::string::npos ? 0 : end + 1);
    return true;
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
    return error == std::errc{} && end == last;
}

bool readPath(std::istream& in, std::string& path) { return readLine(in, path) && !path.empty(); }

}  // namespace

bool readExchangeFile(const std::string& path, ExchangeFile& exchange)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    if (!readLine(in, line))
        return false;
    exchange.version = line.substr(0, 12);
    if (!readLine(in, line) || !readLine(in, line))
        return false;
    if (!readLine(in, line) || !holdsInteger(line))
        return false;
    return readPath(in, exchange.projectPath) && readPath(in, exchange.reportPath)
           && readPath(in, exchange.plotPath) && readPath(in, exchange.notesPath);
}

}  // namespace engine
