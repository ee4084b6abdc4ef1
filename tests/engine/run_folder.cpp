/*
 * Sets up a temporary working folder for whole-program engine runs. The constructor creates a
 * randomly named folder under the system temp path and makes it the current folder. The write
 * methods place the project file and names.dat there, run calls IQUARVO, and read returns one of
 * the project's output files. The destructor restores the previous folder and deletes everything.
 */
#include "run_folder.h"

#include "iquarvo.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

std::string readWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeWholeFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

RunFolder::RunFolder() : previousFolder_(fs::current_path())
{
    std::random_device random;
    // The random number in the name makes a clash with another run's folder unlikely;
    // create_directories does not fail if the folder already exists.
    folder_ = fs::temp_directory_path() / ("quarvo-engine-" + std::to_string(random()));
    fs::create_directories(folder_);
    fs::current_path(folder_);
}

RunFolder::~RunFolder()
{
    // Errors are swallowed so the destructor cannot throw. The previous folder is restored before
    // the removal so the folder being deleted is no longer the current one.
    std::error_code ignored;
    fs::current_path(previousFolder_, ignored);
    fs::remove_all(folder_, ignored);
}

// Every file shares the base name project, so file(".qv4o") is <folder>/project.qv4o.
fs::path RunFolder::file(const std::string& extension) const { return folder_ / ("project" + extension); }

void RunFolder::writeProject(const std::string& text)
{
    writeWholeFile(file(".qv4d"), text);
    writeStandardNamesFile();
}

void RunFolder::writeProjectFromFixture(const std::string& fixtureName)
{
    // The fixture is read from QUARVO_TEST_DATA_DIR and copied byte for byte, line ends included,
    // then a names.dat is written beside it.
    writeProject(readWholeFile(fs::path(QUARVO_TEST_DATA_DIR) / fixtureName));
}

void RunFolder::writeNamesFile(const std::string& text) { writeWholeFile(folder_ / "names.dat", text); }

void RunFolder::writeStandardNamesFile()
{
    // Four fixed lines come first, then the full paths of the .qv4d, .qv4o, .qv4p and .qv4r files,
    // each ended by CRLF.
    writeNamesFile("2021.4.1\r\n\r\n\r\n0\r\n" + file(".qv4d").string() + "\r\n" + file(".qv4o").string() + "\r\n"
                   + file(".qv4p").string() + "\r\n" + file(".qv4r").string() + "\r\n");
}

std::int32_t RunFolder::run(std::int32_t guard) { return IQUARVO(guard, 1); }

std::string RunFolder::read(const std::string& extension) const { return readWholeFile(file(extension)); }
