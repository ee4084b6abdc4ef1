/*
 * Compares a run's output files with golden files kept under the test data folder. outputOfRun
 * reads an output and replaces the run folder's path with a fixed placeholder, expectMatchesGolden
 * compares the whole text exactly or rewrites the golden file, and firstDifference turns a
 * mismatch into the first line that differs.
 */
#include "golden_files.h"

#include "run_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace fs = std::filesystem;

std::string outputOfRun(const RunFolder& folder, const std::string& extension)
{
    std::string text = folder.read(extension);
    const std::string prefix = folder.path().string() + "/";
    for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
        text.replace(at, prefix.size(), "<project folder>/");
    return text;
}

namespace {

// The first differing line, for a readable failure.
std::string firstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream expectedLines(expected);
    std::istringstream actualLines(actual);
    std::string e;
    std::string a;
    for (int line = 1;; ++line) {
        const bool moreExpected = static_cast<bool>(std::getline(expectedLines, e));
        const bool moreActual = static_cast<bool>(std::getline(actualLines, a));
        // Both texts ran out with every line equal; since getline drops each '\n', they can then
        // differ only in a line feed at the very end.
        if (!moreExpected && !moreActual)
            return "the files differ only in their line ends";
        if (e != a || moreExpected != moreActual)
            return "line " + std::to_string(line) + "\n  expected: [" + (moreExpected ? e : "<end>")
                   + "]\n  actual:   [" + (moreActual ? a : "<end>") + "]";
    }
}

}  // namespace

void expectMatchesGolden(const std::string& actual, const std::string& goldenName)
{
    const fs::path golden = fs::path(QUARVO_TEST_DATA_DIR) / goldenName;
    const char* update = std::getenv("QUARVO_UPDATE_GOLDEN");
    // Only the exact value 1 rewrites the file: the golden file then takes the output, and nothing
    // is compared.
    if (update && std::string(update) == "1") {
        writeWholeFile(golden, actual);
        return;
    }
    const std::string expected = readWholeFile(golden);
    EXPECT_TRUE(expected == actual) << goldenName << ": " << firstDifference(expected, actual);
}
