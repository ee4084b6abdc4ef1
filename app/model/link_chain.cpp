#include "link_chain.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<std::string> LinkChain(const std::string& fileName)
{
    fs::path path = fileName;
    std::vector<std::string> chain{fileName};
    // The number of links the system follows before it gives up.
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            break;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            break;
        path = target.is_absolute() ? target : path.parent_path() / target;
        chain.push_back(path.string());
    }
    return chain;
}
