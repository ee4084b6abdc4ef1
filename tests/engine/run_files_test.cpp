// The files a run writes are made anew under their names: whatever stands there (a link into
// another folder, another name of someone's file, the project itself) is never written through.
#include "iquarvo.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Planted in a shared folder. Any change to it after the run means the run wrote through a link or
// a second name.
const std::string OthersContent = "a file of someone else\r\n";

// A symlink to an existing file, a symlink to a name that does not exist, and a hard link to the
// same file.
enum class Planted { LinkToAFile, LinkToNothing, SecondName };

struct PlantedCase {
    const char* extension;
    Planted planted;
};

// Builds the case name from the extension without its dot plus the planted kind, for example
// "qv4oLinkToAFile".
std::string CaseName(const ::testing::TestParamInfo<PlantedCase>& info)
{
    const char* const planted[] = {"LinkToAFile", "LinkToNothing", "SecondName"};
    return std::string(info.param.extension + 1) + planted[static_cast<int>(info.param.planted)];
}

// Lets gtest print a case in failure output as its extension and the number of its planted kind.
void PrintTo(const PlantedCase& c, std::ostream* out)
{
    *out << c.extension << " " << static_cast<int>(c.planted);
}

class ResultFileTest : public ::testing::TestWithParam<PlantedCase> {};

// After the run, others.txt must be unchanged, nothing may exist at the dangling target, and a
// regular file must stand under the result name.
TEST_P(ResultFileTest, WhatStandsUnderTheResultsNameIsReplacedNeverWrittenThrough)
{
    const auto [extension, planted] = GetParam();
    RunFolder folder;
    folder.writeProjectFromFixture("minimal_clay.qv4d");
    const fs::path shared = folder.path() / "shared";
    fs::create_directory(shared);
    const fs::path others = shared / "others.txt";
    writeWholeFile(others, OthersContent);
    const fs::path result = folder.file(extension);
    switch (planted) {
    case Planted::LinkToAFile:
        fs::create_symlink(others, result);
        break;
    case Planted::LinkToNothing:
        fs::create_symlink(shared / "made by the run.txt", result);
        break;
    case Planted::SecondName:
        fs::create_hard_link(others, result);
        break;
    }

    EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusSound);

    EXPECT_TRUE(readWholeFile(others) == OthersContent) << "the run wrote through " << result;
    EXPECT_FALSE(fs::exists(shared / "made by the run.txt"));
    // symlink_status does not follow links, so this holds only if the planted link itself was
    // replaced by a file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(result)));
    // This run leaves .qv4r empty after a planted symlink. After a hard link the name still shows
    // the shared content, which was not changed.
    if (std::string(extension) == ".qv4r") {
        EXPECT_EQ(folder.read(".qv4r"), planted == Planted::SecondName ? OthersContent : "");
    } else {
        // The report and the plot must hold fresh output, not the planted text.
        EXPECT_FALSE(folder.read(extension).empty());
        EXPECT_TRUE(folder.read(extension) != OthersContent);
    }
}

INSTANTIATE_TEST_SUITE_P(EngineRun, ResultFileTest,
                         ::testing::Values(PlantedCase{".qv4o", Planted::LinkToAFile},
                                           PlantedCase{".qv4o", Planted::LinkToNothing},
                                           PlantedCase{".qv4o", Planted::SecondName},
                                           PlantedCase{".qv4p", Planted::LinkToAFile},
                                           PlantedCase{".qv4p", Planted::LinkToNothing},
                                           PlantedCase{".qv4p", Planted::SecondName},
                                           PlantedCase{".qv4r", Planted::LinkToAFile},
                                           PlantedCase{".qv4r", Planted::LinkToNothing},
                                           PlantedCase{".qv4r", Planted::SecondName}),
                         CaseName);

TEST(EngineRun, AResultFileNamedLikeTheProjectLeavesTheProjectAlone)
{
    for (int line = 6; line <= 8; ++line) {
        SCOPED_TRACE(line);
        RunFolder folder;
        folder.writeProjectFromFixture("minimal_clay.qv4d");
        const std::string project = folder.read(".qv4d");
        std::string paths[3] = {folder.file(".qv4o").string(), folder.file(".qv4p").string(),
                                folder.file(".qv4r").string()};
        // The project under another spelling of its name.
        paths[line - 6] = (folder.path() / "." / folder.file(".qv4d").filename()).string();
        // The names file: four header lines, then the project path and the three result paths,
        // each ending in CRLF.
        folder.writeNamesFile("2021.4.1\r\n\r\n\r\n0\r\n" + folder.file(".qv4d").string() + "\r\n" + paths[0] + "\r\n"
                              + paths[1] + "\r\n" + paths[2] + "\r\n");

        // The run must refuse with a file error, not write the result over the project.
        EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusFileError);

        EXPECT_TRUE(folder.read(".qv4d") == project) << "the project was written over";
    }
}

