// The main window's life: start with and without a project, the file commands, the question
// whether to save, recent files, settings and dropped files.
#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "main_window_fixture.h"
#include "program_data.h"

namespace {

using Answer = Prompter::Answer;
namespace fs = std::filesystem;

QString Caption(const TMainForm& window)
{
    return window.windowTitle();
}

std::string WithExtensionQv4d(const std::string& name)
{
    return fs::path(name).replace_extension(".qv4d").string();
}

// With no arguments the program starts from its default unnamed project: the name NewQUARVO.qv4d,
// the changed flag clear, one row in the D2 table, and no message raised while starting.
TEST_F(MainWindowTest, StartsWithANewProject)
{
    TMainForm& window = Start();
    EXPECT_EQ(Caption(window), "QUARVO 2021.4.1 - NewQUARVO");
    EXPECT_EQ(ProgramData->FileName(), "NewQUARVO.qv4d");
    EXPECT_FALSE(window.DataChanged());
    EXPECT_EQ(window.Tables().D2.RowCount(), 1);
    EXPECT_TRUE(fPrompter->messages.isEmpty());
}

TEST_F(MainWindowTest, TheArgumentPileOpensPileQv4d)
{
    const std::string pile = CopyFixture("minimal_clay.qv4d", "pile.qv4d");
    TMainForm& window = Start({QString::fromStdString(Project("pile"))});
    EXPECT_EQ(ProgramData->FileName(), pile);
    EXPECT_EQ(Caption(window), "QUARVO 2021.4.1 - Pile");
    EXPECT_EQ(ProgramData->Title, "Single driven pile in soft clay");
    EXPECT_EQ(window.RecentFiles().PrevFile()[0], pile);
    // The project's folder is the current one.
    EXPECT_EQ(fs::current_path(), fs::path(pile).parent_path());
}

TEST_F(MainWindowTest, RelativeArgumentsLookAtTheFileNameOnly)
{
    const std::string pile = CopyFixture("minimal_clay.qv4d", "pile.qv4d");
    const fs::path projects = fs::path(pile).parent_path();
    fs::create_directories(projects / "other");
    // argument[1] is '/' only for "./pile", so that argument runs from the projects folder and
    // "../pile" from its subfolder other. From either place the argument names projects/pile, and
    // both must open pile.qv4d with the extension added.
    for (const char* argument : {"./pile", "../pile"}) {
        fs::current_path(argument[1] == '/' ? projects : projects / "other");
        Start({QString::fromLatin1(argument)});
        EXPECT_EQ(ProgramData->FileName(), pile) << argument;
    }
}

// Neither a file of another extension, though its content is a valid project, nor a name with no
// file behind it is opened. Both give the default new project, and neither raises a message.
TEST_F(MainWindowTest, AnArgumentOfAnotherKindGivesANewProject)
{
    CopyFixture("minimal_clay.qv4d", "pile.txt");
    Start({QString::fromStdString(Project("pile.txt"))});
    EXPECT_EQ(ProgramData->FileName(), "NewQUARVO.qv4d");
    Start({QString::fromStdString(Project("missing"))});
    EXPECT_EQ(ProgramData->FileName(), "NewQUARVO.qv4d");
    EXPECT_TRUE(fPrompter->messages.isEmpty());
}

// A .qv3d file is read, but Save does not write over it. The save dialog is titled with the
// capitalized old file name and proposes the same name with .qv4d. The .qv4d file then becomes the
// project's name, caption and first recent entry.
TEST_F(MainWindowTest, SavingAnOlderFormatGoesThroughSaveAs)
{
    const std::string older = CopyFixture("older_layers.qv3d", "old.qv3d");
    TMainForm& window = Start({QString::fromStdString(older)});
    fPrompter->nextFileName = QString::fromStdString(Project("old.qv4d"));
    EXPECT_TRUE(window.FileSaveClick());
    ASSERT_EQ(fPrompter->proposedFiles.size(), 1);
    EXPECT_EQ(fPrompter->proposedFiles[0].toStdString(), Project("old.qv4d"));
    EXPECT_EQ(fPrompter->dialogTitles[0], "Save Old.qv3d As");
    EXPECT_EQ(ProgramData->FileName(), Project("old.qv4d"));
    EXPECT_TRUE(fs::is_regular_file(Project("old.qv4d")));
    EXPECT_EQ(Caption(window), "QUARVO 2021.4.1 - Old");
    EXPECT_EQ(window.RecentFiles().PrevFile()[0], Project("old.qv4d"));
}

// The first Save of a new project asks for a name, and the caption takes that file's base name
// with its first letter capitalized, so mypile.qv4d gives "Mypile".
TEST_F(MainWindowTest, ASavedProjectIsCaptionedByItsTitle)
{
    TMainForm& window = Start();
    fPrompter->nextFileName = QString::fromStdString(Project("mypile.qv4d"));
    EXPECT_TRUE(window.FileSaveClick());
    EXPECT_EQ(Caption(window), "QUARVO 2021.4.1 - Mypile");
    EXPECT_FALSE(window.DataChanged());
    // A project with a name saves without asking again.
    window.Tables().TblAE2.SetChanged(true);
    EXPECT_TRUE(window.FileSaveClick());
    // One dialog title means that only the first Save asked for a name; the second one wrote
    // straight to mypile.qv4d.
    EXPECT_EQ(fPrompter->dialogTitles.size(), 1);
    EXPECT_FALSE(window.DataChanged());
}

// nextFileName is left unset, so the save dialog yields no name. FileSaveAsClick returns false,
// and the project keeps its default name and its changed flag.
TEST_F(MainWindowTest, ACancelledSaveAsLeavesTheProjectUnsaved)
{
    TMainForm& window = Start();
    window.Tables().D2.SetChanged(true);
    EXPECT_FALSE(window.FileSaveAsClick());
    EXPECT_EQ(fPrompter->dialogTitles.value(0), "Save NewQUARVO As");
    EXPECT_EQ(ProgramData->FileName(), "NewQUARVO.qv4d");
    EXPECT_TRUE(window.DataChanged());
    // A name that was never saved is no file to reopen.
    EXPECT_EQ(window.RecentFiles().NumberPrevFile(), 0);

    // The same for a project that has a file: New, Open and Close that asked for the save stop.
    const std::string pile = CopyFixture("minimal_clay.qv4d", "pile.qv4d");
    window.OpenFileName(pile, 1);
    // A .qv3d name sends the next save through Save As, as SavingAnOlderFormatGoesThroughSaveAs
    // shows. Yes to the question then meets a dialog that gives no name, and so the New is
    // stopped.
    ProgramData->SetFileName(Project("renamed.qv3d"));
    window.Tables().D2.SetChanged(true);
    fPrompter->nextAnswer = Answer::Yes;
    window.FileNewClick();
    EXPECT_EQ(ProgramData->FileName(), Project("renamed.qv3d"));
    EXPECT_TRUE(window.DataChanged());
}

// Each name carries an extension of the run's output files or is names.dat. As results.QV4R shows,
// the check ignores case. The project keeps its default name and no file is written.
TEST_F(MainWindowTest, SaveAsRefusesTheNamesOfTheRunsOwnFiles)
{
    TMainForm& window = Start();
    for (const char* name : {"results.qv4o", "results.qv4p", "results.QV4R", "names.dat"}) {
        SCOPED_TRACE(name);
        // The recorder's lists are cleared for each name, so the counts checked below belong to
        // one attempt only.
        fPrompter->messages.clear();
        fPrompter->proposedFiles.clear();
        fPrompter->nextFileName = QString::fromStdString(Project(name));
        // The dialog opens again with a project's name; the user then cancels.
        EXPECT_FALSE(window.FileSaveAsClick());
        EXPECT_FALSE(fs::exists(Project(name)));
        EXPECT_EQ(ProgramData->FileName(), "NewQUARVO.qv4d");
        ASSERT_EQ(fPrompter->messages.size(), 1);
        EXPECT_TRUE(fPrompter->messages[0].contains(QString::fromLatin1(name))) << fPrompter->messages[0].toStdString();
        ASSERT_EQ(fPrompter->proposedFiles.size(), 2);
        // replace_extension swaps only the last extension, so results.QV4R is proposed as
        // results.qv4d and names.dat as names.qv4d.
        EXPECT_EQ(fPrompter->proposedFiles[1].toStdString(), WithExtensionQv4d(Project(name)));
    }
}

TEST_F(MainWindowTest, AFailedSaveAsKeepsTheNameAndCaptionOfTheLastGoodFile)
{
    // The first Save As succeeds and makes pile.qv4d the last good file. The change marked
    // afterwards is what the failed save must leave pending.
    TMainForm& window = Start();
    fPrompter->nextFileName = QString::fromStdString(Project("pile.qv4d"));
    ASSERT_TRUE(window.FileSaveAsClick());
    window.Tables().TblAE2.SetChanged(true);

    // The folder does not exist, so the write fails and the message names the file that could not
    // be written.
    fPrompter->nextFileName = QString::fromStdString(Project("no such folder/other.qv4d"));
    EXPECT_FALSE(window.FileSaveAsClick());

    ASSERT_EQ(fPrompter->messages.size(), 1);
    EXPECT_TRUE(fPrompter->messages[0].contains(QStringLiteral("other.qv4d"))) << fPrompter->messages[0].toStdString();
    EXPECT_EQ(ProgramData->FileName(), Project("pile.qv4d"));
    EXPECT_EQ(Caption(window), "QUARVO 2021.4.1 - Pile");
    EXPECT_TRUE(window.DataChanged());
    // The next Save goes to the last good file without asking.
    EXPECT_TRUE(window.FileSaveClick());
    // The two titles come from the two Save As calls; the final Save added none.
    EXPECT_EQ(fPrompter->dialogTitles.size(), 2);
    EXPECT_FALSE(window.DataChanged());
}

// Closing with changes asks once. Yes then meets a save dialog that gives no name, so close
// returns false and the window stays shown. Cancel also refuses the close, and only No lets the
// window close without saving.
TEST_F(MainWindowTest, YesThenCancellingTheSaveDialogKeepsTheProgramOpen)
{
    TMainForm& window = Start();
    window.Tables().TblAE2.SetChanged(true);
    fPrompter->nextAnswer = Answer::Yes;
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(fPrompter->messages, QStringList{"Do you want to save any changes?"});

    fPrompter->nextAnswer = Answer::Cancel;
    EXPECT_FALSE(window.close());
    fPrompter->nextAnswer = Answer::No;
    EXPECT_TRUE(window.close());
}

TEST_F(MainWindowTest, ASaveThatFailsKeepsTheProgramOpen)
{
    TMainForm& window = Start();
    window.Tables().TblAE2.SetChanged(true);
    fPrompter->nextAnswer = Answer::Yes;
    fPrompter->nextFileName = QString::fromStdString(Project("no such folder/pile.qv4d"));
    EXPECT_FALSE(window.close());
    // The two messages are the question whether to save and the report of the failed write. The
    // refused close keeps the changes marked.
    EXPECT_EQ(fPrompter->messages.size(), 2);
    EXPECT_TRUE(window.DataChanged());
}

// golden_downdrag_si.qv4d is stored with units 2. Units 1 after New therefore show that the new
// project starts from defaults and does not keep the old project's unit system.
TEST_F(MainWindowTest, NewAsksFirstAndStartsOver)
{
    const std::string pile = CopyFixture("golden_downdrag_si.qv4d", "pile.qv4d");
    TMainForm& window = Start({QString::fromStdString(pile)});
    ASSERT_EQ(ProgramData->Units(), 2);
    window.Tables().TblSettlement2.SetChanged(true);

    // Cancel leaves everything in place; No drops the changes and starts the default project with
    // a clean flag and its caption.
    fPrompter->nextAnswer = Answer::Cancel;
    window.FileNewClick();
    EXPECT_EQ(ProgramData->FileName(), pile);

    fPrompter->nextAnswer = Answer::No;
    window.FileNewClick();
    EXPECT_EQ(ProgramData->FileName(), "NewQUARVO.qv4d");
    EXPECT_EQ(ProgramData->Units(), 1);
    EXPECT_FALSE(window.DataChanged());
    EXPECT_EQ(Caption(window), "QUARVO 2021.4.1 - NewQUARVO");
}

// The file has the .qvd extension and is opened through the Open dialog. UserTz being set
// afterwards shows that its content reached the project, and no message was raised.
TEST_F(MainWindowTest, OpenTakesTheReaderOfTheExtension)
{
    TMainForm& window = Start();
    const std::string older = CopyFixture("older_curves.qvd", "curves.qvd");
    fPrompter->nextFileName = QString::fromStdString(older);
    fPrompter->nextFilterIndex = 1;
    window.FileOpenClick();
    EXPECT_EQ(fPrompter->dialogTitles, QStringList{"Open"});
    EXPECT_EQ(ProgramData->FileName(), older);
    EXPECT_TRUE(ProgramData->UserTz);
    EXPECT_TRUE(fPrompter->messages.isEmpty());
}

// File2 is empty, so reading skips it and finds two recent files, with /p/b.qv4d second. On close
// the list is written back packed: b moves to File2 and File3 becomes empty. The changed editor
// path is written too.
TEST_F(MainWindowTest, ReadsItsSettingsAndWritesThemOnClose)
{
    SetSetting("Word Processor", "/usr/bin/editor");
    SetSetting("File1", "/p/a.qv4d");
    SetSetting("File2", "");
    SetSetting("File3", "/p/b.qv4d");
    TMainForm& window = Start();
    EXPECT_EQ(window.WordProcessor(), "/usr/bin/editor");
    EXPECT_EQ(window.RecentFiles().NumberPrevFile(), 2);
    EXPECT_EQ(window.RecentFiles().PrevFile()[1], "/p/b.qv4d");

    window.SetWordProcessor("/usr/bin/other");
    EXPECT_TRUE(window.close());
    EXPECT_EQ(Setting("Word Processor"), "/usr/bin/other");
    EXPECT_EQ(Setting("File2"), "/p/b.qv4d");
    EXPECT_EQ(Setting("File3"), "");
}

// The fixture's temporary folder holds no settings, so no editor path is stored and the recent
// list starts empty.
TEST_F(MainWindowTest, WithoutSettingsTheDesktopOpensTextFiles)
{
    TMainForm& window = Start();
    EXPECT_TRUE(window.WordProcessor().isEmpty());
    EXPECT_EQ(window.RecentFiles().NumberPrevFile(), 0);
}

// Eleven opens into a list of ten. pile0, the oldest, drops out; pile10 is first and pile1 tenth.
// The settings keys count from 1, so File10 holds the tenth entry.
TEST_F(MainWindowTest, TheRecentListKeepsTenAndTheSettingsFollow)
{
    TMainForm& window = Start();
    for (int i = 0; i < 11; ++i)
        window.OpenFileName(CopyFixture("minimal_clay.qv4d", "pile" + std::to_string(i) + ".qv4d"), 1);
    const TRecentFiles& recent = window.RecentFiles();
    EXPECT_EQ(recent.NumberPrevFile(), 10);
    EXPECT_EQ(recent.PrevFile()[0], Project("pile10.qv4d"));
    EXPECT_EQ(recent.PrevFile()[9], Project("pile1.qv4d"));
    EXPECT_EQ(Setting("File10").toStdString(), Project("pile1.qv4d"));

    // The File menu lists them, named within the current folder.
    emit window.Menus().FileMenu->aboutToShow();
    EXPECT_TRUE(window.Menus().RecentFiles[9]->isVisible());
    EXPECT_EQ(window.Menus().RecentFiles[0]->text(), "1 pile10.qv4d");
    EXPECT_TRUE(window.Menus().RecentFilesSeparator->isVisible());

    // Choosing one opens it and moves it up.
    window.Menus().RecentFiles[4]->trigger();
    EXPECT_EQ(ProgramData->FileName(), Project("pile6.qv4d"));
    EXPECT_EQ(recent.PrevFile()[0], Project("pile6.qv4d"));
    EXPECT_EQ(recent.PrevFile()[4], Project("pile7.qv4d"));
}

// A recent file that is gone, or that became a folder, cannot be opened: the message names it, and
// the project that was open stays open, with its caption and its data.
TEST_F(MainWindowTest, ARecentFileThatCannotBeOpenedLeavesTheOpenProject)
{
    const std::string gone = CopyFixture("minimal_clay.qv4d", "gone.qv4d");
    const std::string folder = CopyFixture("minimal_clay.qv4d", "folder.qv4d");
    const std::string pile = CopyFixture("eight_field_layers.qv4d", "pile.qv4d");
    // gone is opened from the command line, then folder and pile, so the newest, pile, is first in
    // the list.
    TMainForm& window = Start({QString::fromStdString(gone)});
    window.OpenFileName(folder, 1);
    window.OpenFileName(pile, 1);
    const std::string title = ProgramData->Title;
    fs::remove(gone);
    fs::remove(folder);
    fs::create_directory(folder);
    // The recent list holds pile, folder, gone.
    for (const auto& [item, name] : {std::pair{2, gone}, std::pair{1, folder}}) {
        SCOPED_TRACE(name);
        fPrompter->messages.clear();
        // The menu is refilled before each trigger, so that each action stands for the current
        // list after the previous attempt.
        emit window.Menus().FileMenu->aboutToShow();
        window.Menus().RecentFiles[static_cast<std::size_t>(item)]->trigger();
        ASSERT_EQ(fPrompter->messages.size(), 1);
        EXPECT_TRUE(fPrompter->messages[0].contains(QString::fromStdString(name))) << fPrompter->messages[0].toStdString();
        EXPECT_EQ(Caption(window).toStdString(), "QUARVO 2021.4.1 - Pile");
        EXPECT_EQ(ProgramData->FileName(), pile);
        EXPECT_EQ(ProgramData->Title, title);
        // NeedsSaveAs staying false shows that the failed open did not detach the project from its
        // file.
        EXPECT_FALSE(ProgramData->NeedsSaveAs());
    }
}

// Opening the file that is already first neither adds a second entry nor rewrites the settings.
// The File2 value written behind the window's back therefore survives.
TEST_F(MainWindowTest, OpeningTheFirstRecentFileLeavesListAndSettingsUntouched)
{
    const std::string pile = CopyFixture("minimal_clay.qv4d", "pile.qv4d");
    TMainForm& window = Start({QString::fromStdString(pile)});
    SetSetting("File2", "written elsewhere");
    window.OpenFileName(pile, 1);
    EXPECT_EQ(window.RecentFiles().NumberPrevFile(), 1);
    EXPECT_EQ(Setting("File2"), "written elsewhere");
}

// A drag that names a .qv4d file is accepted as it enters and opened on the drop. The second drop
// reuses the same mime data with a .txt URL and must leave the open project alone.
TEST_F(MainWindowTest, ADroppedProjectIsOpened)
{
    const std::string pile = CopyFixture("minimal_clay.qv4d", "dropped.qv4d");
    TMainForm& window = Start();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(pile))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    EXPECT_EQ(ProgramData->FileName(), pile);

