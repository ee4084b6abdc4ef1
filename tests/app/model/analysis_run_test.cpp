// The analysis run through the real computation library built beside the tests, and through
// stand-in libraries for the failures.
#include "analysis_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>

#include "comma_locale.h"
#include "file_size_limit.h"
#include "format_settings.h"
#include "input_tables.h"
#include "plot_data_reader.h"
#include "program_data.h"
#include "project_test_support.h"
#include "recording_user_feedback.h"
#include "result_plots.h"
#include "run_files.h"
#include "sample_projects.h"

namespace fs = std::filesystem;

namespace {

const char* const CompletedMessage =
    "Computations are completed. Please, check output file for results or error messages.";
const char* const InitializeFailedMessage = "Attempt to initialize DLL failed";

// The main window as the run sees it: Save As names the project with the prepared name (or is
// cancelled when there is none), and every call is recorded.
class RecordingRunWindow : public IAnalysisRunWindow {
public:
    explicit RecordingRunWindow(TProgramData& project) : fProject(project) {}

    bool SaveProjectAs() override
    {
        calls.push_back("SaveProjectAs");
        if (saveAsName.empty())
            return false;
        fProject.SetFileName(saveAsName);
        fProject.Save();
        return true;
    }
    void ReadResults(const std::string& plotDataFile) override
    {
        calls.push_back("ReadResults " + plotDataFile);
        if (onReadResults)
            onReadResults();
    }
    void DiscardResults() override { calls.push_back("DiscardResults"); }
    void CheckSpeedButtons() override { calls.push_back("CheckSpeedButtons"); }
    void HideAll() override
    {
        calls.push_back("HideAll");
        if (onHideAll)
            onHideAll();
    }

    std::string saveAsName;
    std::vector<std::string> calls;
    std::function<void()> onReadResults;
    std::function<void()> onHideAll;

private:
    TProgramData& fProject;
};

// What the process looked like while the library ran (the wait cursor is up only around the call).
struct DuringCall {
    bool called = false;
    std::string exchangeFile;
    bool plotDataFileExisted = false;
    char programSeparator = 0;
    std::string cLibraryPoint;
};

class AnalysisRun : public testing::Test {
protected:
    AnalysisRun() : previousFolder(fs::current_path())
    {
        FillMinimalClay(project, tables);
        project.SetFileName(projectFile);
        feedback.whileWaiting = [this] {
            duringCall.called = true;
            duringCall.exchangeFile = ReadWholeFile(folder.File("names.dat"));
            duringCall.plotDataFileExisted = fs::exists(PlotDataFileName(projectFile));
            duringCall.programSeparator = DecimalSeparator();
            duringCall.cLibraryPoint = CLibraryDecimalPoint();
        };
    }
    ~AnalysisRun() override { fs::current_path(previousFolder); }

    void Run(const std::string& programFolder = QUARVO_LIBRARY_DIR)
    {
        RunAnalysis(project, programFolder, window, feedback);
    }
    // A program folder whose library is the given file.
    std::string ProgramFolderWith(const fs::path& library)
    {
        fs::create_directories(programFolder.Path());
        fs::copy_file(library, programFolder.Path() / EngineLibraryFileName);
        return programFolder.Path().string();
    }
    std::string Output(const char* extension) const
    {
        return fs::path(projectFile).replace_extension(extension).string();
    }

    fs::path previousFolder;
    TempFolder folder;
    TempFolder programFolder;
    std::string projectFile = folder.File("pile.qv4d");
    TInputTables tables;
    TProgramData project{tables, nullptr};
    RecordingRunWindow window{project};
    RecordingUserFeedback feedback;
    DuringCall duringCall;
};

// The run's output with the moment of the analysis taken out, which differs from run to run.
std::string WithoutAnalysisMoment(const std::string& report)
{
    return std::regex_replace(report, std::regex(" *Date: .*Time: .*"), "<date and time>");
}

}  // namespace

