// A save that fails, or whose process ends, at any of its steps: the file is always whole, the
// previous content is never lost, nothing is left readable by others, and the message names the
// file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "atomic_file.h"
#include "in_out_error.h"
#include "project_test_support.h"

namespace fs = std::filesystem;

namespace {

// The two contents differ, so reading the project back shows whether it holds the earlier save or
// the new one.
const std::string Previous = "the previous project\r\n";
const std::string Saved = "the project as saved now\r\n";

// Each step here is one a save of a file with a single name reaches: the first test asserts that a
// child process gets to every one of them before ending.
const std::vector<SaveStep> ReplacingSteps = {SaveStep::CreateTemporary, SaveStep::WriteTemporary,
                                              SaveStep::SetPermissions,  SaveStep::FlushTemporary,
                                              SaveStep::CloseTemporary,  SaveStep::Rename};
// A hard-linked file is overwritten in place after a backup copy.
const std::vector<SaveStep> OverwritingSteps = {SaveStep::ReadPrevious, SaveStep::CreateBackup,
                                                SaveStep::WriteBackup,  SaveStep::FlushBackup,
                                                SaveStep::Overwrite,    SaveStep::FlushOverwrite};
// These are the first four of the overwriting steps, the ones that come before the project's own
// bytes are touched.
const std::vector<SaveStep> BackupSteps = {SaveStep::ReadPrevious, SaveStep::CreateBackup, SaveStep::WriteBackup,
                                           SaveStep::FlushBackup};

// Installs a hook for one scope and puts back the one it replaced, since SetSaveStepHook returns
// the hook it displaces; copying is deleted so that hook is restored only once.
class ScopedSaveStepHook {
public:
    explicit ScopedSaveStepHook(SaveStepHook hook) : fPrevious(SetSaveStepHook(std::move(hook))) {}
    ~ScopedSaveStepHook() { SetSaveStepHook(std::move(fPrevious)); }
    ScopedSaveStepHook(const ScopedSaveStepHook&) = delete;
    ScopedSaveStepHook& operator=(const ScopedSaveStepHook&) = delete;

private:
    SaveStepHook fPrevious;
};

// A hook under which the given steps fail with the system error.
SaveStepHook Failing(std::set<SaveStep> steps, int error)
{
    // A zero lets the step go on; any other value is the system error the step fails with. For
    // example, Failing({SaveStep::Rename}, EIO) gives EIO at the rename and zero at the five other
    // replacing steps.
    return [steps = std::move(steps), error](SaveStep step) { return steps.count(step) != 0 ? error : 0; };
}

// The text of the save's failure; empty when it succeeded.
std::string FailureOf(const std::string& name, const std::string& content)
{
    // Only EInOutError is turned into text; any other exception leaves this function and fails the
    // test.
    try {
        WriteFileAtomically(name, content);
    } catch (const EInOutError& error) {
        return error.what();
    }
    return {};
}

// Saves in a child process that ends just before the step, as a process killed there would;
// false when the save never reached the step.
bool SaveEndedBefore(SaveStep end, const std::string& name, SaveStepHook failures = {})
{
    // The child ends with _exit, which runs no destructors and no exit handlers, so whatever the
    // save had created stays on disk as after a kill.
    const pid_t child = fork();
    if (child == 0) {
        SetSaveStepHook([end, &failures](SaveStep step) {
            if (step == end)
                _exit(0);
            return failures ? failures(step) : 0;
        });
        FailureOf(name, Saved);
        // Reaching this line means the save finished without meeting the step, so the child exits
        // with 1 and the parent returns false.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashed is not counted as having reached the step, because WIFEXITED is false
    // for it.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class AtomicFileTest : public ::testing::Test {
protected:
    AtomicFileTest()
    {
        WriteWholeFile(fProject, Previous);
        // The project itself is closed to others, so a leftover that is open to them can only have
        // come from the save.
        chmod(fProject.c_str(), 0600);
    }

    // Gives the project a second name, so that it is overwritten in place.
    void LinkProject() { fs::create_hard_link(fProject, folder.File("pier (shared).qv4d")); }

    // The files of the folder other than the project's names.
    std::vector<fs::path> OtherFiles() const
    {
        // Both of the project's names start with "pier" and end in .qv4d, so they are left out; a
        // temporary such as pier.qv4d.saving has another extension and is counted.
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
            if (entry.path().filename().string().rfind("pier", 0) != 0 || entry.path().extension() != ".qv4d")
                files.push_back(entry.path());
        return files;
    }

    static ino_t Inode(const std::string& name)
    {
        struct stat status {};
        // When stat fails, the zeroed status is returned, giving inode 0.
        stat(name.c_str(), &status);
        return status.st_ino;
    }

    TempFolder folder;
    const std::string fProject = folder.File("pier.qv4d");
};

TEST_F(AtomicFileTest, AProcessEndedAtAnyStepLeavesTheFileWholeAndNothingReadableByOthers)
{
    // The folder is not cleaned between steps, so the leftovers of every ended step are checked
    // together.
    for (const SaveStep step : ReplacingSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        ASSERT_TRUE(SaveEndedBefore(step, fProject));
        EXPECT_EQ(ReadWholeFile(fProject), Previous);
        for (const fs::path& leftover : OtherFiles()) {
            struct stat status {};
            ASSERT_EQ(stat(leftover.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 077, 0u) << leftover << " is open to others";
        }
    }
    // The leftovers never keep the next save from replacing the file whole.
    const ino_t before = Inode(fProject);
    EXPECT_EQ(FailureOf(fProject, Saved), "");
    EXPECT_EQ(ReadWholeFile(fProject), Saved);
    // A changed inode shows the new content arrived by a rename, not by writing into the existing
    // file.
    EXPECT_NE(Inode(fProject), before) << "saved in place";
}

TEST_F(AtomicFileTest, LeftoversOfEarlierSavesNeverTurnTheSaveIntoAnOverwrite)
{
    std::vector<fs::path> leftovers;
    for (int number = 0; number < 120; ++number) {
        // The names run pier.qv4d.saving, pier.qv4d.saving1 and so on up to pier.qv4d.saving119,
        // so a save that picks a free temporary name has to look past all 120 of them.
        leftovers.push_back(folder.File("pier.qv4d.saving" + (number == 0 ? std::string() : std::to_string(number))));
        WriteWholeFile(leftovers.back(), "left over\r\n");
    }
    const ino_t before = Inode(fProject);

    EXPECT_EQ(FailureOf(fProject, Saved), "");

    EXPECT_EQ(ReadWholeFile(fProject), Saved);
    EXPECT_NE(Inode(fProject), before) << "saved in place";
    for (const fs::path& leftover : leftovers)
        EXPECT_EQ(ReadWholeFile(leftover), "left over\r\n");
    // Equal counts show the successful save left no file of its own beside the leftovers.
    EXPECT_EQ(OtherFiles().size(), leftovers.size());
}

TEST_F(AtomicFileTest, AStepThatFailsLeavesThePreviousFileAndNoTemporaryFile)
{
    for (const SaveStep step : ReplacingSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        const ScopedSaveStepHook hook(Failing({step}, EIO));
        EXPECT_NE(FailureOf(fProject, Saved), "");
        EXPECT_EQ(ReadWholeFile(fProject), Previous);
        EXPECT_TRUE(OtherFiles().empty());
    }
}

TEST_F(AtomicFileTest, EveryFailureNamesTheFile)
{
    // The pair's bool marks the cases that give the project a second name first, which sends the
    // save down the overwriting path; the link stays for the rest of the loop.
    const std::vector<std::pair<std::vector<SaveStep>, bool>> cases = {{ReplacingSteps, false},
                                                                       {OverwritingSteps, true}};
    for (const auto& [steps, linked] : cases) {
        if (linked)
            LinkProject();
        for (const SaveStep step : steps) {
            SCOPED_TRACE(static_cast<int>(step));
            const ScopedSaveStepHook hook(Failing({step}, ENOSPC));
            const std::string failure = FailureOf(fProject, Saved);
            EXPECT_NE(failure.find(fProject), std::string::npos) << failure;
            // This is the strerror text for ENOSPC, so the message must carry the system's reason
            // and not only a code.
            EXPECT_NE(failure.find("No space left on device"), std::string::npos) << failure;
        }
    }
}

TEST_F(AtomicFileTest, NoOverwriteInPlaceWithoutABackupOnTheDisk)
{
    LinkProject();
    for (const SaveStep step : BackupSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        // Each of these steps fails before the project is written, so the previous content stays
        // and no partial backup may remain.
        const ScopedSaveStepHook hook(Failing({step}, ENOSPC));
        const std::string failure = FailureOf(fProject, Saved);
        EXPECT_NE(failure.find(fProject), std::string::npos) << failure;
        EXPECT_EQ(ReadWholeFile(fProject), Previous);
        EXPECT_TRUE(OtherFiles().empty());
    }
}

TEST_F(AtomicFileTest, AnOverwriteThatCannotBeUndoneSaysWhereTheBackupIs)
{
    LinkProject();
    // The overwrite fails and so does putting the backup back, which leaves the backup as the only
    // copy of the previous content.
    const ScopedSaveStepHook hook(Failing({SaveStep::FlushOverwrite, SaveStep::Restore}, EIO));

    const std::string failure = FailureOf(fProject, Saved);

    EXPECT_NE(failure.find(fProject), std::string::npos) << failure;
    const std::vector<fs::path> backups = OtherFiles();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_NE(failure.find(backups[0].string()), std::string::npos) << failure;
    EXPECT_EQ(ReadWholeFile(backups[0].string()), Previous);
}

TEST_F(AtomicFileTest, AProcessEndedDuringAnOverwriteLeavesTheBackupOnTheDisk)
{
    LinkProject();
    for (const SaveStep step : OverwritingSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        ASSERT_TRUE(SaveEndedBefore(step, fProject));
        // The previous content may be in the project or in the backup, depending on the step at
        // which the child ended.
        std::vector<std::string> contents = {ReadWholeFile(fProject)};
        for (const fs::path& other : OtherFiles())
            contents.push_back(ReadWholeFile(other.string()));
        EXPECT_NE(std::find(contents.begin(), contents.end(), Previous), contents.end());
        for (const fs::path& other : OtherFiles())
            fs::remove(other);
        // Leftovers are removed and the project is reset, so each step starts from the same state.
        WriteWholeFile(fProject, Previous);
    }
}

}  // namespace
