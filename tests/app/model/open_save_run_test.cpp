// Opening a project and saving it never changes what it computes: every project of the test
// data and of the examples, run as it is and run after the program opened and saved it, gives
// the same status, report and plot data. A file that the program cannot open is named, with the
// reason, in the list of files not compared.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "input_tables.h"
#include "iquarvo.h"
#include "program_data.h"
#include "project_file_names.h"
#include "project_test_support.h"
#include "run_folder.h"

namespace {

namespace fs = std::filesystem;

struct RunOutput {
    std::int32_t status;
    std::string report;
    std::string plotData;
};

// The report without what differs from run to run: the moment of the analysis and the folder.
std::string ComparableReport(const std::string& report)
{
    return std::regex_replace(report, std::regex(" *(Date: .*Time: .*|Path to file locations.*)"), "");
}

RunOutput RunText(const std::string& projectText)
{
    RunFolder folder;
    folder.writeProject(projectText);
    folder.writeStandardNamesFile();
    const std::int32_t status = folder.run(QuarvoGuardValue);
    return {status, ComparableReport(folder.read(".qv4o")), folder.read(".qv4p")};
}

// The first line in which two texts differ, for a message that stays readable.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const auto lineOf = [at](const std::string& text) {
        const std::size_t begin = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t start = begin == std::string::npos ? 0 : begin + 1;
        return text.substr(start, text.find('\n', start) - start);
    };
    return "before: [" + lineOf(expected) + "]\n after: [" + lineOf(actual) + "]";
}

void ExpectSameRun(const RunOutput& before, const RunOutput& after)
{
    EXPECT_EQ(after.status, before.status);
    EXPECT_TRUE(after.report == before.report) << FirstDifference(before.report, after.report);
    EXPECT_TRUE(after.plotData == before.plotData) << FirstDifference(before.plotData, after.plotData);
}

// What the program writes after opening a file: the project text, or, for a file it cannot read
// completely and so never saves over, the errors it showed.
struct OpenedAndSavedProject {
    std::vector<std::string> readErrors;
    std::string text;
};

OpenedAndSavedProject OpenedAndSaved(const fs::path& file)
{
    TempFolder folder;
    TInputTables tables;
    RecordingHooks hooks;
    const std::unique_ptr<TProgramData> project =
        TProgramData::CreateFromFile(tables, &hooks, file.string(), ProjectFormatVersion(file.string()));
    if (!hooks.readErrors.empty())
        return {hooks.readErrors, {}};
    project->SetFileName(folder.File("saved.qv4d"));
    project->Save();
    return {{}, ReadWholeFile(project->FileName())};
}

// Once in the current format, opening and saving again changes nothing the library computes.
void ExpectSavedOnceComputesAsSavedAgain(const std::string& savedOnce)
{
    TempFolder folder;
    WriteWholeFile(folder.File("once.qv4d"), savedOnce);
    const OpenedAndSavedProject savedAgain = OpenedAndSaved(folder.File("once.qv4d"));
    ASSERT_TRUE(savedAgain.readErrors.empty()) << savedAgain.readErrors.front();
    ExpectSameRun(RunText(savedOnce), RunText(savedAgain.text));
}

std::vector<fs::path> ProjectFiles(const fs::path& folder, const char* extension)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    return files;
}

// The project files that the program cannot open, so that no save of theirs can be compared, each
// with the reason. Every other file is compared: a file that stops opening fails the test, and so
// does a file of this list that opens or is gone.
const std::map<std::string, std::string> FilesNotCompared{
    {"echo_english.qv4d",
     "its first pile-head load line holds two numbers; the library takes the first number of each line, "
     "the program reads word by word and meets a row count out of range"},
};

TEST(OpenSaveRun, AProjectOpenedAndSavedComputesAsBefore)
{
    std::set<std::string> notOpened;
    for (const fs::path& folder : {fs::path(QUARVO_TEST_DATA_DIR), fs::path(QUARVO_SOURCE_DIR) / "examples"}) {
        for (const fs::path& file : ProjectFiles(folder, ".qv4d")) {
            SCOPED_TRACE(file.string());
            const OpenedAndSavedProject saved = OpenedAndSaved(file);
            if (!saved.readErrors.empty()) {
                notOpened.insert(file.filename().string());
                EXPECT_TRUE(FilesNotCompared.contains(file.filename().string()))
                    << "the program cannot open it: " << saved.readErrors.front();
                continue;
            }
            const RunOutput original = RunText(ReadWholeFile(file.string()));
            // A file in an earlier layout that the library refuses runs once the program has
            // written it in the current one.
            if (original.status != QuarvoStatusSound)
                ExpectSavedOnceComputesAsSavedAgain(saved.text);
            else
                ExpectSameRun(original, RunText(saved.text));
        }
    }
    for (const auto& [file, reason] : FilesNotCompared) {
        EXPECT_TRUE(notOpened.contains(file)) << file << " is listed as not opening, but it opens or is gone";
        testing::Test::RecordProperty("not compared: " + file, reason);
    }
}