TEST_F(AnalysisRun, SavedProjectRunsAndItsPlotDataIsRead)
{
    Run();

    EXPECT_EQ(feedback.messages, std::vector<std::string>{CompletedMessage});
    ASSERT_TRUE(duringCall.called);
    EXPECT_EQ(feedback.cursorsRestored, 1);
    EXPECT_EQ(duringCall.exchangeFile, "2021.4.1\r\n\r\n\r\n0\r\n" + projectFile + "\r\n" + Output(".qv4o") + "\r\n"
                                           + Output(".qv4p") + "\r\n" + Output(".qv4r") + "\r\n");
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"ReadResults " + Output(".qv4p"), "CheckSpeedButtons", "HideAll"}));
    EXPECT_NE(ReadWholeFile(Output(".qv4o")).find(project.Title), std::string::npos);
    EXPECT_FALSE(ReadWholeFile(Output(".qv4p")).empty());
    EXPECT_EQ(ReadWholeFile(Output(".qv4r")), "");
    EXPECT_FALSE(tables.DataChanged()) << "the project was saved";
    EXPECT_FALSE(fs::exists(folder.File("names.dat")));
    EXPECT_EQ(fs::current_path(), folder.Path()) << "the project folder stays the current folder";
}

TEST_F(AnalysisRun, ExchangeFileReplacesALinkOfItsNameInsteadOfWritingThroughIt)
{
    const std::string usersFile = programFolder.File("notes.txt");
    WriteWholeFile(usersFile, "the user's notes\n");
    fs::create_symlink(usersFile, folder.File("names.dat"));
    Run();

    EXPECT_EQ(feedback.messages, std::vector<std::string>{CompletedMessage});
    EXPECT_EQ(duringCall.exchangeFile.substr(0, 10), "2021.4.1\r\n");
    EXPECT_EQ(ReadWholeFile(usersFile), "the user's notes\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.File("names.dat"))));
}

TEST_F(AnalysisRun, ResultPlotsHoldTheCurvesOfTheRun)
{
    // Four tip movements of the user, and downdrag, whose settlement profile joins the
    // displacement plot as one more curve.
    project.Nloadmethod = 1;
    tables.TblTipMove.SetRowCount(4);
    for (int row = 0; row < 4; ++row)
        tables.TblTipMove.SetFloatValue(0, row, 0.05L * (row + 1));
    project.downdrag = 1;
    tables.TblSettlement2.SetRowCount(2);
    tables.TblSettlement2.SetFloatValue(1, 0, 0.5L);
    tables.TblSettlement2.SetFloatValue(0, 1, 480);
    TResultPlots plots;
    bool showOutput = false;
    window.onReadResults = [&] {
        showOutput = ReadPlotData(Output(".qv4p"), plots, project, tables);
    };
    Run();

    ASSERT_TRUE(showOutput);
    EXPECT_EQ(plots.pltLoad.LineCount(), 4);
    EXPECT_EQ(plots.pltDisp.LineCount(), 4);
    EXPECT_EQ(plots.pltDispDown.LineCount(), 5);
    EXPECT_EQ(plots.pltAxial.LineCount(), 1);
    EXPECT_EQ(plots.pltAxial.Count(), 5) << "the unloaded head and one point per tip movement";
    EXPECT_EQ(plots.PltQW.LineCount(), 1);
    EXPECT_GT(plots.pltTZcurves.LineCount(), 0);
    // Every element of the pile has its point in each load distribution.
    EXPECT_EQ(plots.pltLoad.Count(), project.NINC);
}

TEST_F(AnalysisRun, NewProjectGoesThroughSaveAsUnderItsNewName)
{
    project.SetFileName("NewQUARVO.qv4d");
    window.saveAsName = folder.File("renamed.qv4d");
    Run();

    EXPECT_EQ(feedback.messages, std::vector<std::string>{CompletedMessage});
    EXPECT_EQ(window.calls.front(), "SaveProjectAs");
    EXPECT_NE(duringCall.exchangeFile.find(folder.File("renamed.qv4p")), std::string::npos);
    EXPECT_TRUE(fs::exists(folder.File("renamed.qv4o")));
}

TEST_F(AnalysisRun, ProjectSavedAsAFileOfAnotherExtensionRuns)
{
    // The save dialog also offers "All Files": the project is on disk under the name the user chose.
    project.SetFileName("NewQUARVO.qv4d");
    window.saveAsName = folder.File("pile.dat");
    Run();

    EXPECT_EQ(window.calls.front(), "SaveProjectAs");
    EXPECT_EQ(feedback.messages, std::vector<std::string>{CompletedMessage});
    ASSERT_TRUE(duringCall.called);
    EXPECT_NE(duringCall.exchangeFile.find(folder.File("pile.dat") + "\r\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder.File("pile.qv4o")));
}

TEST_F(AnalysisRun, AProjectNamedLikeAFileOfTheRunIsNeverRunOverItself)
{
    for (const char* name : {"results.qv4o", "results.qv4p", "results.QV4R", "names.dat"}) {
        SCOPED_TRACE(name);
        window.calls.clear();
        project.SetFileName(folder.File(name));
        project.Save();
        const std::string saved = ReadWholeFile(folder.File(name));
        // A Save As that keeps the name gives no project the run may use.
        window.saveAsName = folder.File(name);
        Run();

        EXPECT_EQ(window.calls, std::vector<std::string>{"SaveProjectAs"});
        EXPECT_FALSE(duringCall.called);
        EXPECT_EQ(ReadWholeFile(folder.File(name)), saved);
    }
}

// A project whose name is a link to one of the run's files, or that has a second name among them,
// is that file on disk: the run would delete or write the project under the other name.
TEST_F(AnalysisRun, AProjectThatIsOneOfTheRunsFilesOnDiskIsNeverRunOverItself)
{
    struct Case {
        const char* runFile;
        bool hardLink;
    };
    const Case cases[] = {{"pile.qv4o", false}, {"pile.qv4p", false}, {"pile.qv4r", false},
                          {"names.dat", false}, {"pile.qv4p", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.runFile) + (c.hardLink ? " (second name)" : " (link)"));
        fs::remove(projectFile);
        feedback.messages.clear();
        duringCall = {};
        const std::string runFile = folder.File(c.runFile);
        project.SetFileName(runFile);
        project.Save();
        if (c.hardLink)
            fs::create_hard_link(runFile, projectFile);
        else
            fs::create_symlink(c.runFile, projectFile);
        project.SetFileName(projectFile);
        const std::string saved = ReadWholeFile(runFile);
        Run();

        EXPECT_FALSE(duringCall.called);
        EXPECT_EQ(ReadWholeFile(projectFile), saved);
        EXPECT_EQ(ReadWholeFile(runFile), saved);
        EXPECT_EQ(feedback.messages,
                  std::vector<std::string>{"The project file " + projectFile + " is also " + runFile
                                           + ", a file the analysis writes. Please save the project under "
                                             "another name."});
        fs::remove(runFile);
    }
}

// The project's name may reach its file through a chain of links, and a link may stand for a
// folder of the path. When any name on the way is one of the run's files, the run would replace
// that link (and leave the project's name leading to its own output, or to nothing), or the
// library would read the exchange file or its own output as the project. The run is refused with the run file named, in a box with the information icon,
// and every name stays as it was. A chain through other names runs.
TEST_F(AnalysisRun, AProjectReachedThroughARunFileIsNeverRun)
{
    struct Link {
        const char* name;
        const char* target;
    };
    struct Case {
        const char* label;
        std::vector<Link> links;
        const char* file;         // the name that holds the project
        const char* refusedFile;  // the run file named in the refusal; none for a sound chain
    };
    const Case cases[] = {
        {"direct to the report", {{"pile.qv4d", "pile.qv4o"}}, "pile.qv4o", "pile.qv4o"},
        {"through the report", {{"pile.qv4d", "pile.qv4o"}, {"pile.qv4o", "real.qv4d"}}, "real.qv4d", "pile.qv4o"},
        {"through the plot data", {{"pile.qv4d", "pile.qv4p"}, {"pile.qv4p", "real.qv4d"}}, "real.qv4d", "pile.qv4p"},
        {"through the run notes", {{"pile.qv4d", "pile.qv4r"}, {"pile.qv4r", "real.qv4d"}}, "real.qv4d", "pile.qv4r"},
        {"through the exchange file",
         {{"pile.qv4d", "names.dat"}, {"names.dat", "real.qv4d"}},
         "real.qv4d",
         "names.dat"},
        {"through another name to the plot data", {{"pile.qv4d", "other"}, {"other", "pile.qv4p"}}, "pile.qv4p",
         "pile.qv4p"},
        {"through another folder to the exchange file",
         {{"pile.qv4d", "projects/other"}, {"projects/other", "../names.dat"}}, "names.dat", "names.dat"},
        {"through the plot data as a folder",
         {{"pile.qv4p", "projects"}, {"pile.qv4d", "pile.qv4p/real.qv4d"}},
         "projects/real.qv4d",
         "pile.qv4p"},
        {"through the exchange file as a folder",
         {{"names.dat", "projects"}, {"pile.qv4d", "names.dat/real.qv4d"}},
         "projects/real.qv4d",
         "names.dat"},
        {"through the report as a folder",
         {{"pile.qv4o", "projects"}, {"pile.qv4d", "pile.qv4o/real.qv4d"}},
         "projects/real.qv4d",
         "pile.qv4o"},
        {"through the run notes as a folder",
         {{"pile.qv4r", "projects"}, {"pile.qv4d", "pile.qv4r/./real.qv4d"}},
         "projects/real.qv4d",
         "pile.qv4r"},
        {"through another name to the plot data as a folder",
         {{"pile.qv4d", "other"}, {"other", "shelf/../pile.qv4p/real.qv4d"}, {"shelf", "projects"},
          {"pile.qv4p", "projects"}},
         "projects/real.qv4d",
         "pile.qv4p"},
        {"through other names only", {{"pile.qv4d", "other"}, {"other", "projects/real.qv4d"}}, "projects/real.qv4d",
         nullptr},
        {"through another folder link only",
         {{"pile.qv4d", "shelf/real.qv4d"}, {"shelf", "projects"}},
         "projects/real.qv4d",
         nullptr},
    };
    fs::create_directory(folder.Path() / "projects");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (const char* name : {"pile.qv4d", "pile.qv4o", "pile.qv4p", "pile.qv4r", "names.dat", "other", "shelf"})
            fs::remove(folder.Path() / name);
        feedback.messages.clear();
        feedback.plainMessages.clear();
        duringCall = {};
        for (const Link& link : c.links)
            fs::create_symlink(link.target, folder.Path() / link.name);
        project.SetFileName(projectFile);
        Run();

        if (c.refusedFile == nullptr) {
            EXPECT_TRUE(duringCall.called);
            EXPECT_EQ(feedback.messages, std::vector<std::string>{CompletedMessage});
            continue;
        }
        const std::string saved = ReadWholeFile(folder.File(c.file));
        EXPECT_EQ(saved.rfind(project.Title, 0), 0u) << "the save reached the file at the end of the chain";
        EXPECT_FALSE(duringCall.called);
        EXPECT_EQ(feedback.messages,
                  std::vector<std::string>{"The project file " + projectFile + " is also " + folder.File(c.refusedFile)
                                           + ", a file the analysis writes. Please save the project under "
                                             "another name."});
        EXPECT_TRUE(feedback.plainMessages.empty()) << "the refusal shows the information icon";
        for (const Link& link : c.links) {
            const fs::path name = folder.Path() / link.name;
            EXPECT_TRUE(fs::is_symlink(name) && fs::read_symlink(name) == link.target) << link.name << " was replaced";
        }
        EXPECT_EQ(ReadWholeFile(folder.File(c.file)), saved);
    }
}

// Results that cannot be written whole (here: beyond the file-size limit, as on a full disk) make a
// run that failed: it is told as stopped, with each file that failed and the system's reason, which
// the library adds to the run notes (the report may be that very file, cut off mid-line, and is
// then no place to send the user), each line dated with the moment of the run. Notes kept in the
// file before stay, and are not told again. The plots keep nothing of the run, and the exchange
// file goes.
TEST_F(AnalysisRun, ResultsBeyondTheFileSizeLimitAreToldWithTheFileAndWhy)
{
    struct Case {
        const char* label;
        rlim_t limit;  // room for the project and the exchange file in any case
        bool plotDataFails;
        std::string notesBefore;
    };
    // The report of this project is longer than its plot data.
    const Case cases[] = {
        {"report too large", 12000, false, ""},
        {"both too large", 1024, true, ""},
        {"report too large after the user's notes", 12000, false, "notes of the engineer\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        feedback.messages.clear();
        window.calls.clear();
        duringCall = {};
        fs::remove(Output(".qv4r"));
        if (!c.notesBefore.empty())
            WriteWholeFile(Output(".qv4r"), c.notesBefore);
        project.Save();
        const std::string saved = ReadWholeFile(projectFile);
        {
            FileSizeLimit limit(c.limit);
            Run();
        }

        ASSERT_TRUE(duringCall.called);
        std::string told = "The computation stopped with an error (status 2): a file of the run could not be read or "
                           "written.\n";
        if (c.plotDataFails)
            told += "<moment>  The plot-data file " + Output(".qv4p") + " cannot be written: File too large.\n";
        told += "<moment>  The report file " + Output(".qv4o") + " cannot be written: File too large.";
        ASSERT_EQ(feedback.messages.size(), 1u);
        const std::regex runMoment("\n[A-Z][a-z]+ [0-9]{2}, [0-9]{4}  [0-9]{2}:[0-9]{2}:[0-9]{2}  ");
        EXPECT_EQ(std::regex_replace(feedback.messages.front(), runMoment, "\n<moment>  "), told);
        EXPECT_EQ(ReadWholeFile(Output(".qv4r")).rfind(c.notesBefore, 0), 0u) << "the user's notes stay";
        EXPECT_EQ(window.calls, (std::vector<std::string>{"DiscardResults", "CheckSpeedButtons", "HideAll"}));
        EXPECT_EQ(ReadWholeFile(projectFile), saved);
        EXPECT_FALSE(fs::exists(folder.File("names.dat")));
    }
}

// When the run notes cannot take a line either (here they already fill the file-size limit, as a
// full disk leaves no room for them), the report holds no word of the failure: the user is not
// sent there, but told that the run's files could not be written and how much room the device of
// the project's folder has.
TEST_F(AnalysisRun, ARunWhoseNotesCannotBeWrittenIsNotSentToTheReport)
{
    const std::string notesBefore = std::string(13000, 'n') + "\r\n";
    WriteWholeFile(Output(".qv4r"), notesBefore);
    project.Save();
    {
        FileSizeLimit limit(12000);
        Run();
    }

    ASSERT_TRUE(duringCall.called);
    ASSERT_EQ(feedback.messages.size(), 1u);
    const std::string& told = feedback.messages[0];
    EXPECT_EQ(told.rfind("The computation stopped with an error (status 2): the files of the run could not be "
                         "written, and the run could not say why.\nThe device of the folder "
                             + fs::path(projectFile).parent_path().string() + " has ",
                         0),
              0u)
        << told;
    EXPECT_EQ(told.find("check output file"), std::string::npos) << told;
    EXPECT_EQ(ReadWholeFile(Output(".qv4r")), notesBefore);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"DiscardResults", "CheckSpeedButtons", "HideAll"}));
}

