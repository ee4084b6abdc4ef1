#include "analysis_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "dynamic_library.h"
#include "free_space.h"
#include "in_out_error.h"
#include "iquarvo.h"
#include "number_locale.h"
#include "program_data.h"
#include "project_file_names.h"
#include "run_files.h"
#include "run_outcome.h"
#include "user_feedback.h"

namespace fs = std::filesystem;

namespace {

// The library's static state admits one run at a time.
bool RunInProgress = false;

class TRunInProgress {
public:
    TRunInProgress() { RunInProgress = true; }
    ~TRunInProgress() { RunInProgress = false; }
    TRunInProgress(const TRunInProgress&) = delete;
    TRunInProgress& operator=(const TRunInProgress&) = delete;
};

// Writes a new file in place of whatever file or link had the name. The file lives only while
// the run goes on, so it need not reach the disk. Raises EInOutError.
void WriteNewFile(const fs::path& path, const std::string& content)
{
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        throw EInOutError(std::generic_category().message(errno));
    std::string_view rest = content;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(path.c_str());
            throw EInOutError(std::generic_category().message(error));
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        throw EInOutError(std::generic_category().message(error));
    }
}

// The exchange file of one run, written into the project's folder and deleted with the object.
class TExchangeFile {
public:
    // Raises EInOutError when the file cannot be written.
    TExchangeFile(const fs::path& folder, const std::string& projectFile) : fPath(folder / ExchangeFileName)
    {
        WriteNewFile(fPath, ExchangeFileText(projectFile));
    }
    ~TExchangeFile()
    {
        std::error_code ignored;
        fs::remove(fPath, ignored);
    }
    TExchangeFile(const TExchangeFile&) = delete;
    TExchangeFile& operator=(const TExchangeFile&) = delete;

private:
    fs::path fPath;
};

// Saves the project for the run; false when the run must not go on. A project that cannot be
// saved where it is goes through Save As; whatever name the user gives it there, it is then on
// disk and runs, unless the run's own files would have that name.
bool SaveForRun(TProgramData& project, IAnalysisRunWindow& window, IUserFeedback& feedback)
{
    try {
        if (project.NeedsSaveAs()) {
            if (!window.SaveProjectAs())
                return false;
        } else {
            project.Save();
        }
    } catch (const std::exception& error) {
        // The save's own text names the file and the system's reason, as the Save command shows
        // it; nothing on disk is computed in its place.
        feedback.Plain(std::string("An error occured during saving\n") + error.what() + " No analysis was run.");
        return false;
    }
    return project.FileName() != NewProjectFileName && !IsRunFileName(project.FileName());
}

// Makes the project's folder the current folder, where the library looks for the exchange file,
// and writes the exchange file there; nothing when either fails.
std::optional<TExchangeFile> PrepareExchangeFile(const std::string& projectFile)
{
    const fs::path folder = fs::path(projectFile).parent_path();
    std::error_code error;
    fs::current_path(folder, error);
    if (error)
        return std::nullopt;
    try {
        return std::optional<TExchangeFile>(std::in_place, folder, projectFile);
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

// The library's entry, or nullptr when the library cannot be loaded or lacks it; every failure
// has been shown.
IquarvoFunction LoadEntry(TDynamicLibrary& library, IUserFeedback& feedback)
{
    try {
        library.Open();
        return reinterpret_cast<IquarvoFunction>(library.FindProcedure("IQUARVO"));
    } catch (const EDLLError&) {
        feedback.Information("Attempt to initialize DLL failed");
        return nullptr;
    }
}

}  // namespace

void RunAnalysis(TProgramData& project, const std::string& programFolder, IAnalysisRunWindow& window,
                 IUserFeedback& feedback)
{
    if (RunInProgress)
        return;
    TRunInProgress running;

    if (!SaveForRun(project, window, feedback))
        return;
    std::error_code noCurrentFolder;
    const std::string projectFile = fs::absolute(project.FileName(), noCurrentFolder).string();
    if (const std::string runFile = RunFileThatIsTheProject(projectFile); !runFile.empty()) {
        feedback.Information("The project file " + projectFile + " is also " + runFile
                             + ", a file the analysis writes. Please save the project under another name.");
        return;
    }

    TPointDecimalSeparator pointSeparator;
    std::optional<TExchangeFile> exchangeFile = PrepareExchangeFile(projectFile);
    if (!exchangeFile) {
        feedback.Plain("An error occured while writing file names");
        return;
    }

    TDynamicLibrary library(feedback);
    library.SetFileName((fs::path(programFolder) / EngineLibraryFileName).string());
    const IquarvoFunction entry = LoadEntry(library, feedback);
    if (entry == nullptr)
        return;

    // A plot-data file that cannot be deleted could not be told from the new one, so it is
    // then not read.
    const std::string plotDataFile = PlotDataFileName(projectFile);
    std::error_code staleKept;
    fs::remove(plotDataFile, staleKept);
    // The library can return only a status; which file failed, and why, it adds to the run notes.
    const std::string notesFile = RunNotesFileName(projectFile);
    const std::uintmax_t notesBefore = RunNotesSize(notesFile);
    std::int32_t status = QuarvoStatusSound;
    {
        TWaitCursor wait(feedback);
        status = entry(QuarvoGuardValue, 1);
    }
    const std::string fileFailure =
        status == QuarvoStatusFileError ? RunNotesAddedSince(notesFile, notesBefore) : std::string();
    // Without a word in the notes, the room left on the disk is what can tell the user more.
    const std::optional<std::uintmax_t> freeSpace =
        status == QuarvoStatusFileError && fileFailure.empty() ? FreeSpaceOf(FolderOf(projectFile)) : std::nullopt;
    feedback.Information(RunOutcomeMessage(status, ReportFileName(projectFile), fileFailure, freeSpace));
    std::error_code unreadable;
    if (status != QuarvoStatusSound)
        // What the library wrote before it stopped is no result, and the plots of an earlier run
        // are not this project's results either.
        window.DiscardResults();
    else if (!staleKept && fs::exists(plotDataFile, unreadable))
        window.ReadResults(plotDataFile);
    window.CheckSpeedButtons();
    window.HideAll();
}
