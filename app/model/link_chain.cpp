#include "link_chain.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The number of links the system follows before it gives up.
constexpr int MaxLinksOnTheWay = 40;

// Adds the parts of a path to those still to be taken, so that its first part is taken next (the
// next part is the last of the list).
void AddParts(const fs::path& path, std::vector<fs::path>& pending)
{
    const fs::path parts = path.relative_path();
    const std::size_t first = pending.size();
    for (const fs::path& part : parts)
        if (!part.empty())
            pending.push_back(part);
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
}

}  // namespace

std::vector<std::string> LinkChain(const std::string& fileName)
{
    fs::path path = fileName;
    std::vector<std::string> chain{fileName};
    for (int depth = 0; depth < MaxLinksOnTheWay; ++depth) {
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

std::vector<std::string> NamesOnTheWay(const std::string& fileName)
{
    std::error_code noCurrentFolder;
    const fs::path start = fs::absolute(fileName, noCurrentFolder);
    if (noCurrentFolder)
        return {fileName};
    std::vector<fs::path> pending;
    AddParts(start, pending);
    std::vector<std::string> names;
    fs::path reached = start.root_path();  // a folder without a link on the way to it
    int links = 0;
    while (!pending.empty()) {
        const fs::path part = std::move(pending.back());
        pending.pop_back();
        if (part == ".")
            continue;
        if (part == "..") {
            reached = reached.parent_path();
            continue;
        }
        const fs::path name = reached / part;
        names.push_back(name.string());
        std::error_code error;
        const fs::file_status status = fs::symlink_status(name, error);
        if (error || !fs::exists(status))
            break;
        if (!fs::is_symlink(status)) {
            reached = name;
            continue;
        }
        const fs::path target = fs::read_symlink(name, error);
        if (error || ++links > MaxLinksOnTheWay)
            break;
        if (target.is_absolute())
            reached = target.root_path();
        AddParts(target, pending);
    }
    return names;
}
