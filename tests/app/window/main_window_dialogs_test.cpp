// The windows the main window's commands open besides tables and plots: the project dialogs with
// their open flags, the about box, the elevation views and the export dialog.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "about_box.h"
#include "data_edit_field.h"
#include "export_dlg.h"
#include "graph_plot.h"
#include "main_window_fixture.h"
#include "options_dialog.h"
#include "pile_properties_dialog.h"
#include "program_data.h"
#include "qw_factors_dialog.h"
#include "side_view.h"
#include "title_dialog.h"

namespace {

namespace fs = std::filesystem;

// Fixture for the dialog tests. Each test starts the main window itself through StartActive, so a
// test that needs a project on the command line can pass it. The helpers give commands, count
// child windows and drive modal windows.
class MainWindowDialogsTest : public MainWindowTest {
protected:
    // Starts the program with the given command-line arguments, makes its window active and waits
    // until the window system reports it active, so that focus and keys reach it. The wait uses
    // EXPECT rather than ASSERT because this helper returns a value.
    TMainForm& StartActive(const QStringList& arguments = {})
    {
        TMainForm& window = Start(arguments);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        Settle();
        return window;
    }

    // An example project in the test's folder, as the user would open it.
    std::string Example(const std::string& name)
    {
        const std::string pile = Project(name);
        // Overwriting lets the same example be copied twice in one test. A missing example throws
        // std::filesystem::filesystem_error.
        fs::copy_file(fs::path(QUARVO_SOURCE_DIR) / "examples" / name, pile, fs::copy_options::overwrite_existing);
        return pile;
    }

    // Creation order does not change when another child comes to the front, so Children()[0] is
    // always the first child made.
    QList<QMdiSubWindow*> Children() const { return fWindow->Workspace().subWindowList(QMdiArea::CreationOrder); }

    // The elevation views shown in the workspace.
    int SideViews() const
    {
        int views = 0;
        // A child counts only when its widget is a TDlgSideView and it is visible; hidden views
        // are not counted.
        for (QMdiSubWindow* child : Children())
            if (dynamic_cast<TDlgSideView*>(child->widget()) != nullptr && child->isVisible())
                ++views;
        return views;
    }

    // Emits the menu's aboutToShow signal without showing the menu, so whatever is connected to it
    // runs as if the user had opened the menu.
    static void OpenMenu(QMenu* menu) { emit menu->aboutToShow(); }

    // Lets the events of the moment run and frees the windows that closed.
    static void Settle()
    {
        // Two passes: events posted while the first pass runs are handled by the second.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Deletes the windows that closed with deferred deletion, so anything cleared when they
        // are destroyed is seen by the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The user selects the field's text and types over it, then leaves it with Tab.
    static void Enter(QLineEdit* field, const QString& text)
    {
        // The click gives the field the focus as a user's click would. selectAll comes after it,
        // so the typed text replaces the whole value, and Tab leaves the field so that it commits.
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        Settle();
    }

    // Runs a modal window's command; inspect sees the modal window, which is then closed.
    static void WithModal(QAction* command, const std::function<void(QWidget*)>& inspect)
    {
        // Wraps the action in a command so that both overloads share one implementation.
        WithModal([command] { command->trigger(); }, inspect);
    }
    static void WithModal(const std::function<void()>& command, const std::function<void(QWidget*)>& inspect)
    {
        bool inspected = false;
        // The zero-time timer fires only once events are processed, that is, inside the modal
        // window's own event loop, which keeps command from returning. If command opens no modal
        // loop, the timer has not fired when command returns, and the check on inspected fails.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            inspect(modal);
            inspected = true;
            // Closing the modal window ends its loop, so command returns; a null modal is only
            // reported to inspect.
            if (modal != nullptr)
                modal->close();
        });
        // Runs the command whose modal window the timer inspects and closes.
        command();
        EXPECT_TRUE(inspected);
    }
};

