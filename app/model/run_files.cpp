/*
 * Names and checks the files that a run of the computation library touches. The report, plot-data
 * and run-notes names are the project's name with its extension replaced. IsRunFileName and
 * RunFileThatIsTheProject keep a project from sharing a name or a file on disk with them.
 * RunNotesSize is taken before the call and RunNotesAddedSince after it, so only what the run
 * appended is read. ExchangeFileText builds the list of files the library reads.
 */
#include "run_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

#include "in_out_error.h"
#include "link_chain.h"
#include "program_version.h"
#include "project_file_names.h"

std::string ReportFileName(const std::string& projectFile) { return WithExtension(projectFile, ".qv4o"); }

std::string PlotDataFileName(const std::string& projectFile) { return WithExtension(projectFile, ".qv4p"); }

std::string RunNotesFileName(const std::string& projectFile) { return WithExtension(projectFile, ".qv4r"); }

bool IsRunFileName(const std::string& fileName)
{
    // Only the last path component counts, lowered byte by byte, so "REPORT.QV4O" matches while a
    // folder called names.dat higher up the path does not.
    std::string name = std::filesystem::path(fileName).filename().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string extension = std::filesystem::path(name).extension().string();
    const std::array<const char*, 3> resultExtensions = {".qv4o", ".qv4p", ".qv4r"};
    return name == ExchangeFileName
           || std::find(resultExtensions.begin(), resultExtensions.end(), extension) != resultExtensions.end();
}

std::string RunFileThatIsTheProject(const std::string& projectFile)
{
    const std::vector<std::string> namesOfTheProject = NamesOnTheWay(projectFile);
    const std::string exchangeFile = (std::filesystem::path(projectFile).parent_path() / ExchangeFileName).string();
    for (const std::string& file :
         {ReportFileName(projectFile), PlotDataFileName(projectFile), RunNotesFileName(projectFile), exchangeFile}) {
        // lstat examines a link itself rather than its target, so each name is matched as the
        // entry it is.
        struct stat runFile {};
        if (::lstat(file.c_str(), &runFile) != 0)
            continue;
        for (const std::string& name : namesOfTheProject) {
            struct stat projectName {};
            // The same device and inode mean the two names are one file on disk.
            if (::lstat(name.c_str(), &projectName) == 0 && projectName.st_dev == runFile.st_dev
                && projectName.st_ino == runFile.st_ino)
                return file;
        }
    }
    return {};
}

std::uintmax_t RunNotesSize(const std::string& notesFile)
{
    struct stat notes {};
    // With lstat, a link or a folder at that name is not a regular file and counts as size 0.
    if (::lstat(notesFile.c_str(), &notes) != 0 || !S_ISREG(notes.st_mode))
        return 0;
    return static_cast<std::uintmax_t>(notes.st_size);
}

std::string RunNotesAddedSince(const std::string& notesFile, std::uintmax_t sizeBefore)
{
    // A few lines of the library's; a longer tail is not read into a message box.
    constexpr std::size_t MostRead = 16384;
    std::ifstream notes(notesFile, std::ios::binary);
    // A file that could not be opened fails the seek, and the result is empty.
    if (!notes.seekg(static_cast<std::streamoff>(sizeBefore)))
        return {};
    std::string added(MostRead, '\0');
    notes.read(added.data(), static_cast<std::streamsize>(added.size()));
    // gcount is the number of bytes actually read, so a tail of 100 bytes leaves a text of 100
    // characters.
    added.resize(static_cast<std::size_t>(notes.gcount()));
    added.erase(std::remove(added.begin(), added.end(), '\r'), added.end());
    // Drops trailing line ends; when the text holds only line ends, npos plus one wraps to 0 and
    // the text becomes empty.
    added.erase(added.find_last_not_of('\n') + 1);
    return added;
}

std::string ExchangeFileText(const std::string& projectFile)
{
    if (projectFile.find_first_of("\r\n") != std::string::npos)
        throw EInOutError("The project's file name holds a line break");
    const char* const lineEnd = "\r\n";
    // Every line, the last included, ends in CR LF.
    std::string text = GetVersion() + lineEnd + lineEnd + lineEnd + "0" + lineEnd;
    for (const std::string& file :
         {projectFile, ReportFileName(projectFile), PlotDataFileName(projectFile), RunNotesFileName(projectFile)})
        text += file + lineEnd;
    return text;
}
