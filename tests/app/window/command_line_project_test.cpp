// The program started on a project name that the system cannot even look at: it says so as the
// Open command does, and goes on with a new project on which every command works.
#include <QAction>
#include <QMenu>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "main_window_fixture.h"
#include "program_data.h"
#include "project_file_access.h"

namespace {

namespace fs = std::filesystem;

const QString NewProjectCaption = QStringLiteral("QUARVO 2021.4.1 - NewQUARVO");

class CommandLineProjectTest : public MainWindowTest {
protected:
    // What the Open command says for the name.
    static QString OpenMessage(const std::string& fileName)
    {
        const auto problem = ProjectFileOpenProblem(fileName);
        return problem ? QString::fromStdString(*problem) : QString();
    }

    // Every command of the new project works: it runs after Save As into the folder, is saved
    // again, and New starts over.
    void ExpectAWorkingNewProject(TMainForm& window, const std::string& folder)
    {
        ASSERT_NE(ProgramData, nullptr);
        EXPECT_EQ(window.windowTitle(), NewProjectCaption);
        EXPECT_EQ(ProgramData->FileName(), "NewQUARVO.qv4d");
        EXPECT_FALSE(window.DataChanged());

        fPrompter->messages.clear();
        const std::string saved = folder + "/saved.qv4d";
        fPrompter->nextFileName = QString::fromStdString(saved);
        window.Menus().CompRun->trigger();
        EXPECT_EQ(ProgramData->FileName(), saved);
        EXPECT_EQ(window.windowTitle(), "QUARVO 2021.4.1 - Saved");
        EXPECT_TRUE(fs::is_regular_file(saved));
        EXPECT_TRUE(fs::is_regular_file(folder + "/saved.qv4o")) << "the library ran";
        ASSERT_FALSE(fPrompter->messages.isEmpty());
        // The library's word on the new project's data, whatever it is, shows that it was called.
        const QString told = fPrompter->messages.last();
        EXPECT_TRUE(told.startsWith("Computations are completed") || told.startsWith("The computation stopped"))
            << fPrompter->messages.join('|').toStdString();

        window.Menus().FileSave->trigger();
        window.Menus().FileNew->trigger();
        EXPECT_EQ(window.windowTitle(), NewProjectCaption);
        EXPECT_EQ(ProgramData->FileName(), "NewQUARVO.qv4d");
    }
};

struct UnreadableName {
    const char* label;
    // Makes the name in the test's project folder and gives it back.
    std::function<std::string(const std::string& folder)> make;
    const char* reason;
};

// Each name is of a project's kind, and the system gives up on it before it finds a file.
TEST_F(CommandLineProjectTest, ANameThatCannotBeLookedAtIsToldAndGivesAWorkingNewProject)
{
    const UnreadableName names[] = {
        {"a loop of links",
         [](const std::string& folder) {
             fs::create_symlink("a", folder + "/pile.qv4d");
             fs::create_symlink("b", folder + "/a");
             fs::create_symlink("a", folder + "/b");
             return folder + "/pile.qv4d";
         },
         "Too many levels of symbolic links"},
        {"a chain of 46 links to a project",
         [](const std::string& folder) {
             fs::copy_file(QUARVO_TEST_DATA_DIR "/minimal_clay.qv4d", folder + "/real.qv4d");
             std::string target = "real.qv4d";
             for (int link = 1; link < 46; ++link) {
                 const std::string name = "link" + std::to_string(link);
                 fs::create_symlink(target, folder + "/" + name);
                 target = name;
             }
             fs::create_symlink(target, folder + "/pile.qv4d");
             return folder + "/pile.qv4d";
         },
         "Too many levels of symbolic links"},
        {"a file name longer than a folder entry can be",
         [](const std::string& folder) {
             return folder + "/" + std::string(300, 'p') + ".qv4d";
         },
         "File name too long"},
        {"a path longer than the system takes",
         [](const std::string& folder) {
             std::string name = folder;
             while (name.size() <= 5000)
                 name += "/deeper";
             return name + "/pile.qv4d";
         },
         "File name too long"},
        {"a project in a folder the user may not enter",
         [](const std::string& folder) {
             fs::create_directory(folder + "/locked");
             fs::copy_file(QUARVO_TEST_DATA_DIR "/minimal_clay.qv4d", folder + "/locked/pile.qv4d");
             fs::permissions(folder + "/locked", fs::perms::none);
             return folder + "/locked/pile.qv4d";
         },
         "Permission denied"},
    };
    for (const UnreadableName& name : names) {
        SCOPED_TRACE(name.label);
        if (std::string(name.reason) == "Permission denied" && ::geteuid() == 0)
            continue;  // permissions do not bind the superuser
        const std::string folder = Project(std::string("case") + std::to_string(&name - names));
        fs::create_directories(folder);
        const std::string fileName = name.make(folder);
        fPrompter->messages.clear();

        TMainForm& window = Start({QString::fromStdString(fileName)});

        const QString told = OpenMessage(fileName);
        EXPECT_TRUE(told.endsWith(QStringLiteral(": ") + name.reason + ".")) << told.toStdString();
        EXPECT_EQ(fPrompter->messages, QStringList{told});
        ExpectAWorkingNewProject(window, folder);
        if (fs::exists(folder + "/locked"))
            fs::permissions(folder + "/locked", fs::perms::owner_all);
    }
}

// A name that leads to nothing, or a dangling link, gives a new project without a word, as before.
TEST_F(CommandLineProjectTest, ANameThatLeadsToNothingGivesANewProjectWithoutAWord)
{
    fs::create_symlink("gone.qv4d", Project("dangling.qv4d"));
    for (const std::string& name : {Project("missing.qv4d"), Project("dangling.qv4d"), Project("nofolder/pile.qv4d")}) {
        SCOPED_TRACE(name);
        fPrompter->messages.clear();
        TMainForm& window = Start({QString::fromStdString(name)});
        EXPECT_TRUE(fPrompter->messages.isEmpty()) << fPrompter->messages.join('|').toStdString();
        ASSERT_NE(ProgramData, nullptr);
        EXPECT_EQ(window.windowTitle(), NewProjectCaption);
    }
}

// Plot data beside the project that cannot be looked at is no result: the project opens, is
// listed first among the recent files, and the result commands stay off, all without a word.
TEST_F(CommandLineProjectTest, PlotDataThatIsALoopOfLinksIsNoResult)
{
    const std::string pile = CopyFixture("golden_downdrag_si.qv4d", "pile.qv4d");
    fs::create_symlink("loop.qv4p", Project("pile.qv4p"));
    fs::create_symlink("pile.qv4p", Project("loop.qv4p"));

    TMainForm& window = Start({QString::fromStdString(pile)});
    EXPECT_TRUE(fPrompter->messages.isEmpty()) << fPrompter->messages.join('|').toStdString();
    EXPECT_EQ(ProgramData->FileName(), pile);
    EXPECT_EQ(window.windowTitle(), "QUARVO 2021.4.1 - Pile");
    EXPECT_EQ(window.RecentFiles().PrevFile()[0], pile);
    EXPECT_FALSE(window.ShowOutput);
    EXPECT_FALSE(window.Menus().SpeedButton8->isEnabled());

    // Opening it again from the File menu meets the same plot data.
    window.Menus().FileNew->trigger();
    fPrompter->nextFileName = QString::fromStdString(pile);
    window.Menus().FileOpen->trigger();
    EXPECT_TRUE(fPrompter->messages.isEmpty()) << fPrompter->messages.join('|').toStdString();
    EXPECT_EQ(ProgramData->FileName(), pile);
    EXPECT_EQ(window.windowTitle(), "QUARVO 2021.4.1 - Pile");
    EXPECT_FALSE(window.ShowOutput);
}

}  // namespace