TEST_F(AnalysisRun, CancelledSaveAsEndsTheRunWithoutAWord)
{
    project.SetFileName("NewQUARVO.qv4d");
    Run();

    EXPECT_EQ(window.calls, std::vector<std::string>{"SaveProjectAs"});
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_FALSE(duringCall.called);
}

TEST_F(AnalysisRun, FailedSaveStopsTheRunWithItsMessage)
{
    // A folder that has gone since the project was named: nothing may be computed from what is
    // left on disk.
    projectFile = folder.File("removed folder/pile.qv4d");
    project.SetFileName(projectFile);
    Run();

    EXPECT_EQ(feedback.messages, std::vector<std::string>{"An error occured during saving\nThe file " + projectFile
                                                          + " cannot be saved: No such file or directory. No "
                                                            "analysis was run."});
    EXPECT_FALSE(duringCall.called);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_FALSE(fs::exists(folder.File("names.dat")));
}

TEST_F(AnalysisRun, FailedExchangeFileStopsTheRunWithItsMessage)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"names.dat cannot be replaced", [this] { fs::create_directory(folder.File("names.dat")); }},
        {"a line break in the project's path",
         [this] {
             fs::create_directory(folder.File("two\nlines"));
             projectFile = folder.File("two\nlines/pile.qv4d");
             project.SetFileName(projectFile);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        feedback.messages.clear();
        c.prepare();
        Run();
        EXPECT_EQ(feedback.messages, std::vector<std::string>{"An error occured while writing file names"});
        EXPECT_FALSE(duringCall.called);
        EXPECT_FALSE(fs::exists(Output(".qv4o")));
    }
    EXPECT_TRUE(fs::is_directory(folder.File("names.dat"))) << "only the file the run wrote is deleted";
}

