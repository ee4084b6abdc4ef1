// The enabling and checking of the menus and the toolbar, and the commands that reach outside the
// program: the text editor, the manuals and the update check.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

#include "desktop_without_programs.h"
#include "help_files.h"
#include "main_window_fixture.h"
#include "program_data.h"
#include "program_version.h"
#include "text_file_viewer.h"
#include "wait_until.h"

namespace {

namespace fs = std::filesystem;

// Records the addresses the program asks the desktop to open, instead of opening them.
class OpenedAddresses : public QObject {
    Q_OBJECT
public:
    // Takes over the schemes the manuals and the update check use, so opening one of them only
    // records the address.
    OpenedAddresses()
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Gives the schemes back to the desktop, so no later test's address reaches this object once
    // it is gone.
    ~OpenedAddresses() override
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Invokable so that QDesktopServices can call it by the name given to setUrlHandler.
    Q_INVOKABLE void open(const QUrl& address) { addresses << address; }

    QList<QUrl> addresses;
};

class CommandsTest : public MainWindowTest {
protected:
    // Emitting aboutToShow without showing the menu makes the window bring its items' enabled and
    // checked states up to date, which is why the tests read them only after it; the toolbar
    // buttons change as soon as a command is triggered.
    static void Open(QMenu* menu) { emit menu->aboutToShow(); }
};

TEST_F(CommandsTest, UserCurvesOfBothKindsDisableTheSoilLayers)
{
    TMainForm& window = Start();
    const TMainMenus& m = window.Menus();
    EXPECT_TRUE(m.SpeedButton7->isEnabled());
    EXPECT_FALSE(m.SpeedButton14->isEnabled());
    // Entering both kinds of curves by hand takes away button 7 and the soil layer coordinates and
    // brings buttons 14 and 15, while the other data items stay on; the Tz entered item is then
    // the checked one.
    m.TzEntered->trigger();
    m.QwEntered->trigger();
    EXPECT_FALSE(m.SpeedButton7->isEnabled());
    EXPECT_TRUE(m.SpeedButton14->isEnabled());
    EXPECT_TRUE(m.SpeedButton15->isEnabled());
    Open(m.DataMenu);
    EXPECT_FALSE(m.SoilLayerCoordinates1->isEnabled());
    EXPECT_TRUE(m.SoilParameters1->isEnabled());
    EXPECT_TRUE(m.PileProperties1->isEnabled());
    EXPECT_TRUE(m.DataTitle->isEnabled());
    Open(m.OptionsMenu);
    EXPECT_TRUE(m.TzEntered->isChecked());
    EXPECT_FALSE(m.TzGenerated->isChecked());
}

TEST_F(CommandsTest, HeadLoadsEnableTheirTableInsteadOfTheTipMovements)
{
    TMainForm& window = Start();
    const TMainMenus& m = window.Menus();
    // By this test's name, the third load method is the one for head loads: its table and button
    // 17 come on, the tip movements and button 16 go off, and only it is checked.
    m.LoadMethod[2]->trigger();
    EXPECT_TRUE(m.SpeedButton17->isEnabled());
    EXPECT_FALSE(m.SpeedButton16->isEnabled());
    Open(m.DataMenu);
    EXPECT_TRUE(m.Topload1->isEnabled());
    EXPECT_FALSE(m.TipMovement1->isEnabled());
    Open(m.OptionsMenu);
    EXPECT_TRUE(m.LoadMethod[2]->isChecked());
    EXPECT_FALSE(m.LoadMethod[0]->isChecked());
}

TEST_F(CommandsTest, TheFactorButtonsFollowTheirMenuItems)
{
    TMainForm& window = Start();
    const TMainMenus& m = window.Menus();
    EXPECT_FALSE(m.SpeedButton19->isEnabled());
    EXPECT_FALSE(m.SpeedButton20->isEnabled());
    // Both factor buttons start off and come on with their menu items, as do the two factor tables
    // in the Data menu.
    m.ApplyFactors->trigger();
    m.ApplyQwFactors->trigger();
    EXPECT_TRUE(m.SpeedButton19->isEnabled());
    EXPECT_TRUE(m.SpeedButton20->isEnabled());
    Open(m.DataMenu);
    EXPECT_TRUE(m.tzfactortable->isEnabled());
    EXPECT_TRUE(m.QwFactorTable->isEnabled());
}

TEST_F(CommandsTest, WithoutPlotDataTheResultCommandsAreDisabled)
{
    // The project is copied without its .qv4p plot data beside it, so every plot, the export and
    // their buttons stay off.
    const std::string pile = CopyFixture("golden_downdrag_si.qv4d", "pile.qv4d");
    TMainForm& window = Start({QString::fromStdString(pile)});
    const TMainMenus& m = window.Menus();
    Open(m.GraphicsMenu);
    for (QAction* item : {m.mLoad, m.mDisp, m.mDispDown, m.mAxial, m.mtzcurves, m.mTip, m.ExportExcel})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    for (QAction* button : {m.SpeedButton8, m.SpeedButton21, m.SpeedButton22, m.SpeedButton10, m.SpeedButton9,
                            m.SpeedButton11})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(CommandsTest, WithDowndragOffTheSettlementPlotStaysDisabled)
{
    const std::string pile = CopyFixture("golden_downdrag_si.qv4d", "pile.qv4d");
    CopyFixture("golden_downdrag_si.qv4p", "pile.qv4p");
    TMainForm& window = Start({QString::fromStdString(pile)});
    const TMainMenus& m = window.Menus();
    Open(m.GraphicsMenu);
    EXPECT_TRUE(m.mDispDown->isEnabled());
    EXPECT_TRUE(m.SpeedButton22->isEnabled());
    // With the plot data beside the project the settlement plot is on; turning downdrag off takes
    // away only that plot and button 22, while the load plot and button 8 stay on.
    m.Downdrag1->trigger();
    Open(m.GraphicsMenu);
    EXPECT_TRUE(m.mLoad->isEnabled());
    EXPECT_FALSE(m.mDispDown->isEnabled());
    EXPECT_FALSE(m.SpeedButton22->isEnabled());
    EXPECT_TRUE(m.SpeedButton8->isEnabled());
}

TEST_F(CommandsTest, TheTextCommandsFollowTheirFiles)
{
    const std::string pile = CopyFixture("golden_downdrag_si.qv4d", "pile.qv4d");
    TMainForm& window = Start({QString::fromStdString(pile)});
    const TMainMenus& m = window.Menus();
    Open(m.ComputationMenu);
    EXPECT_TRUE(m.CompInput->isEnabled());
    EXPECT_FALSE(m.CompOutput->isEnabled());
    EXPECT_FALSE(m.CompKernel->isEnabled());
    EXPECT_TRUE(m.CompRun->isEnabled());
    // The report and notes files appear only after the start, and the next opening of the menu
    // finds them, so these items follow the files on disk; flush on a fresh ofstream leaves an
    // empty file.
    CopyFixture("golden_downdrag_si.qv4o", "pile.qv4o");
    std::ofstream(Project("pile.qv4r")).flush();
    Open(m.ComputationMenu);
    EXPECT_TRUE(m.CompOutput->isEnabled());
    EXPECT_TRUE(m.CompKernel->isEnabled());
}

TEST_F(CommandsTest, TheUnitsSubmenuChecksTheProjectsSystem)
{
    TMainForm& window = Start();
    const TMainMenus& m = window.Menus();
    Open(m.OptionsUnits);
    EXPECT_TRUE(m.EnglishUnits->isChecked());
    m.SIUnits->trigger();
    Open(m.OptionsUnits);
    EXPECT_TRUE(m.SIUnits->isChecked());
    EXPECT_FALSE(m.EnglishUnits->isChecked());
}

TEST_F(CommandsTest, AnEditorThatCannotBeStartedIsReported)
{
    const std::string pile = CopyFixture("minimal_clay.qv4d", "pile.qv4d");
    TMainForm& window = Start({QString::fromStdString(pile)});
    window.SetWordProcessor(QString::fromStdString(Project("no such editor")));
    window.Menus().CompInput->trigger();
    ASSERT_EQ(fPrompter->messages.size(), 1);
    const QStringList lines = fPrompter->messages[0].split('\n');
    // The message is two lines: the fixed first one, then one naming the editor tried and where in
    // Options to choose another.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "An error occurred in running the Word Processor");
    EXPECT_TRUE(lines[1].contains(QString::fromStdString(Project("no such editor")))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Options \u203a Selection of Text Editor"))) << lines[1].toStdString();
}

// Where the desktop has no program for the file, the user still reads it: in a window of the
// program, read-only, in a fixed-pitch font without wrapping so that the report's columns line up.
TEST_F(CommandsTest, WithoutEditorAFileTheDesktopCannotOpenIsShownInTheProgram)
{
    // Stands for a desktop with no program for any file; asked holds what it was asked to open.
    DesktopWithoutPrograms desktop;
    const std::string pile = CopyFixture("golden_downdrag_si.qv4d", "pile.qv4d");
    const std::string report = CopyFixture("golden_downdrag_si.qv4o", "pile.qv4o");
    const std::string notes = Project("pile.qv4r");
    std::ofstream(notes) << "Run notes\r\n";
    // With no text editor chosen, each command goes to the desktop first and, when it cannot open
    // the file, to a viewer in the workspace; the workspace starts empty so the viewer is its only
    // window.
    TMainForm& window = StartWithEmptyWorkspace({QString::fromStdString(pile)});
    ASSERT_TRUE(window.WordProcessor().isEmpty());
    // The report is reached both from the Computation menu and from toolbar button 5; the input
    // command shows the project itself and the kernel command the notes.
    const struct {
        QAction* command;
        std::string file;
    } commands[] = {{window.Menus().CompOutput, report}, {window.Menus().SpeedButton5, report},
                    {window.Menus().CompInput, pile}, {window.Menus().CompKernel, notes}};
    for (const auto& [command, file] : commands) {
        command->trigger();
        const QList<QMdiSubWindow*> children = window.Workspace().subWindowList();
        ASSERT_EQ(children.size(), 1);
        const auto* shown = dynamic_cast<const TTextFileViewer*>(children[0]->widget());
        ASSERT_NE(shown, nullptr);
        const TTextFileViewer& viewer = *shown;
        EXPECT_EQ(viewer.FilePath().toStdString(), file);
        EXPECT_TRUE(viewer.isVisible());
        EXPECT_TRUE(viewer.Text->isReadOnly());
        EXPECT_EQ(viewer.Text->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_TRUE(QFontInfo(viewer.Text->font()).fixedPitch());
        const QFontMetrics metrics(viewer.Text->font());
        // Equal widths for a narrow and a wide letter show that the font really draws in fixed
        // pitch, beyond what QFontInfo reports.
        EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
        std::ifstream in(file, std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The viewer gives line ends as plain newlines, so carriage returns are dropped before its
        // copied text is compared.
        std::erase(content, '\r');
        viewer.Text->selectAll();
        viewer.Text->copy();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), content);
        window.Workspace().closeAllSubWindows();
        // closeAllSubWindows only schedules the deletion; sending the deferred deletes now empties
        // the workspace, so the next command is again checked for exactly one window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Four commands, four requests: the desktop is tried every time, even for a file it declined
    // before.
    EXPECT_EQ(desktop.asked.size(), 4);

    // Asked again, the window of the file shows it as it is now, after another run.
    window.Menus().CompOutput->trigger();
    // The viewer from the first trigger stays open while the report is rewritten; the second
    // trigger still leaves one window, now with the new text and its carriage return dropped.
    std::ofstream(report, std::ios::trunc) << "Another run\r\n";
    window.Menus().CompOutput->trigger();
    const QList<QMdiSubWindow*> children = window.Workspace().subWindowList();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(dynamic_cast<const TTextFileViewer&>(*children[0]->widget()).Text->toPlainText(), "Another run\n");
    EXPECT_TRUE(fPrompter->messages.isEmpty());
}

// The toolbar's button is there before any run: with no report yet, the user is told so.
TEST_F(CommandsTest, WithoutEditorAReportNotYetWrittenIsReported)
{
    DesktopWithoutPrograms desktop;
    const std::string pile = CopyFixture("minimal_clay.qv4d", "pile.qv4d");
    TMainForm& window = StartWithEmptyWorkspace({QString::fromStdString(pile)});
    window.Menus().SpeedButton5->trigger();
    ASSERT_EQ(fPrompter->messages.size(), 1);
    // The message begins with the report's path and a colon, and no viewer is left in the
    // workspace.
    EXPECT_TRUE(fPrompter->messages[0].startsWith(QString::fromStdString(Project("pile.qv4o")) + ": "))
        << fPrompter->messages[0].toStdString();
    EXPECT_TRUE(window.Workspace().subWindowList().isEmpty());
}

TEST_F(CommandsTest, TheEditorGetsTheFileAsItsOneArgument)
{
    // A file name that a shell would split and expand.
    const std::string pile = CopyFixture("minimal_clay.qv4d", "pile $(touch x); y.qv4d");
    TMainForm& window = Start({QString::fromStdString(pile)});
    const std::string editor = Project("editor.sh");
    const std::string record = Project("arguments.txt");
    // The record appears whole: written aside, then renamed.
    std::ofstream(editor) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record << ".part' && mv '" << record
                          << ".part' '" << record << "'\n";
    fs::permissions(editor, fs::perms::owner_all);
    window.SetWordProcessor(QString::fromStdString(editor));
    window.Menus().SpeedButton5->trigger();
    // The editor runs on its own, so the test waits until the record exists.
    WaitUntil([&record] { return fs::exists(record); });
    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    // One argument, the report's path, made from the project name with .qv4d replaced by .qv4o;
    // with no file x made, no shell read the name.
    EXPECT_EQ(argument, Project("pile $(touch x); y.qv4o"));
    EXPECT_FALSE(fs::exists(Project("x")));
    EXPECT_TRUE(fPrompter->messages.isEmpty());
}

TEST_F(CommandsTest, TheManualsAreDocumentsBesideTheProgram)
{
    OpenedAddresses desktop;
    const fs::path programFolder = Project("program");
    fs::create_directories(programFolder);
    // The program is given its own folder, which is where the manuals are looked for.
    TMainForm& window = Start({}, programFolder.string());
    window.Menus().UsersManual1->trigger();
    window.Menus().TechnicalManual1->trigger();
    EXPECT_TRUE(desktop.addresses.isEmpty()) << "a manual that is not there opens nothing";
    EXPECT_TRUE(fPrompter->messages.isEmpty());

    // A file under each manual's name is enough for its command to hand it on, here with only a
    // PDF header line in it.
    for (THelpDocument document : {THelpDocument::UsersManual, THelpDocument::TechnicalManual})
        std::ofstream(programFolder / HelpDocumentFileName(document)) << "%PDF-1.4\n";
    window.Menus().UsersManual1->trigger();
    window.Menus().TechnicalManual1->trigger();
    // Each manual opens as a local file URL beside the program, in the order the commands were
    // given.
    ASSERT_EQ(desktop.addresses.size(), 2);
    EXPECT_EQ(desktop.addresses[0].toLocalFile().toStdString(),
              (programFolder / HelpDocumentFileName(THelpDocument::UsersManual)).string());
    EXPECT_EQ(desktop.addresses[1].toLocalFile().toStdString(),
              (programFolder / HelpDocumentFileName(THelpDocument::TechnicalManual)).string());
}

TEST_F(CommandsTest, TheUpdateCheckOpensTheAddressOfItsSetting)
{
    OpenedAddresses desktop;
    TMainForm& window = Start();
    window.Menus().CheckforUpdates1->trigger();
    // With no address set, the user is told so and nothing is opened.
    EXPECT_EQ(fPrompter->messages, QStringList{NoUpdateCheckAddressMessage});
    EXPECT_TRUE(desktop.addresses.isEmpty());

    SetSetting(UpdateCheckAddressSetting, "https://updates.example.com/");
    // A window started after the setting is written opens the address that UpdateCheckAddress
    // makes of it.
    TMainForm& configured = Start();
    configured.Menus().CheckforUpdates1->trigger();
    ASSERT_EQ(desktop.addresses.size(), 1);
    EXPECT_EQ(desktop.addresses[0].toString().toStdString(),
              *UpdateCheckAddress("https://updates.example.com/"));
}

}  // namespace

#include "commands_test.moc"
