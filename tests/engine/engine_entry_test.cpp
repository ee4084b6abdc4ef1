#include "analysis_date_time.h"
#include "file_size_limit.h"
#include "iquarvo.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

namespace fs = std::filesystem;

TEST(EngineEntry, WrongGuardReturnsOneAndTouchesNoFile)
{
    RunFolder folder;
    folder.writeProjectFromFixture("minimal_clay.qv4d");
    writeWholeFile(folder.file(".qv4o"), "previous report");

    EXPECT_EQ(folder.run(QuarvoGuardValue + 1), QuarvoStatusGuardMismatch);

    EXPECT_EQ(folder.read(".qv4o"), "previous report");
    EXPECT_FALSE(fs::exists(folder.file(".qv4p")));
    EXPECT_FALSE(fs::exists(folder.file(".qv4r")));
}

TEST(EngineEntry, ValidRunCreatesOutputsAndLeavesRunNotesEmpty)
{
    RunFolder folder;
    folder.writeProjectFromFixture("minimal_clay.qv4d");

    EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusSound);

    EXPECT_TRUE(fs::exists(folder.file(".qv4o")));
    EXPECT_TRUE(fs::exists(folder.file(".qv4p")));
    EXPECT_EQ(folder.read(".qv4r"), "");
}

TEST(EngineEntry, ExistingRunNotesKeepTheirContent)
{
    RunFolder folder;
    folder.writeProjectFromFixture("minimal_clay.qv4d");
    writeWholeFile(folder.file(".qv4r"), "notes of the engineer\r\n");

    EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusSound);

    EXPECT_EQ(folder.read(".qv4r"), "notes of the engineer\r\n");
}

TEST(EngineEntry, MissingProjectFileReplacesThePreviousResultsAndSaysSoInTheReport)
{
    RunFolder folder;
    folder.writeStandardNamesFile();
    writeWholeFile(folder.file(".qv4o"), "previous report");
    writeWholeFile(folder.file(".qv4p"), "previous plot data");

    EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusFileError);

    const std::string report = folder.read(".qv4o");
    EXPECT_EQ(report.find("previous report"), std::string::npos);
    EXPECT_NE(report.find("  QUARVO for Windows, Version 2021.4.1"), std::string::npos);
    EXPECT_NE(report.find("**** FILE ERROR ****"), std::string::npos);
    EXPECT_NE(report.find(folder.file(".qv4d").string()), std::string::npos);
    EXPECT_EQ(folder.read(".qv4p"), "");
    EXPECT_FALSE(fs::exists(folder.file(".qv4d")));
}

TEST(EngineEntry, UnusableExchangeFileReplacesTheResultsItNames)
{
    struct Case {
        const char* name;
        std::string names;
        bool reportWritten;
    };
    const std::string project = "project.qv4d\r\n";
    const Case cases[] = {
        {"line 4 not an integer", "2021.4.1\r\n\r\n\r\nx\r\n" + project + "a.qv4o\r\na.qv4p\r\na.qv4r\r\n", true},
        {"blank report path", "2021.4.1\r\n\r\n\r\n0\r\n" + project + "  \r\na.qv4p\r\na.qv4r\r\n", false},
        {"no plot-data path", "2021.4.1\r\n\r\n\r\n0\r\n" + project + "a.qv4o\r\n", true},
        {"blank project path", "2021.4.1\r\n\r\n\r\n0\r\n\r\na.qv4o\r\na.qv4p\r\na.qv4r\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFolder folder;
        writeWholeFile(folder.file(".qv4d"), readWholeFile(fs::path(QUARVO_TEST_DATA_DIR) / "minimal_clay.qv4d"));
        writeWholeFile(folder.path() / "a.qv4o", "previous report");
        writeWholeFile(folder.path() / "a.qv4p", "previous plot data");
        folder.writeNamesFile(c.names);

        EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusFileError);
        const std::string report = readWholeFile(folder.path() / "a.qv4o");
        if (c.reportWritten) {
            EXPECT_NE(report.find("**** FILE ERROR ****"), std::string::npos);
            EXPECT_NE(report.find("names.dat"), std::string::npos);
        } else {
            EXPECT_EQ(report, "previous report");
        }
        if (c.names.find("a.qv4p") != std::string::npos) {
            EXPECT_EQ(readWholeFile(folder.path() / "a.qv4p"), "");
        }
        EXPECT_FALSE(fs::exists(folder.path() / "a.qv4r"));
    }
}

TEST(EngineEntry, MissingExchangeFileTouchesNoFile)
{
    RunFolder folder;
    folder.writeProjectFromFixture("minimal_clay.qv4d");
    fs::remove(folder.path() / "names.dat");

    EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusFileError);
    EXPECT_FALSE(fs::exists(folder.file(".qv4o")));
    EXPECT_FALSE(fs::exists(folder.file(".qv4p")));
}