TEST_F(AnalysisRun, LibraryThatCannotBeUsedIsNeverCalled)
{
    struct Case {
        const char* name;
        std::function<std::string()> programFolder;
        std::vector<std::string> messageStarts;
    };
    const Case cases[] = {
        {"no library beside the program", [this] { return programFolder.Path().string(); },
         {InitializeFailedMessage}},
        {"a library that cannot be bound", [this] { return ProgramFolderWith(FAKE_ENGINE_WITH_MISSING_SYMBOL); },
         {InitializeFailedMessage}},
        {"a file that is no library",
         [this] {
             WriteWholeFile((programFolder.Path() / EngineLibraryFileName).string(), "text\n");
             return programFolder.Path().string();
         },
         {"Error Loading Library, error code = ", InitializeFailedMessage}},
        {"a library without the entry", [this] { return ProgramFolderWith(FAKE_ENGINE_WITHOUT_ENTRY); },
         {"Error Getting Function, error code = "}},
    };
    WriteWholeFile(Output(".qv4p"), "results of an earlier run\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(programFolder.Path());
        fs::create_directories(programFolder.Path());
        feedback.messages.clear();
        {
            ScopedCommaNumericLocale comma;
            Run(c.programFolder());
            EXPECT_EQ(DecimalSeparator(), ',');
            EXPECT_EQ(CLibraryDecimalPoint(), ",");
        }
        ASSERT_EQ(feedback.messages.size(), c.messageStarts.size());
        for (std::size_t i = 0; i < c.messageStarts.size(); ++i)
            EXPECT_EQ(feedback.messages[i].rfind(c.messageStarts[i], 0), 0u) << feedback.messages[i];
        EXPECT_FALSE(duringCall.called);
        EXPECT_TRUE(window.calls.empty());
        EXPECT_EQ(ReadWholeFile(Output(".qv4p")), "results of an earlier run\r\n") << "nothing ran, so they stay";
        EXPECT_FALSE(fs::exists(folder.File("names.dat")));
    }
}

