/*
 * Checks that a project file can be opened before the open project is given up for it, and turns
 * the reason it cannot into a message for the user.
 */
#include "project_file_access.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// Why the file cannot be read, in the system's words; empty when it can.
std::string ReasonNotReadable(const std::string& fileName)
{
    std::error_code error;
    // The error_code overload reports a failure in error instead of throwing.
    const std::filesystem::file_status status = std::filesystem::status(fileName, error);
    if (error)
        return error.message();
    if (!std::filesystem::is_regular_file(status))
        return std::filesystem::is_directory(status) ? "it is a folder" : "it is not a regular file";
    // Opening is tried as well, since a regular file may still refuse to be read.
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        return std::generic_category().message(errno);
    return {};
}

}  // namespace

std::optional<std::string> ProjectFileOpenProblem(const std::string& fileName)
{
    const std::string reason = ReasonNotReadable(fileName);
    if (reason.empty())
        return std::nullopt;
    return "The project file " + fileName + " could not be opened: " + reason + ".";
}
