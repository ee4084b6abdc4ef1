// The engine's output files, byte for byte, over a corpus of projects: the test projects of the
// engine and the largest project the program allows, with and without every element printed and
// with and without head loads. The files of the largest project run to megabytes, so the fixture
// keeps a checksum and the size of each file instead of the file.
//
// A change to the engine that is meant to change its output rewrites the fixture with
// tests/engine/update_output_checksums.sh; a change to how the output is written (formatting,
// buffering) must leave the fixture as it is.
#include "analysis_date_time.h"
#include "file_capture.h"
#include "golden_files.h"
#include "iquarvo.h"
#include "largest_project.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace fs = std::filesystem;
using namespace engine;

namespace {

const fs::path ChecksumFile = fs::path(QUARVO_TEST_DATA_DIR) / "output_checksums.txt";

struct CorpusProject {
    std::string name;
    std::string text;
};

std::string fixtureText(const std::string& name) { return readWholeFile(fs::path(QUARVO_TEST_DATA_DIR) / name); }

std::vector<CorpusProject> corpus()
{
    std::vector<CorpusProject> projects;
    for (const char* name : {"echo_english", "echo_si", "golden_tip_movements", "golden_downdrag_si",
                             "golden_head_loads", "minimal_clay"})
        projects.push_back({name, fixtureText(std::string(name) + ".qv4d")});
    // A pile reaching below the last layer stops the run with the lookup's warning.
    std::string beyondLayers = fixtureText("minimal_clay.qv4d");
    beyondLayers.replace(beyondLayers.find("1E-5 480 "), 9, "1E-5 600 ");
    projects.push_back({"minimal_clay_beyond_layers", beyondLayers});
    for (int printSwitch : {0, 1})
        for (int headLoads : {0, 50})
            projects.push_back({"largest_print" + std::to_string(printSwitch) + "_loads" + std::to_string(headLoads),
                                largestProjectText(printSwitch, headLoads)});
    return projects;
}

// 64-bit FNV-1a: a change detector for the fixture, not a cryptographic digest.
std::string checksum(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// One line per output file: project, status of the run, extension, size in bytes, checksum.
std::string checksumLines(const CorpusProject& project)
{
    RunFolder folder;
    folder.writeProject(project.text);
    const std::int32_t status = folder.run(QuarvoGuardValue);
    std::string lines;
    for (const char* extension : {".qv4o", ".qv4p"}) {
        const std::string bytes = outputOfRun(folder, extension);
        lines += project.name + " " + std::to_string(status) + " " + extension + " " + std::to_string(bytes.size())
                 + " " + checksum(bytes) + "\n";
    }
    return lines;
}

}  // namespace

TEST(OutputCorpus, ReportsAndPlotDataKeepTheirChecksums)
{
    useFixedAnalysisDateTime({2021, 3, 5, 9, 7, 3});
    std::string actual;
    for (const CorpusProject& project : corpus())
        actual += checksumLines(project);
    useClockForAnalysisDateTime();

    const char* update = std::getenv("QUARVO_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        writeWholeFile(ChecksumFile, actual);
        return;
    }
    const std::vector<std::string> expected = linesOf(readWholeFile(ChecksumFile));
    const std::vector<std::string> lines = linesOf(actual);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]);
}