// One dialog command: its menu item, its toolbar button (none when the button stays disabled)
// and the dialog the main window keeps open for it.
struct DialogCommand {
    // Used for test names and printed parameters.
    const char* name;
    std::function<QAction*(const TMainMenus&)> item;
    // Null when the toolbar button stays disabled; the test then uses the menu item a second time.
    std::function<QAction*(const TMainMenus&)> button;
    std::function<QWidget*(const TMainForm&)> dialog;
    // Window title the dialog must show.
    const char* caption;
};

void PrintTo(const DialogCommand& command, std::ostream* out)
{
    *out << command.name;
}

class DialogCommands : public MainWindowDialogsTest, public ::testing::WithParamInterface<DialogCommand> {};

// Opens the dialog, brings another child in front, and raises the dialog again. It then closes it
// and opens it afresh.
TEST_P(DialogCommands, OpenOneDialogPerFlagAndRaiseItWhenAskedAgain)
{
    TMainForm& window = StartActive();
    const TMainMenus& m = window.Menus();
    // The Q-w factor item is offered when the factors apply.
    window.Menus().ApplyQwFactors->trigger();
    // Runs the Data menu's update after the factor switch, as opening the menu would.
    OpenMenu(m.DataMenu);
    const DialogCommand& command = GetParam();
    ASSERT_EQ(command.dialog(window), nullptr);
    // Children already present, such as the elevation view of the start, are the baseline for the
    // counts below.
    const auto before = Children().size();

    command.item(m)->trigger();
    Settle();
    QWidget* dialog = command.dialog(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), command.caption);
    // One command adds exactly one child window.
    EXPECT_EQ(Children().size(), before + 1);
    EXPECT_EQ(window.Workspace().activeSubWindow()->widget(), dialog);

    // Another window comes in front; the command raises the dialog it has, from the menu or the
    // toolbar alike.
    m.SoilLayerCoordinates1->trigger();
    Settle();
    // Makes sure the dialog really is behind, so the next checks prove that the command raised it.
    ASSERT_NE(window.Workspace().activeSubWindow()->widget(), dialog);
    (command.button ? command.button(m) : command.item(m))->trigger();
    Settle();
    EXPECT_EQ(command.dialog(window), dialog);
    EXPECT_EQ(window.Workspace().activeSubWindow()->widget(), dialog);
    // before + 2 counts the dialog plus the soil-layer window; the second command did not add a
    // second dialog.
    EXPECT_EQ(Children().size(), before + 2);

    // Closing clears the flag; the command then makes a new dialog.
    window.Workspace().activeSubWindow()->close();
    Settle();
    EXPECT_EQ(command.dialog(window), nullptr);
    command.item(m)->trigger();
    Settle();
    EXPECT_NE(command.dialog(window), nullptr);
}

// The name generator gives test names such as
// MainWindow/DialogCommands.OpenOneDialogPerFlagAndRaiseItWhenAskedAgain/Title.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, DialogCommands,
    ::testing::Values(
        DialogCommand{"Title", [](const TMainMenus& m) { return m.DataTitle; },
                      [](const TMainMenus& m) { return m.SpeedButton12; },
                      [](const TMainForm& w) -> QWidget* { return w.TitleDialog(); }, "Project Title"},
        DialogCommand{"PileProperties", [](const TMainMenus& m) { return m.material; },
                      [](const TMainMenus& m) { return m.SpeedButton13; },
                      [](const TMainForm& w) -> QWidget* { return w.PilePropertiesDialog(); }, "Pile Properties"},
        DialogCommand{"QwFactors", [](const TMainMenus& m) { return m.QwFactorTable; }, nullptr,
                      [](const TMainForm& w) -> QWidget* { return w.QwFactorsDialog(); },
                      "Enter Modifications Factors for Tip Resistance"},
        DialogCommand{"TextEditor", [](const TMainMenus& m) { return m.CompText; }, nullptr,
                      [](const TMainForm& w) -> QWidget* { return w.OptionsDialog(); }, "Control Options"}),
    [](const ::testing::TestParamInfo<DialogCommand>& info) { return std::string(info.param.name); });

