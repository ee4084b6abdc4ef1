#pragma once
// A temporary project folder in which tests run the engine as the program does: names.dat and the
// project file written beside each other, the process's current folder switched to it.

#include <cstdint>
#include <filesystem>
#include <string>

class RunFolder {
public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }
    std::filesystem::path file(const std::string& extension) const;

    // Writes the project file as given (line ends included) and a names.dat naming it.
    void writeProject(const std::string& text);
    void writeProjectFromFixture(const std::string& fixtureName);
    void writeNamesFile(const std::string& text);
    void writeStandardNamesFile();

    std::int32_t run(std::int32_t guard);
    std::string read(const std::string& extension) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path previousFolder_;
};

std::string readWholeFile(const std::filesystem::path& path);
void writeWholeFile(const std::filesystem::path& path, const std::string& text);
