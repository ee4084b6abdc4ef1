/*
 * Helpers that move text between strings and temporary files for tests of writers and readers.
 * writtenText hands a writer a fresh temporary file and reads the whole file back, fileHolding
 * does the reverse, and linesOf splits text at line feeds.
 */
#include "file_capture.h"

#include <sstream>
#include <stdexcept>

std::string writtenText(const std::function<void(std::FILE*)>& write)
{
    std::FILE* file = std::tmpfile();
    if (!file)
        throw std::runtime_error("no temporary file");
    write(file);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    std::size_t size = 0;
    while ((size = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, size);
    std::fclose(file);
    return text;
}

std::FILE* fileHolding(const std::string& text)
{
    std::FILE* file = std::tmpfile();
    if (!file)
        throw std::runtime_error("no temporary file");
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    return file;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final line feed gives no empty last line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