// Keys typed at once into a dialog that its command has just opened, or brought back to the front
// after another child window, go to its first field as into a field reached by Tab: a digit
// replaces the value shown, an operator continues it.
struct FirstKeysCase {
    const char* name;
    std::function<QAction*(const TMainMenus&)> command;
    std::function<ProjectDialog*(const TMainForm&)> dialog;
    // Pointer to the TProgramData member that the dialog writes back; it is read after the dialog
    // closes.
    long double TProgramData::*value;
    // When true, the title dialog comes in front before the command is given again.
    bool broughtBack;
    const char* typed;
    // Expected value of the member, compared exactly.
    long double stored;
};

void PrintTo(const FirstKeysCase& c, std::ostream* out)
{
    *out << c.name;
}

// Fixture for the cases of keys typed into a dialog as soon as its command has run.
class FirstKeysInADialog : public MainWindowDialogsTest, public ::testing::WithParamInterface<FirstKeysCase> {
protected:
    // The keys as the keyboard sends them: to whatever has the focus in the main window.
    void UserTypes(const char* keys) const
    {
        // Sends one key per character, up to the terminating null.
        for (const char* key = keys; *key != '\0'; ++key)
            QTest::keyClick(fWindow->windowHandle(), *key);
    }
};

TEST_P(FirstKeysInADialog, ReplaceTheFirstFieldsValue)
{
    const FirstKeysCase& c = GetParam();
    TMainForm& window = StartActive();
    const TMainMenus& m = window.Menus();
    // The Q-w factor item is offered when the factors apply.
    m.ApplyQwFactors->trigger();
    OpenMenu(m.DataMenu);
    // The known starting values tell replacing from continuing. With PLength 12, "5" gives 5, not
    // 125 or 512, and "-6" continues the value to 12 - 6 = 6.
    ProgramData->PLength = 12;
    // QFactor 0.9 with "1" gives 1, not 0.91 or 10.9.
    ProgramData->QFactor = 0.9L;

    c.command(m)->trigger();
    // The settling lets the first command finish before the title dialog takes the front.
    if (c.broughtBack) {
        Settle();
        m.DataTitle->trigger();
        Settle();
        c.command(m)->trigger();
    }
    UserTypes(c.typed);
    // Tab leaves the field and commits the typed text before the dialog closes.
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    ProjectDialog* dialog = c.dialog(window);
    ASSERT_NE(dialog, nullptr);
    // Closing through its sub-window is what makes the dialog write its fields back.
    dialog->SubWindow()->close();
    Settle();

    EXPECT_EQ(c.dialog(window), nullptr);
    // The exact comparison holds because 5, 6 and 1 are exact in long double.
    EXPECT_EQ((*ProgramData).*c.value, c.stored);
    EXPECT_TRUE(fPrompter->messages.isEmpty()) << fPrompter->messages.join('|').toStdString();
}

// Named lambdas shared among the cases below.
const auto PileProperties = [](const TMainMenus& m) { return m.material; };
const auto PilePropertiesDialog = [](const TMainForm& w) -> ProjectDialog* { return w.PilePropertiesDialog(); };
const auto QwFactors = [](const TMainMenus& m) { return m.QwFactorTable; };
const auto QwFactorsDialog = [](const TMainForm& w) -> ProjectDialog* { return w.QwFactorsDialog(); };

INSTANTIATE_TEST_SUITE_P(
    MainWindow, FirstKeysInADialog,
    ::testing::Values(
        FirstKeysCase{"PileLengthOnOpening", PileProperties, PilePropertiesDialog, &TProgramData::PLength, false,
                      "5", 5},
        FirstKeysCase{"PileLengthBroughtBack", PileProperties, PilePropertiesDialog, &TProgramData::PLength, true,
                      "5", 5},
        FirstKeysCase{"OperatorContinuesThePileLength", PileProperties, PilePropertiesDialog, &TProgramData::PLength,
                      false, "-6", 6},
        FirstKeysCase{"QMultiplierOnOpening", QwFactors, QwFactorsDialog, &TProgramData::QFactor, false, "1", 1},
        FirstKeysCase{"QMultiplierBroughtBack", QwFactors, QwFactorsDialog, &TProgramData::QFactor, true, "1", 1}),
    [](const ::testing::TestParamInfo<FirstKeysCase>& info) { return std::string(info.param.name); });