// The project's name may reach its file through a chain of links, and a link may stand for a
// folder of the path. When any name on the way is one of the run's files, the run would replace that link with its output, or read the exchange file,
// and so compute its own output as the project, or leave the project's name leading to an empty
// file: the run refuses and leaves every name as it was. A chain through other names runs.
TEST(EngineRun, AProjectReachedThroughARunFileIsNeverComputed)
{
    // A symlink to create: its name in the run folder and its target, which the link stores as
    // given.
    struct Link {
        const char* name;
        const char* target;
    };
    struct Case {
        const char* label;
        std::vector<Link> links;
        const char* file;  // the name that holds the project's text
        bool refused;
    };
    // Refused cases reach the project through a run file, either as a link in the chain or as a
    // folder on the path. The last two go only through other names and must run. In the
    // exchange-file case no project text is written.
    const Case cases[] = {
        {"direct to the plot data", {{"project.qv4d", "project.qv4p"}}, "project.qv4p", true},
        {"direct to the exchange file", {{"project.qv4d", "names.dat"}}, nullptr, true},
        {"through the report", {{"project.qv4d", "project.qv4o"}, {"project.qv4o", "real.qv4d"}}, "real.qv4d", true},
        {"through the plot data", {{"project.qv4d", "project.qv4p"}, {"project.qv4p", "real.qv4d"}}, "real.qv4d", true},
        {"through the run notes", {{"project.qv4d", "project.qv4r"}, {"project.qv4r", "real.qv4d"}}, "real.qv4d", true},
        {"through another name to the report",
         {{"project.qv4d", "other"}, {"other", "project.qv4o"}},
         "project.qv4o",
         true},
        {"through another folder",
         {{"project.qv4d", "sub/other"}, {"sub/other", "../project.qv4p"}},
         "project.qv4p",
         true},
        {"through the plot data as a folder",
         {{"project.qv4p", "sub"}, {"project.qv4d", "project.qv4p/real.qv4d"}},
         "sub/real.qv4d",
         true},
        {"through the report as a folder",
         {{"project.qv4o", "sub"}, {"project.qv4d", "project.qv4o/real.qv4d"}},
         "sub/real.qv4d",
         true},
        {"through the run notes as a folder",
         {{"project.qv4r", "sub"}, {"project.qv4d", "./project.qv4r/real.qv4d"}},
         "sub/real.qv4d",
         true},
        {"through another name to the report as a folder",
         {{"project.qv4d", "other"}, {"other", "shelf/../project.qv4o/real.qv4d"}, {"shelf", "sub"},
          {"project.qv4o", "sub"}},
         "sub/real.qv4d",
         true},
        {"through other names only", {{"project.qv4d", "other"}, {"other", "sub/real.qv4d"}}, "sub/real.qv4d", false},
        {"through another folder link only",
         {{"project.qv4d", "shelf/real.qv4d"}, {"shelf", "sub"}},
         "sub/real.qv4d",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunFolder folder;
        folder.writeStandardNamesFile();
        fs::create_directory(folder.path() / "sub");
        // The fixture text is written under c.file, the real end of the chain, before the links
        // are made.
        const std::string project = readWholeFile(fs::path(QUARVO_TEST_DATA_DIR) / "minimal_clay.qv4d");
        if (c.file)
            writeWholeFile(folder.path() / c.file, project);
        // create_symlink stores the relative target as written, so it resolves from the link's own
        // folder.
        for (const Link& link : c.links)
            fs::create_symlink(link.target, folder.path() / link.name);
        // Read before the run so the tests can check that a refusal leaves it unchanged.
        const std::string exchange = readWholeFile(folder.path() / "names.dat");

        const std::int32_t status = folder.run(QuarvoGuardValue);

        // Chains that touch no run file must finish soundly, and nothing more is checked for them.
        if (!c.refused) {
            EXPECT_EQ(status, QuarvoStatusSound);
            continue;
        }
        EXPECT_EQ(status, QuarvoStatusFileError);
        // After a refusal each link must still be a symlink with its first target, the project
        // text must be unchanged and names.dat untouched.
        for (const Link& link : c.links) {
            const fs::path name = folder.path() / link.name;
            EXPECT_TRUE(fs::is_symlink(name) && fs::read_symlink(name) == link.target) << link.name << " was replaced";
        }
        if (c.file) {
            EXPECT_TRUE(readWholeFile(folder.path() / c.file) == project) << c.file << " was written";
        }
        EXPECT_TRUE(readWholeFile(folder.path() / "names.dat") == exchange);
    }
}

}  // namespace
