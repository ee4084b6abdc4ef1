/*
 * Gives the project tests their shared helpers: a folder of their own under the system's temporary
 * folder, and whole-file reading and writing. Files are opened in binary mode, so line ends such
 * as \r\n are kept exactly as written and read back. The folder's name ends in a random number,
 * and the folder is removed together with everything in it.
 */
#include "project_test_support.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::random_device random;
    fPath = fs::temp_directory_path() / ("quarvo-project-" + std::to_string(random()));
    fs::create_directories(fPath);
}

TempFolder::~TempFolder()
{
    // Removal errors are gathered into this code and dropped, so the destructor never throws, even
    // when a test has left a folder it cannot clear.
    std::error_code ignored;
    fs::remove_all(fPath, ignored);
}

std::string ReadWholeFile(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + fileName);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteWholeFile(const std::string& fileName, const std::string& bytes)
{
    std::ofstream(fileName, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFixture(const std::string& name)
{
    return ReadWholeFile((fs::path(QUARVO_TEST_DATA_DIR) / name).string());
}