// A title typed into the open dialog is already in the project data. Closing the main window
// therefore asks to save, and Cancel refuses the close.
TEST_F(MainWindowDialogsTest, ANewTitleMakesClosingAskToSave)
{
    TMainForm& window = StartActive();
    window.Menus().DataTitle->trigger();
    Settle();
    TdlgTitle* title = window.TitleDialog();
    ASSERT_NE(title, nullptr);
    title->TitleMemo->setFocus();
    title->TitleMemo->selectAll();
    QTest::keyClicks(title->TitleMemo, "Pier 7");

    // With Cancel the window stays open, so close() returns false.
    fPrompter->nextAnswer = Prompter::Answer::Cancel;
    EXPECT_FALSE(window.close());
    EXPECT_EQ(ProgramData->Title, "Pier 7");
    EXPECT_EQ(fPrompter->messages, QStringList{"Do you want to save any changes?"});
}

// Opening the pile dialog and putting another dialog in front leaves the project unchanged. Only a
// value entered through the raised dialog makes closing ask.
TEST_F(MainWindowDialogsTest, AnEditedPileMakesClosingAskToSaveWhileLookingDoesNot)
{
    TMainForm& window = StartActive();
    window.Menus().material->trigger();
    Settle();
    TfrmMaterial* pile = window.PilePropertiesDialog();
    ASSERT_NE(pile, nullptr);
    window.Menus().DataTitle->trigger();
    Settle();
    EXPECT_FALSE(window.DataChanged());

    // The toolbar button raises the existing pile dialog, so Enter types into its field.
    window.Menus().SpeedButton13->trigger();
    Settle();
    Enter(pile->DataPL, "600");
    fPrompter->nextAnswer = Prompter::Answer::Cancel;
    EXPECT_FALSE(window.close());
    EXPECT_EQ(ProgramData->PLength, 600);
    EXPECT_EQ(fPrompter->messages, QStringList{"Do you want to save any changes?"});
}

// The editor path is written back when the dialog closes, and it reaches the settings when the
// main window closes.
TEST_F(MainWindowDialogsTest, TheTextEditorDialogSetsTheEditorOfTheProgram)
{
    TMainForm& window = StartActive();
    window.Menus().CompText->trigger();
    Settle();
    TDlgOptions* options = window.OptionsDialog();
    ASSERT_NE(options, nullptr);
    Enter(options->EdtWord, "/usr/bin/kate");
    options->SubWindow()->close();
    Settle();

    EXPECT_EQ(window.WordProcessor(), "/usr/bin/kate");
    EXPECT_EQ(window.OptionsDialog(), nullptr);
    window.close();
    // Read after close(), because the setting is checked only once the window has closed.
    EXPECT_EQ(Setting("Word Processor"), "/usr/bin/kate");
}

// Switching units while the pile and factor dialogs are open reloads the pile dialog: its label
// and value change from what was typed, 1200 becoming 30.48. The factor dialog stays open.
TEST_F(MainWindowDialogsTest, AUnitSwitchReloadsTheOpenPilePropertiesAndFactors)
{
    TMainForm& window = StartActive();
    const TMainMenus& m = window.Menus();
    m.ApplyQwFactors->trigger();
    OpenMenu(m.DataMenu);
    m.QwFactorTable->trigger();
    m.material->trigger();
    Settle();
    TfrmMaterial* pile = window.PilePropertiesDialog();
    ASSERT_NE(pile, nullptr);
    Enter(pile->DataPL, "1200");

    m.SIUnits->trigger();
    Settle();

    EXPECT_EQ(pile->DataPL->EditLabel()->text(), "Total Pile Length (m)");
    EXPECT_EQ(pile->DataPL->text(), "30.48");
    EXPECT_EQ(ProgramData->Units(), 2);
    ASSERT_NE(window.QwFactorsDialog(), nullptr);
}

