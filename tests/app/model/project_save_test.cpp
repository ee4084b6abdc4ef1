// Saving a project where its file is reached through links, belongs to another user, or lies in a
// folder that lets the file be written but no file be made.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "file_size_limit.h"
#include "file_size_signal.h"
#include "in_out_error.h"
#include "input_tables.h"
#include "program_data.h"
#include "project_test_support.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Title = "Pier 4, saved again";
// The account that owns nothing on the system.
constexpr uid_t Nobody = 65534;

class ProjectSaveTest : public ::testing::Test {
protected:
    ProjectSaveTest() : data(tables, &hooks) { data.Title = Title; }

    // Saves the project under the name, as the Save command does.
    void SaveAs(const fs::path& name)
    {
        data.SetFileName(name.string());
        data.Save();
    }

    static bool HoldsTheSavedProject(const fs::path& name) { return ReadWholeFile(name.string()).rfind(Title, 0) == 0; }

    static std::size_t EntriesIn(const fs::path& folder)
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    TempFolder folder;
    TInputTables tables;
    RecordingHooks hooks;
    TProgramData data;
};

// Runs the save as an ordinary user: an administrator's process passes every permission check, so
// it saves from a child process that has given up its rights. Returns whether the save succeeded.
bool SavedWithoutPrivileges(TProgramData& data)
{
    const auto save = [&data] {
        try {
            data.Save();
            return true;
        } catch (const EInOutError&) {
            return false;
        }
    };
    if (geteuid() != 0)
        return save();
    const pid_t child = fork();
    if (child == 0) {
        const bool dropped = setgid(Nobody) == 0 && setuid(Nobody) == 0;
        _exit(dropped && save() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST_F(ProjectSaveTest, ASymbolicLinkStaysALinkAndItsTargetGetsTheProject)
{
    fs::create_directory(folder.Path() / "projects");
    const fs::path target = folder.Path() / "projects" / "pier.qv4d";
    WriteWholeFile(target.string(), "the previous project\r\n");
    fs::create_symlink("projects/pier.qv4d", folder.Path() / "pier.qv4d");
    fs::create_symlink("pier.qv4d", folder.Path() / "link to link.qv4d");
    // A link whose target is still to be made.
    fs::create_symlink("projects/new.qv4d", folder.Path() / "new.qv4d");

    for (const char* name : {"pier.qv4d", "link to link.qv4d", "new.qv4d"}) {
        SCOPED_TRACE(name);
        const fs::path link = folder.Path() / name;
        SaveAs(link);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(HoldsTheSavedProject(fs::canonical(link)));
    }
    EXPECT_TRUE(HoldsTheSavedProject(target));
    EXPECT_TRUE(HoldsTheSavedProject(folder.Path() / "projects" / "new.qv4d"));
}

TEST_F(ProjectSaveTest, EveryHardLinkedNameShowsTheSavedProject)
{
    const fs::path first = folder.Path() / "pier.qv4d";
    const fs::path second = folder.Path() / "pier (shared).qv4d";
    WriteWholeFile(first.string(), "the previous project\r\n");
    fs::create_hard_link(first, second);

    SaveAs(first);

    EXPECT_TRUE(HoldsTheSavedProject(first));
    EXPECT_TRUE(HoldsTheSavedProject(second));
    EXPECT_EQ(fs::hard_link_count(first), 2u);
    EXPECT_EQ(EntriesIn(folder.Path()), 3u) << "the two names and the companion file";
}

TEST_F(ProjectSaveTest, TheFileKeepsItsPermissionsAndItsOwner)
{
    const fs::path name = folder.Path() / "pier.qv4d";
    WriteWholeFile(name.string(), "the previous project\r\n");
    ASSERT_EQ(chmod(name.c_str(), 0640), 0);
    // Only an administrator may save a file that belongs to someone else.
    const bool otherOwner = geteuid() == 0;
    if (otherOwner) {
        ASSERT_EQ(chown(name.c_str(), Nobody, Nobody), 0);
    }

    SaveAs(name);

    struct stat saved {};
    ASSERT_EQ(stat(name.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
    if (otherOwner) {
        EXPECT_EQ(saved.st_uid, Nobody);
        EXPECT_EQ(saved.st_gid, Nobody);
    }
    EXPECT_TRUE(HoldsTheSavedProject(name));
}

TEST_F(ProjectSaveTest, AFolderThatAllowsNoNewFileStillLetsTheFileBeSaved)
{
    const fs::path locked = folder.Path() / "locked";
    fs::create_directory(locked);
    const fs::path name = locked / "pier.qv4d";
    // Longer than the project: what lies beyond the project's end must go.
    WriteWholeFile(name.string(), std::string(1000, 'x') + "\r\n");
    ASSERT_EQ(chmod(name.c_str(), 0666), 0);
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    SaveAs(folder.Path() / "reference.qv4d");
    data.SetFileName(name.string());

    const bool saved = SavedWithoutPrivileges(data);

    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadWholeFile(name.string()), ReadWholeFile(folder.File("reference.qv4d")));
    EXPECT_EQ(EntriesIn(locked), 1u) << "no temporary or backup file is left";
    chmod(locked.c_str(), 0755);
}

TEST_F(ProjectSaveTest, AnOverwriteThatFailsPutsThePreviousContentBack)
{
    const fs::path first = folder.Path() / "pier.qv4d";
    const fs::path second = folder.Path() / "pier (shared).qv4d";
    WriteWholeFile(first.string(), "previous\r\n");
    fs::create_hard_link(first, second);
    data.SetFileName(first.string());
    {
        FileSizeLimit limit(64);
        EXPECT_THROW(data.Save(), EInOutError);
    }
    EXPECT_EQ(ReadWholeFile(first.string()), "previous\r\n");
    EXPECT_EQ(ReadWholeFile(second.string()), "previous\r\n");
    EXPECT_EQ(EntriesIn(folder.Path()), 3u) << "the two names and the companion file";
}

// Under the user's file-size limit (ulimit -f), a save that would grow the file beyond it ends
// the program by the system's signal unless the program has chosen, at its start, to have such
// writes fail: the save then reports the limit, and the old file stays whole without any leftover,
// both where the new file replaces the old one and where a file of several names is overwritten
// in place. The save runs in a child process that starts as the program does.
TEST_F(ProjectSaveTest, ASaveBeyondTheFileSizeLimitFailsAndKeepsThePreviousFile)
{
    const fs::path name = folder.Path() / "pier.qv4d";
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "overwritten in place" : "replaced");
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        WriteWholeFile(name.string(), "previous\r\n");
        if (secondName)
            fs::create_hard_link(name, folder.Path() / "pier (shared).qv4d");
        data.SetFileName(name.string());
        const std::string told = "The file " + name.string() + " cannot be saved: File too large.";

        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            FailWritesBeyondFileSizeLimit();
            const rlimit limit{64, 64};
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                data.Save();
            } catch (const EInOutError& error) {
                _exit(std::string(error.what()).rfind(told, 0) == 0 ? 0 : 2);
            }
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);

        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved all the same, 2: not told as " << told;
        EXPECT_EQ(ReadWholeFile(name.string()), "previous\r\n");
        if (secondName) {
            EXPECT_EQ(ReadWholeFile(folder.File("pier (shared).qv4d")), "previous\r\n");
        }
        EXPECT_EQ(EntriesIn(folder.Path()), secondName ? 3u : 2u) << "the names and the companion file, nothing left";
    }
}