TEST_F(AnalysisRun, StalePlotDataIsGoneBeforeTheCallAndNeverReadAsNew)
{
    WriteWholeFile(Output(".qv4p"), "results of an earlier run\r\n");
    // This library writes none of the run's files.
    Run(ProgramFolderWith(SILENT_FAKE_ENGINE));

    ASSERT_TRUE(duringCall.called);
    EXPECT_TRUE(fs::exists(folder.File("entry-called")));
    EXPECT_FALSE(duringCall.plotDataFileExisted);
    EXPECT_FALSE(fs::exists(Output(".qv4p")));
    EXPECT_EQ(feedback.messages, std::vector<std::string>{CompletedMessage});
    EXPECT_EQ(window.calls, (std::vector<std::string>{"CheckSpeedButtons", "HideAll"}));
}

// A run that the library stops is told as stopped, with the status's meaning and the report to
// read; what the library wrote before it stopped is not taken for results.
TEST_F(AnalysisRun, ARunTheLibraryStopsIsToldAsStoppedWithItsReason)
{
    const struct {
        const char* name;
        std::function<void(TProgramData&, TInputTables&)> spoil;
        const char* message;
    } cases[] = {
        {"a pile without stiffness",
         [](TProgramData&, TInputTables& t) {
             t.TblAE2.SetFloatValue(1, 0, 0);
             t.TblAE2.SetFloatValue(1, 1, 0);
         },
         "The computation stopped with an error (status 3): the project holds data that cannot be computed.\n"
         "Please, check output file pile.qv4o for the error messages."},
        {"a pile longer than the soil layers", [](TProgramData& p, TInputTables&) { p.PLength = 600; },
         "The computation stopped with an error (status 6): the ultimate unit side friction was needed at a depth below "
         "the last soil layer.\nPlease, check output file pile.qv4o for the error messages."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillMinimalClay(project, tables);
        c.spoil(project, tables);
        feedback.messages.clear();
        window.calls.clear();
        Run();

        ASSERT_TRUE(duringCall.called);
        EXPECT_EQ(feedback.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(window.calls, (std::vector<std::string>{"DiscardResults", "CheckSpeedButtons", "HideAll"}));
        EXPECT_TRUE(fs::exists(Output(".qv4o"))) << "Edit Output Text shows why";
    }
}

TEST_F(AnalysisRun, CommaLocaleGivesTheSameFilesAsThePoint)
{
    for (const SampleProject& sample : RoundTripProjects()) {
        SCOPED_TRACE(sample.name);
        TInputTables sampleTables;
        TProgramData sampleProject(sampleTables, nullptr);
        sample.fill(sampleProject, sampleTables);
        sampleProject.SetFileName(projectFile);
        RecordingRunWindow sampleWindow(sampleProject);
        const auto runAndCollect = [&] {
            RunAnalysis(sampleProject, QUARVO_LIBRARY_DIR, sampleWindow, feedback);
            std::vector<std::string> files;
            for (const char* extension : {".qv4d", ".qv4o", ".qv4p", ".qv4r"}) {
                files.push_back(WithoutAnalysisMoment(ReadWholeFile(Output(extension))));
                fs::remove(Output(extension));
            }
            return files;
        };

        const std::vector<std::string> underPoint = runAndCollect();
        std::vector<std::string> underComma;
        {
            ScopedCommaNumericLocale comma;
            underComma = runAndCollect();
            EXPECT_EQ(DecimalSeparator(), ',') << "the program's separator is back";
            EXPECT_EQ(CLibraryDecimalPoint(), ",") << "the process's numeric locale is back";
        }
        EXPECT_EQ(duringCall.programSeparator, ',') << "the program's own number format is left alone";
        EXPECT_EQ(duringCall.cLibraryPoint, ".");
        ASSERT_EQ(underComma.size(), underPoint.size());
        for (std::size_t i = 0; i < underPoint.size(); ++i)
            EXPECT_TRUE(underComma[i] == underPoint[i]) << "file " << i << " differs";
        EXPECT_NE(underPoint[1].find("<date and time>"), std::string::npos);
    }
}

TEST_F(AnalysisRun, ResultsAreReadAndWindowsClosedInTheUsersNumberFormat)
{
    // The layer's bottom gives a t-z curve at a depth with a fraction.
    tables.D2.SetFloatValue(1, 0, 482.5L);
    TResultPlots plots;
    char separatorWhileReading = 0;
    char separatorWhileClosing = 0;
    window.onReadResults = [&] {
        separatorWhileReading = DecimalSeparator();
        ASSERT_TRUE(ReadPlotData(Output(".qv4p"), plots, project, tables));
    };
    window.onHideAll = [&] { separatorWhileClosing = DecimalSeparator(); };
    {
        ScopedCommaNumericLocale comma;
        Run();
    }

    EXPECT_EQ(separatorWhileReading, ',');
    EXPECT_EQ(separatorWhileClosing, ',') << "closing dialogs read their fields as the user typed them";
    ASSERT_GT(plots.pltTZcurves.LineCount(), 0);
    int withFraction = 0;
    for (int i = 0; i < plots.pltTZcurves.LineCount(); ++i) {
        const std::string name = plots.pltTZcurves.GetLines(i)->LineName();
        EXPECT_EQ(name.find('.'), std::string::npos) << name;
        withFraction += name.find(',') != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(withFraction, 0);
}

TEST_F(AnalysisRun, SecondRunWhileOneGoesOnDoesNothing)
{
    std::vector<std::string> messagesOfInnerRun;
    window.onReadResults = [this, &messagesOfInnerRun] {
        const std::size_t before = feedback.messages.size();
        Run();
        messagesOfInnerRun.assign(feedback.messages.begin() + static_cast<std::ptrdiff_t>(before),
                                  feedback.messages.end());
    };
    Run();
    EXPECT_TRUE(messagesOfInnerRun.empty());
    EXPECT_EQ(feedback.waitCursorsShown, 1);
    window.onReadResults = nullptr;
    Run();
    EXPECT_EQ(feedback.waitCursorsShown, 2) << "the next run goes on as usual";
}
