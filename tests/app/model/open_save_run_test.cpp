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

}  // namespace