// The older formats cannot be run as they are; once saved in the current format, they compute
// as after every later save.
TEST(OpenSaveRun, AnOlderProjectSavedOnceComputesAsAfterEverySave)
{
    for (const char* extension : {".qv3d", ".qvd"}) {
        for (const fs::path& file : ProjectFiles(QUARVO_TEST_DATA_DIR, extension)) {
            SCOPED_TRACE(file.string());
            const OpenedAndSavedProject saved = OpenedAndSaved(file);
            ASSERT_TRUE(saved.readErrors.empty()) << saved.readErrors.front();
            ExpectSavedOnceComputesAsSavedAgain(saved.text);
        }
    }
}

// A project whose depths go back up (a layer ending above its top, as when a layer is inserted and
// keeps its default bottom of 0; rows of a depth table out of order) cannot be computed: its run
// stops with a data error that names the rows. The program still opens it and saves it as it was,
// so that the user can mend it.
TEST(OpenSaveRun, AProjectWhoseDepthsGoBackUpOpensAndSavesAsItWasButIsNotComputed)
{
    struct Case {
        const char* example;
        std::string lines;     // of the example
        std::string replaced;  // by these
        std::string refusal;   // the last line of the report
    };
    const std::string rowBeforeIt = "; EACH ROW MUST LIE AT OR BELOW THE ROW BEFORE IT";
    const Case cases[] = {
        {"driven_pile_clay_over_sand.qv4d",
         "2\r\n1 1 0.0  3.60000000000000E+0002\r\n2 2  3.60000000000000E+0002  8.40000000000000E+0002\r\n"
         "0.033 6 0.0  0.01 0 0.0  0.0  4 54\r\n0.034 10 0.0  0.007 0 0.0  0.0  6.5 90\r\n",
         "3\r\n1 1 0.0  3.60000000000000E+0002\r\n2 1  3.60000000000000E+0002  0.00000000000000E+0000\r\n"
         "3 2  0.00000000000000E+0000  8.40000000000000E+0002\r\n"
         "0.033 6 0.0  0.01 0 0.0  0.0  4 54\r\n0.034 10 0.0  0.007 0 0.0  0.0  6.5 90\r\n"
         "0 0 0.0  0 0 0.0  0.0  0 0\r\n0 0 0.0  0 0 0.0  0.0  0 0\r\n",
         "     THE DEPTHS OF THE SOIL LAYERS GO BACK UP: THE BOTTOM OF LAYER 2 AT 0 LIES ABOVE ITS TOP AT 360; EACH "
         "LAYER MUST END AT OR BELOW ITS TOP"},
        {"downdrag_and_soil_settlement.qv4d", "0 6\r\n300 3\r\n600 0.5\r\n720 0\r\n",
         "0 6\r\n600 0.5\r\n300 3\r\n720 0\r\n",
         "     THE DEPTHS OF THE SOIL SETTLEMENT PROFILE GO BACK UP: ROW 3 AT 300 LIES ABOVE ROW 2 AT 600" + rowBeforeIt},
        {"driven_pile_clay_over_sand.qv4d", "7.06E8 0\r\n7.06E8 720\r\n", "7.06E8 720\r\n7.06E8 0\r\n",
         "     THE DEPTHS OF THE AE VS. DEPTH TABLE GO BACK UP: ROW 2 AT 0 LIES ABOVE ROW 1 AT 720" + rowBeforeIt},
        {"user_tz_and_qw_curves.qv4d", "\r\n2 240 6\r\n", "\r\n2 540 6\r\n",
         "     THE DEPTHS OF THE USER-DEFINED T-Z CURVES GO BACK UP: CURVE 3 AT 480 LIES ABOVE CURVE 2 AT 540; EACH "
         "CURVE MUST LIE AT OR BELOW THE CURVE BEFORE IT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        std::string text = ReadWholeFile((fs::path(QUARVO_SOURCE_DIR) / "examples" / c.example).string());
        const std::size_t at = text.find(c.lines);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.lines.size(), c.replaced);
        TempFolder folder;
        WriteWholeFile(folder.File("backwards.qv4d"), text);

        const OpenedAndSavedProject saved = OpenedAndSaved(folder.File("backwards.qv4d"));
        ASSERT_TRUE(saved.readErrors.empty()) << saved.readErrors.front();
        EXPECT_TRUE(saved.text == text) << FirstDifference(text, saved.text);

        const RunOutput run = RunText(text);
        EXPECT_EQ(run.status, QuarvoStatusDataError);
        EXPECT_NE(run.report.find("\r\n                             **** DATA ERROR ****\r\n" + c.refusal + "\r\n"),
                  std::string::npos);
        EXPECT_EQ(run.report.find("RESULTS DUE TO"), std::string::npos);
    }
}

}  // namespace