// New and Open each close every dialog, clear its flag and leave no child in the workspace.
TEST_F(MainWindowDialogsTest, NewAndOpenCloseTheDialogsAndClearTheirFlags)
{
    const std::string pile = Example("drilled_shaft_si.qv4d");
    TMainForm& window = StartActive();
    const TMainMenus& m = window.Menus();
    const auto openAll = [&] {
        // Opens three dialogs, each with its own flag.
        for (QAction* command : {m.DataTitle, m.material, m.CompText})
            command->trigger();
        Settle();
    };
    const auto allClosed = [&] {
        EXPECT_EQ(window.TitleDialog(), nullptr);
        EXPECT_EQ(window.PilePropertiesDialog(), nullptr);
        EXPECT_EQ(window.OptionsDialog(), nullptr);
        EXPECT_TRUE(Children().isEmpty());
    };

    openAll();
    window.FileNewClick();
    Settle();
    allClosed();

    openAll();
    window.OpenFileName(pile, 1);
    Settle();
    allClosed();

    // The pile-properties dialog opened now shows the project just read.
    m.material->trigger();
    Settle();
    ASSERT_NE(window.PilePropertiesDialog(), nullptr);
    // The field equals the PLength just read, so the new dialog read the loaded project, not the
    // old one.
    EXPECT_EQ(window.PilePropertiesDialog()->DataPL->Number(), ProgramData->PLength);
    EXPECT_TRUE(fPrompter->messages.isEmpty()) << fPrompter->messages.join('|').toStdString();
}

// The about box exists hidden from the start. Help shows it modally, and it is hidden again after
// closing.
TEST_F(MainWindowDialogsTest, TheAboutBoxIsMadeHiddenAndShownModallyFromHelp)
{
    TMainForm& window = StartActive();
    TAboutBox& about = window.AboutBox();
    EXPECT_FALSE(about.isVisible());

    WithModal(window.Menus().HelpAbout, [&](QWidget* modal) {
        EXPECT_EQ(modal, &about);
        EXPECT_EQ(about.Version->text(), "Version 2021.4.1");
        // Formatted with the current locale, so the check holds in any locale.
        EXPECT_EQ(about.lblrelease->text(), QLocale().toString(QDate(2021, 1, 15), QLocale::ShortFormat));
    });
    EXPECT_FALSE(about.isVisible());
}

// The view shown at start is not the command's view, so SideExists stays false.
TEST_F(MainWindowDialogsTest, OneElevationViewShowsFromTheStart)
{
    TMainForm& window = StartActive();
    EXPECT_EQ(SideViews(), 1);
    EXPECT_FALSE(window.SideView().SideExists());

    // A project opened from the command line shows in the view of the start.
    const std::string pile = Example("driven_pile_clay_over_sand.qv4d");
    TMainForm& opened = StartActive({QString::fromStdString(pile)});
    ASSERT_EQ(SideViews(), 1);
    auto* view = dynamic_cast<TDlgSideView*>(Children()[0]->widget());
    ASSERT_NE(view, nullptr);
    // One band in the view per row of the D2 table of the project opened from the command line.
    EXPECT_EQ(view->Profile().Bands.size(), opened.Tables().D2.RowCount());
}

// The view command creates a view only while its flag is clear, and raises that view otherwise.
TEST_F(MainWindowDialogsTest, TheViewCommandMakesAViewWhileItsFlagIsClear)
{
    TMainForm& window = StartActive();
    const TMainMenus& m = window.Menus();

    // The view of the start is not the command's: the command makes its own.
    m.SpeedButton6->trigger();
    Settle();
    // The command's view is added beside the view of the start.
    EXPECT_EQ(SideViews(), 2);
    EXPECT_TRUE(window.SideView().SideExists());
    m.ViewSoilLayerCoordinates1->trigger();
    Settle();
    // With the flag set, the second command raises the existing view instead of making a third.
    EXPECT_EQ(SideViews(), 2);
    EXPECT_EQ(window.Workspace().activeSubWindow()->widget(), window.SideView().DlgSideView());

    // New closes every view and clears the flag, so the command makes a view again.
    window.FileNewClick();
    Settle();
    // New closes the view of the start as well.
    EXPECT_EQ(SideViews(), 0);
    EXPECT_FALSE(window.SideView().SideExists());
    m.ViewSoilLayerCoordinates1->trigger();
    Settle();
    EXPECT_EQ(SideViews(), 1);
    EXPECT_TRUE(window.SideView().SideExists());
}

