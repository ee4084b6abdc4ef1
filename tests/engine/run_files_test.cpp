// The files a run writes are made anew under their names: whatever stands there (a link into
// another folder, another name of someone's file, the project itself) is never written through.
#include "iquarvo.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ostream>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string OthersContent = "a file of someone else\r\n";

enum class Planted { LinkToAFile, LinkToNothing, SecondName };

struct PlantedCase {
    const char* extension;
    Planted planted;
};

std::string CaseName(const ::testing::TestParamInfo<PlantedCase>& info)
{
    const char* const planted[] = {"LinkToAFile", "LinkToNothing", "SecondName"};
    return std::string(info.param.extension + 1) + planted[static_cast<int>(info.param.planted)];
}

void PrintTo(const PlantedCase& c, std::ostream* out)
{
    *out << c.extension << " " << static_cast<int>(c.planted);
}

class ResultFileTest : public ::testing::TestWithParam<PlantedCase> {};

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
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(result)));
    if (std::string(extension) == ".qv4r") {
        EXPECT_EQ(folder.read(".qv4r"), planted == Planted::SecondName ? OthersContent : "");
    } else {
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
        folder.writeNamesFile("2021.4.1\r\n\r\n\r\n0\r\n" + folder.file(".qv4d").string() + "\r\n" + paths[0] + "\r\n"
                              + paths[1] + "\r\n" + paths[2] + "\r\n");

        EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusFileError);

        EXPECT_TRUE(folder.read(".qv4d") == project) << "the project was written over";
    }
}

}  // namespace
