/*
 * Keeps the recent-file list in a fixed array of ten slots, filled from the front without gaps.
 * SetEntries compacts stored entries, Update moves or inserts a name at the front and recounts the
 * slots in use, and RecentFileCaption builds the menu text.
 */
#include "recent_files.h"

#include <algorithm>

void TRecentFiles::SetEntries(const Entries& entries)
{
    fPrevFile = {};
    fNumberPrevFile = 0;
    for (const std::string& entry : entries)
        if (!entry.empty())
            fPrevFile[fNumberPrevFile++] = entry;
}

bool TRecentFiles::Update(const std::string& name)
{
    if (fPrevFile[0] == name)
        return false;
    auto found = std::find(fPrevFile.begin() + 1, fPrevFile.end(), name);
    // A name already listed leaves a gap where it stood; a new one drops the last entry.
    if (found == fPrevFile.end())
        found = fPrevFile.end() - 1;
    // Shifts the entries before found one slot down, overwriting found: for {A, B, C} and C, A and
    // B move to slots 1 and 2, then C goes first.
    std::move_backward(fPrevFile.begin(), found, found + 1);
    fPrevFile[0] = name;
    fNumberPrevFile = static_cast<int>(
        std::count_if(fPrevFile.begin(), fPrevFile.end(), [](const std::string& entry) { return !entry.empty(); }));
    return true;
}

std::string RecentFileCaption(int index, const std::string& fileName, const std::string& currentFolder)
{
    std::string shown = fileName;
    const std::string prefix = currentFolder + "/";
    // Without this check the prefix would be a lone separator and strip every folder from the
    // name.
    if (!currentFolder.empty())
        if (const auto at = shown.find(prefix); at != std::string::npos)
            shown.erase(0, at + prefix.size());
    return std::to_string(index + 1) + " " + shown;
}