struct ExportCase {
    const char* example;
    // Whether the example's run produces the plot in row 2 of the export list.
    bool downdrag;
};

void PrintTo(const ExportCase& c, std::ostream* out)
{
    *out << c.example;
}

class ExportAfterRun : public MainWindowDialogsTest, public ::testing::WithParamInterface<ExportCase> {};

// After a run, the export dialog enables and checks every plot that has results. ShowOutput must
// be set by the run; otherwise the prompter's messages explain why.
TEST_P(ExportAfterRun, OffersThePlotsThatHaveResults)
{
    TMainForm& window = StartActive({QString::fromStdString(Example(GetParam().example))});
    EXPECT_FALSE(window.DlgExport().isVisible());
    window.Menus().SpeedButton4->trigger();
    ASSERT_TRUE(window.ShowOutput) << fPrompter->messages.join('|').toStdString();

    WithModal(window.Menus().ExportExcel, [&](QWidget* modal) {
        ASSERT_EQ(modal, &window.DlgExport());
        auto* list = modal->findChild<QListWidget*>(QStringLiteral("CheckListBoxPlots"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), TDlgExport::RowCount);
        for (int row = 0; row < list->count(); ++row) {
            SCOPED_TRACE(row);
            // Row 2 is offered only with downdrag; every other row is always offered.
            const bool offered = row != 2 || GetParam().downdrag;
            EXPECT_EQ(list->item(row)->flags().testFlag(Qt::ItemIsEnabled), offered);
            EXPECT_EQ(list->item(row)->checkState(), offered ? Qt::Checked : Qt::Unchecked);
        }
        // GetNPlots counts the offered rows: 6 with downdrag, 5 when row 2 is disabled.
        EXPECT_EQ(window.DlgExport().GetNPlots(), GetParam().downdrag ? 6 : 5);
        EXPECT_EQ(list->item(0)->text(), QString::fromStdString(window.Plots().pltLoad.Caption));
        // Screenshots are saved only when the variable is set; otherwise nothing is written.
        if (const char* folder = std::getenv("QUARVO_SCREENSHOT_DIR")) {
            window.grab().save(QString::fromLocal8Bit(folder) + "/main_window_after_run.png");
            modal->grab().save(QString::fromLocal8Bit(folder) + "/export_dialog.png");
        }
    });
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ExportAfterRun,
                         ::testing::Values(ExportCase{"drilled_shaft_si.qv4d", false},
                                           ExportCase{"downdrag_and_soil_settlement.qv4d", true}),
                         [](const ::testing::TestParamInfo<ExportCase>& info) {
                             // Test names come from the case's flag, not from the example's file
                             // name.
                             return std::string(info.param.downdrag ? "WithDowndrag" : "WithoutDowndrag");
                         });

// With no run, the export offers no plot.
TEST_F(MainWindowDialogsTest, WithoutResultsTheExportOffersNothing)
{
    TMainForm& window = StartActive();
    // Whatever state the Graphics items were left in, the export reads them as they are now.
    for (QAction* item : {window.Menus().mLoad, window.Menus().mAxial})
        item->setEnabled(true);
    // Calls the click handler directly rather than through the menu action.
    WithModal([&] { window.ExportExcelClick(); }, [&](QWidget* modal) {
        ASSERT_EQ(modal, &window.DlgExport());
        EXPECT_EQ(window.DlgExport().GetNPlots(), 0);
    });
}

}  // namespace
