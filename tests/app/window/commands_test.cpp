// The enabling and checking of the menus and the toolbar, and the commands that reach outside the
// program: the text editor, the manuals and the update check.
#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <fstream>

#include "help_files.h"
#include "main_window_fixture.h"
#include "program_data.h"
#include "program_version.h"

namespace {

namespace fs = std::filesystem;

// Records the addresses the program asks the desktop to open, instead of opening them.
class OpenedAddresses : public QObject {
    Q_OBJECT
public:
    OpenedAddresses()
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedAddresses() override
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    Q_INVOKABLE void open(const QUrl& address) { addresses << address; }

    QList<QUrl> addresses;
};

class CommandsTest : public MainWindowTest {
protected:
    static void Open(QMenu* menu) { emit menu->aboutToShow(); }
};

TEST_F(CommandsTest, UserCurvesOfBothKindsDisableTheSoilLayers)
{
    TMainForm& window = Start();
    const TMainMenus& m = window.Menus();
    EXPECT_TRUE(m.SpeedButton7->isEnabled());
    EXPECT_FALSE(m.SpeedButton14->isEnabled());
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
    EXPECT_EQ(fPrompter->messages, QStringList{"An error occurred in running the Word Processor"});
}

TEST_F(CommandsTest, TheEditorGetsTheFileAsItsOneArgument)
{
    // A file name that a shell would split and expand.
    const std::string pile = CopyFixture("minimal_clay.qv4d", "pile $(touch x); y.qv4d");
    TMainForm& window = Start({QString::fromStdString(pile)});
    const std::string editor = Project("editor.sh");
    const std::string record = Project("arguments.txt");
    std::ofstream(editor) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record << "'\n";
    fs::permissions(editor, fs::perms::owner_all);
    window.SetWordProcessor(QString::fromStdString(editor));
    window.Menus().SpeedButton5->trigger();
    for (int wait = 0; wait < 100 && !fs::exists(record); ++wait)
        QTest::qWait(20);
    QTest::qWait(50);
    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, Project("pile $(touch x); y.qv4o"));
    EXPECT_FALSE(fs::exists(Project("x")));
    EXPECT_TRUE(fPrompter->messages.isEmpty());
}

TEST_F(CommandsTest, TheManualsAreDocumentsBesideTheProgram)
{
    OpenedAddresses desktop;
    const fs::path programFolder = Project("program");
    fs::create_directories(programFolder);
    TMainForm& window = Start({}, programFolder.string());
    window.Menus().UsersManual1->trigger();
    window.Menus().TechnicalManual1->trigger();
    EXPECT_TRUE(desktop.addresses.isEmpty()) << "a manual that is not there opens nothing";
    EXPECT_TRUE(fPrompter->messages.isEmpty());

    for (THelpDocument document : {THelpDocument::UsersManual, THelpDocument::TechnicalManual})
        std::ofstream(programFolder / HelpDocumentFileName(document)) << "%PDF-1.4\n";
    window.Menus().UsersManual1->trigger();
    window.Menus().TechnicalManual1->trigger();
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
    EXPECT_EQ(fPrompter->messages, QStringList{NoUpdateCheckAddressMessage});
    EXPECT_TRUE(desktop.addresses.isEmpty());

    SetSetting(UpdateCheckAddressSetting, "https://updates.example.com/");
    TMainForm& configured = Start();
    configured.Menus().CheckforUpdates1->trigger();
    ASSERT_EQ(desktop.addresses.size(), 1);
    EXPECT_EQ(desktop.addresses[0].toString().toStdString(),
              *UpdateCheckAddress("https://updates.example.com/"));
}

}  // namespace

#include "commands_test.moc"
