#pragma once
// What the project tests share: a main window that records what the project data asks of it, a
// temporary folder, and whole-file reading and writing.

#include <filesystem>
#include <string>
#include <vector>

#include "main_window_hooks.h"

class RecordingHooks : public IMainWindowHooks {
public:
    void HideAll() override { ++hideAllCalls; }
    void ResetResultPlots() override { ++resultPlotResets; }
    void ReactivateProjectDialogs() override { ++reactivations; }
    void ShowReadError(const std::string& message) override { readErrors.push_back(message); }

    int hideAllCalls = 0;
    int resultPlotResets = 0;
    int reactivations = 0;
    std::vector<std::string> readErrors;
};

// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return fPath; }
    std::string File(const std::string& name) const { return (fPath / name).string(); }

private:
    std::filesystem::path fPath;
};

std::string ReadWholeFile(const std::string& fileName);
void WriteWholeFile(const std::string& fileName, const std::string& bytes);
// The fixture's bytes from the test data folder.
std::string ReadFixture(const std::string& name);