TEST(EngineEntry, ExchangeFileWithoutTheFourthFileRunsAndCreatesNoFourthFile)
{
    RunFolder folder;
    folder.writeProjectFromFixture("minimal_clay.qv4d");
    for (const char* lastLineEnd : {"\r\n", ""}) {
        SCOPED_TRACE(std::string("line end after line 7: ") + (*lastLineEnd ? "yes" : "no"));
        folder.writeNamesFile("2021.4.1\r\n\r\n\r\n0\r\n" + folder.file(".qv4d").string() + "\r\n"
                              + folder.file(".qv4o").string() + "\r\n" + folder.file(".qv4p").string() + lastLineEnd);

        EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusSound);
        EXPECT_EQ(folder.read(".qv4o").find("FILE ERROR"), std::string::npos);
        EXPECT_FALSE(folder.read(".qv4p").empty());
        EXPECT_FALSE(fs::exists(folder.file(".qv4r")));
    }
}

TEST(EngineEntry, LongPathsAreTakenWhole)
{
    RunFolder folder;
    const fs::path deep = folder.path() / std::string(120, 'd') / std::string(120, 'e') / std::string(60, 'f');
    fs::create_directories(deep);
    const std::string base = (deep / "project").string();
    ASSERT_GT(base.size(), 255u);
    writeWholeFile(base + ".qv4d", readWholeFile(fs::path(QUARVO_TEST_DATA_DIR) / "minimal_clay.qv4d"));
    folder.writeNamesFile("2021.4.1\r\n\r\n\r\n0\r\n" + base + ".qv4d\r\n" + base + ".qv4o\r\n" + base + ".qv4p\r\n"
                          + base + ".qv4r\r\n");

    EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusSound);
    EXPECT_TRUE(fs::exists(base + ".qv4o"));
    EXPECT_TRUE(fs::exists(base + ".qv4p"));
}

// Names of the run's files that the system cannot follow to a file: a loop of links, a chain of
// more links than the system follows, a name or a path longer than it takes, a folder that may not
// be entered. The run fails as a file error that names the file and gives the system's reason, in
// the report and in the run notes where these can take it, and nothing leaves the library but the
// status.
TEST(EngineEntry, NamesTheSystemCannotFollowFailTheRunWithTheReason)
{
    enum Line { Project = 0, Report = 1, Notes = 3 };  // of the file names in names.dat, from line 5 on
    struct Case {
        const char* name;
        Line line;          // that holds the name
        std::string given;  // relative to the run's folder
        std::string told;   // after the name
    };
    const std::string loop = ": Too many levels of symbolic links.";
    const std::string tooLong = ": File name too long.";
    std::string beyondPathLimit;  // folders (none of them made) beyond the length of path the system takes
    for (int i = 0; i < 2100; ++i)
        beyondPathLimit += "d/";
    std::vector<Case> cases = {
        {"project through a loop of links", Project, "loop.qv4d", " cannot be opened" + loop},
        {"project at the end of 46 links", Project, "link0.qv4d", " cannot be opened" + loop},
        {"project in a folder that is a loop of links", Project, "folderloop/project.qv4d", " cannot be opened" + loop},
        {"project name too long", Project, std::string(300, 'p') + ".qv4d", " cannot be opened" + tooLong},
        {"project path too long", Project, beyondPathLimit + "project.qv4d", " cannot be opened" + tooLong},
        {"report name too long", Report, std::string(300, 'r') + ".qv4o", " cannot be written" + tooLong},
        {"report path too long", Report, beyondPathLimit + "project.qv4o", " cannot be written" + tooLong},
        {"notes name too long", Notes, std::string(300, 'n') + ".qv4r", " cannot be created" + tooLong},
    };
    // The system's owner enters every folder.
    if (geteuid() != 0)
        cases.push_back({"project in a folder that may not be entered", Project, "closed/project.qv4d",
                         " cannot be opened: Permission denied."});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFolder folder;
        writeWholeFile(folder.file(".qv4d"), readWholeFile(fs::path(QUARVO_TEST_DATA_DIR) / "minimal_clay.qv4d"));
        fs::create_symlink("loop2.qv4d", folder.path() / "loop.qv4d");
        fs::create_symlink("loop.qv4d", folder.path() / "loop2.qv4d");
        for (int link = 0; link < 46; ++link)
            fs::create_symlink(link == 45 ? "project.qv4d" : "link" + std::to_string(link + 1) + ".qv4d",
                               folder.path() / ("link" + std::to_string(link) + ".qv4d"));
        fs::create_symlink("folderloop", folder.path() / "folderloop");
        fs::create_directory(folder.path() / "closed");
        writeWholeFile(folder.path() / "closed" / "project.qv4d", readWholeFile(folder.file(".qv4d")));
        fs::permissions(folder.path() / "closed", fs::perms::none);
        std::string names[] = {folder.file(".qv4d").string(), folder.file(".qv4o").string(),
                               folder.file(".qv4p").string(), folder.file(".qv4r").string()};
        const std::string givenName = (folder.path() / c.given).string();
        names[c.line] = givenName;
        folder.writeNamesFile("2021.4.1\r\n\r\n\r\n0\r\n" + names[0] + "\r\n" + names[1] + "\r\n" + names[2] + "\r\n"
                              + names[3] + "\r\n");

        const std::int32_t status = folder.run(QuarvoGuardValue);
        fs::permissions(folder.path() / "closed", fs::perms::owner_all);

        EXPECT_EQ(status, QuarvoStatusFileError);
        const char* const kind = c.line == Project ? "The project file " : c.line == Report ? "The report file "
                                                                                            : "The run-notes file ";
        const std::string told = kind + givenName + c.told;
        if (c.line != Report) {
            EXPECT_NE(folder.read(".qv4o").find("     " + told + "\r\n"), std::string::npos);
        }
        if (c.line != Notes) {
            EXPECT_NE(folder.read(".qv4r").find(told + "\r\n"), std::string::npos);
        }
    }
}

