#pragma once
// The list of recently used project files, most recent first, as the File menu shows it and the
// settings keep it.

#include <array>
#include <string>

class TRecentFiles {
public:
    static constexpr int Capacity = 10;
    using Entries = std::array<std::string, Capacity>;

    // The entries as stored; empty ones are dropped, so the list has no gaps.
    void SetEntries(const Entries& entries);
    const Entries& PrevFile() const { return fPrevFile; }
    // The number of entries in use.
    int NumberPrevFile() const { return fNumberPrevFile; }

    // Puts name first: an entry already in the list moves up, a new one pushes the others down
    // and the tenth out. False when name already was first, so nothing changed (the comparison
    // is exact, case included).
    bool Update(const std::string& name);

private:
    Entries fPrevFile;
    int fNumberPrevFile = 0;
};

// The File-menu caption of entry index (from 0): its number from 1, a blank and the file name,
// shortened by everything up to and including the first occurrence of the current folder
// followed by a path separator.
std::string RecentFileCaption(int index, const std::string& fileName, const std::string& currentFolder);