    // A file of another kind is not opened.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(CopyFixture("minimal_clay.qv4d", "notes.txt")))});
    QDropEvent other(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &other);
    EXPECT_EQ(ProgramData->FileName(), pile);
}

// Only files are opened when dropped: a folder or a pipe named like a project is refused as the
// drag enters, and a drop of one leaves the open project and says nothing.
TEST_F(MainWindowTest, ADroppedFolderOrPipeIsNotOpened)
{
    const std::string pile = CopyFixture("minimal_clay.qv4d", "pile.qv4d");
    TMainForm& window = Start({QString::fromStdString(pile)});
    fs::create_directory(Project("folder.qv4d"));
    // mkfifo makes a named pipe, an entry named like a project that is not a regular file; a
    // nonzero return would leave no pipe to test.
    ASSERT_EQ(::mkfifo(Project("pipe.qv4d").c_str(), 0600), 0);
    for (const char* name : {"folder.qv4d", "pipe.qv4d"}) {
        SCOPED_TRACE(name);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(Project(name)))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        EXPECT_EQ(ProgramData->FileName(), pile);
        EXPECT_EQ(Caption(window), "QUARVO 2021.4.1 - Pile");
        EXPECT_TRUE(fPrompter->messages.isEmpty()) << fPrompter->messages.join("|").toStdString();
    }
}