TEST(EngineEntry, RepeatedRunsInOneProcessGiveIdenticalOutputs)
{
    RunFolder folder;
    folder.writeProjectFromFixture("minimal_clay.qv4d");
    // The report names the second of the analysis, which may change between the two runs.
    engine::useFixedAnalysisDateTime({2021, 3, 5, 9, 7, 3});

    const std::int32_t firstStatus = folder.run(QuarvoGuardValue);
    const std::string firstReport = folder.read(".qv4o");
    const std::string firstPlot = folder.read(".qv4p");
    const std::int32_t secondStatus = folder.run(QuarvoGuardValue);
    engine::useClockForAnalysisDateTime();

    ASSERT_EQ(firstStatus, QuarvoStatusSound);
    ASSERT_EQ(secondStatus, QuarvoStatusSound);
    EXPECT_EQ(folder.read(".qv4o"), firstReport);
    EXPECT_EQ(folder.read(".qv4p"), firstPlot);
}

TEST(EngineEntry, SharedLibraryExportsTheEntry)
{
    void* library = dlopen(QUARVO_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto entry = reinterpret_cast<IquarvoFunction>(dlsym(library, "IQUARVO"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(dlsym(library, "_ZN6engine5stateEv"), nullptr) << "internal symbols must stay hidden";

    RunFolder folder;
    EXPECT_EQ(entry(QuarvoGuardValue + 1, 1), QuarvoStatusGuardMismatch);
    dlclose(library);
}

// A result file that cannot take all of its content (here: beyond the file-size limit, as on a
// full disk) makes the run a failed one. The report tells so while it can still take the message;
// the run notes tell which file failed and why in any case, since the report may be that file.
// Each line of the notes starts with the moment of the run, as the report's date block tells it,
// so that the note of a failed run reads as old once later runs have gone through.
TEST(EngineEntry, AResultFileThatCannotBeWrittenWholeFailsTheRunAndSaysWhichAndWhy)
{
    engine::useFixedAnalysisDateTime({2026, 12, 4, 21, 5, 33});
    const std::string runMoment = "December 04, 2026  21:05:33  ";
    struct Case {
        const char* fixture;
        rlim_t limit;
        bool reportWhole;
        bool plotDataWhole;
    };
    // The report of the first project is shorter than its plot data, that of the second longer.
    const Case cases[] = {
        {"echo_si.qv4d", 4000, true, false},
        {"echo_si.qv4d", 1000, false, false},
        {"minimal_clay.qv4d", 10000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " within " + std::to_string(c.limit) + " bytes");
        RunFolder folder;
        folder.writeProjectFromFixture(c.fixture);
        std::int32_t status = QuarvoStatusSound;
        {
            FileSizeLimit limit(c.limit);
            status = folder.run(QuarvoGuardValue);
        }
        EXPECT_EQ(status, QuarvoStatusFileError);
        const std::string plotDataFailed =
            "The plot-data file " + folder.file(".qv4p").string() + " cannot be written: File too large.";
        const std::string reportFailed =
            "The report file " + folder.file(".qv4o").string() + " cannot be written: File too large.";
        EXPECT_EQ(folder.read(".qv4o").find(plotDataFailed) != std::string::npos, c.reportWhole && !c.plotDataWhole);
        std::string notes;
        if (!c.plotDataWhole)
            notes += runMoment + plotDataFailed + "\r\n";
        if (!c.reportWhole)
            notes += runMoment + reportFailed + "\r\n";
        EXPECT_EQ(folder.read(".qv4r"), notes);
        if (c.reportWhole) {
            EXPECT_NE(folder.read(".qv4o").find("Date:  December 04, 2026     Time:  21:05:33\r\n"),
                      std::string::npos);
        }
    }
    engine::useClockForAnalysisDateTime();
}
