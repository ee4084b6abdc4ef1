#include "free_space.h"

#include <filesystem>
#include <system_error>

std::optional<std::uintmax_t> FreeSpaceOf(const std::string& folder)
{
    std::error_code unknown;
    // What a user who is not the superuser may write: the room the system keeps back for the
    // superuser is no room for the program's files.
    const std::uintmax_t available = std::filesystem::space(folder, unknown).available;
    if (unknown || available == static_cast<std::uintmax_t>(-1))
        return std::nullopt;
    return available;
}
