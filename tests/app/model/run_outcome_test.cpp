// What the user is told after a run, with the room left on the disk given by the test.
#include "run_outcome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "free_space.h"
#include "iquarvo.h"
#include "project_test_support.h"

namespace {

// Only its text is used. The expected messages name its folder, /data/piles, and a data error
// names its file, pile.qv4o.
const char* const Report = "/data/piles/pile.qv4o";
// Where the notes say nothing, every file-error message opens with this; each case then appends a
// free-space sentence to it.
const std::string Untold = "The computation stopped with an error (status 2): the files of the run could not be "
                           "written, and the run could not say why.\n";

// One case: the run's status and notes, the free space of the report's folder (nullopt when
// unknown), and the exact message expected.
struct Outcome {
    const char* label;
    std::int32_t status;
    std::string notes;
    std::optional<std::uintmax_t> freeSpace;
    std::string told;
};

// Lets gtest show a failing case by its label instead of printing its fields as bytes.
void PrintTo(const Outcome& c, std::ostream* out)
{
    *out << c.label;
}

class RunOutcome : public testing::TestWithParam<Outcome> {};

TEST_P(RunOutcome, TellsWhatTheUserCanDo)
{
    const Outcome& c = GetParam();
    EXPECT_EQ(RunOutcomeMessage(c.status, Report, c.notes, c.freeSpace), c.told);
}

// Free space is shown in whole bytes, KB, MB or GB, rounded down. For example, 1024*1024-1 bytes
// gives 1023 KB, 12288 gives 12 KB, and 5 GB plus one byte gives 5 GB. A single byte is written as
// "1 byte". The warning that the disk may be full appears only below 1 MB. Notes, when given, take
// the place of the free-space report.
INSTANTIATE_TEST_SUITE_P(
    Messages, RunOutcome,
    testing::Values(
        Outcome{"a full disk", QuarvoStatusFileError, "", 0,
                Untold + "The device of the folder /data/piles has 0 bytes free; the disk may be full."},
        Outcome{"a byte left", QuarvoStatusFileError, "", 1,
                Untold + "The device of the folder /data/piles has 1 byte free; the disk may be full."},
        Outcome{"a few blocks left", QuarvoStatusFileError, "", 12288,
                Untold + "The device of the folder /data/piles has 12 KB free; the disk may be full."},
        Outcome{"just under a megabyte left", QuarvoStatusFileError, "", 1024 * 1024 - 1,
                Untold + "The device of the folder /data/piles has 1023 KB free; the disk may be full."},
        Outcome{"room enough", QuarvoStatusFileError, "", 1024 * 1024,
                Untold + "The device of the folder /data/piles has 1 MB free."},
        Outcome{"a large disk", QuarvoStatusFileError, "", std::uintmax_t{5} * 1024 * 1024 * 1024 + 1,
                Untold + "The device of the folder /data/piles has 5 GB free."},
        Outcome{"room unknown", QuarvoStatusFileError, "", std::nullopt,
                Untold + "How much room the device of the folder /data/piles has left could not be found out."},
        Outcome{"the notes tell the file", QuarvoStatusFileError,
                "The report file /data/piles/pile.qv4o cannot be written: No space left on device.", 0,
                "The computation stopped with an error (status 2): a file of the run could not be read or written.\n"
                "The report file /data/piles/pile.qv4o cannot be written: No space left on device."},
        Outcome{"data the library cannot compute", QuarvoStatusDataError, "", 0,
                "The computation stopped with an error (status 3): the project holds data that cannot be computed.\n"
                "Please, check output file pile.qv4o for the error messages."},
        Outcome{"a sound run", QuarvoStatusSound, "", 0,
                "Computations are completed. Please, check output file for results or error messages."}),
    [](const testing::TestParamInfo<Outcome>& info) { return "case" + std::to_string(info.index); });

// FreeSpaceOf returns a value for a folder that exists and nullopt for a path that does not.
TEST(FreeSpace, IsKnownForAFolderAndNotForOneThatIsGone)
{
    TempFolder folder;
    EXPECT_TRUE(FreeSpaceOf(folder.Path().string()).has_value());
    EXPECT_FALSE(FreeSpaceOf(folder.File("gone")).has_value());
}

}  // namespace