// With pile.qv4p beside pile.qv4d, opening the project shows results: ShowOutput is set,
// SpeedButton8 is enabled and the load plot has lines in units 2.
TEST_F(MainWindowTest, AProjectWithResultsEnablesTheResultButtons)
{
    const std::string pile = CopyFixture("golden_downdrag_si.qv4d", "pile.qv4d");
    CopyFixture("golden_downdrag_si.qv4p", "pile.qv4p");
    TMainForm& window = Start({QString::fromStdString(pile)});
    EXPECT_TRUE(window.ShowOutput);
    EXPECT_TRUE(window.Menus().SpeedButton8->isEnabled());
    EXPECT_GT(window.Plots().pltLoad.LineCount(), 0);
    EXPECT_EQ(window.Plots().pltLoad.Units(), 2);

    // A truncated plot-data file is no result, and opening says nothing about it.
    const std::string text = [&] {
        std::ifstream in(Project("pile.qv4p"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // Half of the text is written back, so the plot data ends in the middle. Reopening then turns
    // the result display off without a message.
    std::ofstream(Project("pile.qv4p"), std::ios::trunc) << text.substr(0, text.size() / 2);
    window.OpenFileName(pile, 1);
    EXPECT_FALSE(window.ShowOutput);
    EXPECT_FALSE(window.Menus().SpeedButton8->isEnabled());
    EXPECT_TRUE(fPrompter->messages.isEmpty());
}

// This hand-written content is no complete project. The open reports it once and leaves a project
// that is unchanged but needs a name to be saved.
TEST_F(MainWindowTest, AFileThatCannotBeReadIsReportedAndLeavesAProjectWithoutFile)
{
    TMainForm& window = Start();
    std::ofstream(Project("broken.qv4d")) << "Title\r\n10 0 1\r\n1 1\r\nx\r\n";
    window.OpenFileName(Project("broken.qv4d"), 1);
    EXPECT_EQ(fPrompter->messages.size(), 1);
    EXPECT_FALSE(window.DataChanged());
    // Saving it asks for a name, so the damaged file is not overwritten by what could be read.
    EXPECT_TRUE(ProgramData->NeedsSaveAs());
}

}  // namespace

namespace {

// Each action is triggered from a clean changed flag. It must set its project field and mark the
// project changed; the action's object name tags any failure.
TEST_F(MainWindowTest, OptionSwitchesMarkTheProjectChanged)
{
    TMainForm& window = Start();
    const TMainMenus& m = window.Menus();
    struct Switch {
        QAction* action;
        std::function<bool()> isSet;
    };
    // LoadMethod[2] sets Nloadmethod to 2, and Downdrag1 sets downdrag to 1, so for these entries
    // the action's index or name matches the stored value.
    const std::vector<Switch> switches{
        {m.TzEntered, [] { return ProgramData->UserTz; }},
        {m.QwEntered, [] { return ProgramData->UserQw; }},
        {m.LoadMethod[2], [] { return ProgramData->Nloadmethod == 2; }},
        {m.Downdrag1, [] { return ProgramData->downdrag == 1; }},
        {m.ApplyFactors, [] { return ProgramData->ModTZ == 1; }},
        {m.ApplyQwFactors, [] { return ProgramData->ModQw == 1; }},
    };
    for (const Switch& option : switches) {
        window.SetDataChanged(false);
        option.action->trigger();
        EXPECT_TRUE(option.isSet()) << option.action->objectName().toStdString();
        EXPECT_TRUE(window.DataChanged()) << option.action->objectName().toStdString();
    }
    // Choosing what is already chosen changes nothing.
    window.SetDataChanged(false);
    m.TzEntered->trigger();
    m.LoadMethod[2]->trigger();
    EXPECT_FALSE(window.DataChanged());
}

// The new project already has units 1, so EnglishUnits changes nothing. SI divides the stored
// length of 10 by 39.37007874, about 0.254, sets units 2 in the project and in the D2 table, and
// marks the change.
TEST_F(MainWindowTest, TheUnitSwitchRescalesAndMarksTheProjectChanged)
{
    TMainForm& window = Start();
    ProgramData->PLength = 10;
    window.Menus().EnglishUnits->trigger();
    EXPECT_FALSE(window.DataChanged());
    window.Menus().SIUnits->trigger();
    EXPECT_EQ(ProgramData->Units(), 2);
    EXPECT_NEAR(static_cast<double>(ProgramData->PLength), 10 / 39.37007874, 1e-12);
    EXPECT_EQ(window.Tables().D2.Units(), 2);
    EXPECT_TRUE(window.DataChanged());
}

}  // namespace

namespace {

// After a run, plot data cut to three quarters is reported with the run-error message and leaves
// no output. Reading the full copy afterwards shows output and adds no message, so the count stays
// at 1.
TEST_F(MainWindowTest, PlotDataThatEndsEarlyAfterARunIsReported)
{
    const std::string pile = CopyFixture("golden_downdrag_si.qv4d", "pile.qv4d");
    TMainForm& window = Start({QString::fromStdString(pile)});
    const std::string text = [&] {
        std::ifstream in(QUARVO_TEST_DATA_DIR "/golden_downdrag_si.qv4p");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::ofstream(Project("pile.qv4p"), std::ios::trunc) << text.substr(0, text.size() * 3 / 4);
    window.ReadResults(Project("pile.qv4p"));
    EXPECT_FALSE(window.ShowOutput);
    EXPECT_EQ(fPrompter->messages, QStringList{"An error occured in running the main program."});

    CopyFixture("golden_downdrag_si.qv4p", "pile.qv4p");
    window.ReadResults(Project("pile.qv4p"));
    EXPECT_TRUE(window.ShowOutput);
    EXPECT_EQ(fPrompter->messages.size(), 1);
}

}  // namespace
