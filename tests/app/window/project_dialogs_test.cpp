/*
 * Drives the project dialogs (pile properties, Q-w factors, title and options) inside the started
 * main window's workspace. Dialogs made through Open report to a FakeHost that records the changed
 * flag, the open flags and the editor path; dialogs opened through the window's menus use the
 * window itself. Every test starts from an empty workspace in an active main window, types with
 * QTest, and calls Settle after each action whose effects arrive through queued events. Refused
 * entries are seen in the messages of the recording prompter, or in those of a ScopedModalPrompter
 * where message boxes must take the focus as a user's do. Written values are read back from
 * ProgramData.
 */
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>

#include "data_edit_field.h"
#include "input_tables.h"
#include "options_dialog.h"
#include "pile_properties_dialog.h"
#include "program_data.h"
#include "qw_factors_dialog.h"
#include "main_window_fixture.h"
#include "modal_prompter.h"
#include "side_view.h"
#include "side_view_command.h"
#include "title_dialog.h"

namespace {

namespace fs = std::filesystem;

// The main window as the dialogs see it: its changed flag, the dialogs' open flags and the
// text-editor setting.
class FakeHost : public IProjectDialogHost {
public:
    // The tests read dataChanged to learn whether a dialog reported a change to the project.
    void SetDataChanged(bool changed) override { dataChanged = changed; }
    // Open sets a dialog's flag and only DialogClosed clears it, so open[kind] tells whether that
    // dialog is still up. operator[] gives false for a kind that was never opened.
    void DialogClosed(ProjectDialogKind kind) override { open[kind] = false; }
    QString WordProcessorPath() const override { return wordProcessor; }
    void SetWordProcessorPath(const QString& path) override { wordProcessor = path; }

    // The flag starts false, so any true seen later was set by a dialog.
    bool dataChanged = false;
    std::map<ProjectDialogKind, bool> open;
    QString wordProcessor;
};

// The program's main window hosts the dialogs in its workspace, as its commands open them, with a
// new project.
class ProjectDialogsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The focus checks compare QApplication::focusWidget, which is only set for the active
        // window, so the window is activated and the test waits for that before any typing.
        TMainForm& window = StartWithEmptyWorkspace();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Every test reads and writes ProgramData directly, so a missing project stops the test
        // here.
        ASSERT_NE(ProgramData, nullptr);
    }

    template <class Dialog, class... Arguments>
    Dialog* Open(Arguments&... arguments)
    {
        // The dialog is made with new and shown through ShowProjectDialog; the test keeps only the
        // raw pointer and never deletes it.
        auto* dialog = new Dialog(host, arguments...);
        // The flag is set before showing because the host only ever clears it, when DialogClosed
        // is called.
        host.open[dialog->Kind()] = true;
        ShowProjectDialog(*dialog);
        Settle();
        return dialog;
    }
    // The pile properties dialog is built on the TblAE2 table, the table its EditDepths button
    // shows.
    TfrmMaterial* OpenPileProperties() { return Open<TfrmMaterial>(fWindow->Tables().TblAE2); }

    QMdiArea& Area() const { return fWindow->Workspace(); }
    QStringList& Messages() { return fPrompter->messages; }

    // Lets the events of the moment run (a refused field takes the focus back then) and frees
    // the windows that closed.
    static void Settle()
    {
        // Two passes: events posted while the first pass runs are handled by the second. Windows
        // scheduled for deletion as they closed are then freed, so later checks of subWindowList
        // do not count them.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The user clicks into the field, selects its text and types over it.
    static void Type(QLineEdit* field, const QString& text)
    {
        // The click gives the field the focus the way a user does. Settle lets the focus handling
        // finish before selectAll, and keyClicks then replaces the selection. No Tab follows, so
        // the entry stays pending.
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Types and leaves the field with Tab.
    static void Enter(QLineEdit* field, const QString& text)
    {
        Type(field, text);
        // Tab moves the focus on, which is where the field checks its entry; Settle runs a refusal
        // and the focus coming back.
        QTest::keyClick(field, Qt::Key_Tab);
        Settle();
    }

    static QString Label(DataEditField* field) { return field->EditLabel()->text(); }

    FakeHost host;
};

// The labels expected for one unit system: units 1 shows "(in)" and units 2 shows "(m)".
struct UnitLabels {
    int units;
    QString length;
    QString area;
    QString tolerance;
    QString tip;
};

// gtest prints the parameter with this function in failure output and test names, here only the
// unit system.
void PrintTo(const UnitLabels& c, std::ostream* out)
{
    *out << "units " << c.units;
}

class PilePropertiesLabels : public ProjectDialogsTest, public ::testing::WithParamInterface<UnitLabels> {};

TEST_P(PilePropertiesLabels, ShowTheProjectsUnitSystem)
{
    // The units are set before the dialog is made, so its labels come from that system as it is
    // created.
    ProgramData->SetUnits(GetParam().units);
    TfrmMaterial* dialog = OpenPileProperties();

    EXPECT_EQ(Label(dialog->DataPL), GetParam().length);
    EXPECT_EQ(Label(dialog->DataArea), GetParam().area);
    EXPECT_EQ(Label(dialog->DataTol), GetParam().tolerance);
    EXPECT_EQ(Label(dialog->DataTC), GetParam().tip);
    EXPECT_EQ(Label(dialog->DataNI), "Number of Increments");
    EXPECT_EQ(dialog->DataNI->text(), "50");
    // DataTC, the tip coordinate, is computed from length and head, so the field and its label are
    // both disabled.
    EXPECT_FALSE(dialog->DataTC->isEnabled());
    EXPECT_FALSE(dialog->DataTC->EditLabel()->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), "Pile Properties");
}

INSTANTIATE_TEST_SUITE_P(
    Systems, PilePropertiesLabels,
    ::testing::Values(UnitLabels{1, "Total Pile Length (in)", "Area of Pile Tip (in²)", "Tolerance (in)",
                                 "Pile Tip Coord. (in)"},
                      UnitLabels{2, "Total Pile Length (m)", "Area of Pile Tip (m²)", "Tolerance (m)",
                                 "Pile Tip Coord. (m)"}));

// The new project's defaults are 50 increments, a tolerance shown as "1E-5" and a length of "0".
// Opening the dialog alone does not set the host's changed flag.
TEST_F(ProjectDialogsTest, NewProjectShowsItsIncrementsAndTolerance)
{
    TfrmMaterial* dialog = OpenPileProperties();
    EXPECT_EQ(dialog->DataNI->text(), "50");
    EXPECT_EQ(dialog->DataTol->text(), "1E-5");
    EXPECT_EQ(dialog->DataPL->text(), "0");
    EXPECT_FALSE(host.dataChanged);
}

// The typed text, the text left in the field after the check, and the one message expected.
struct IncrementCase {
    QString typed;
    QString textLeft;
    QString message;
};

void PrintTo(const IncrementCase& c, std::ostream* out)
{
    *out << c.typed.toStdString();
}

class NumberOfIncrements : public ProjectDialogsTest, public ::testing::WithParamInterface<IncrementCase> {};

// The increments lie in 10..500. An integer outside the range is replaced by the nearest limit (5
// gives 10, 600 gives 500), while a fraction or a non-number is left as typed. In every case one
// message is raised and the field keeps the focus.
TEST_P(NumberOfIncrements, RefusedEntriesKeepTheFocus)
{
    TfrmMaterial* dialog = OpenPileProperties();
    Enter(dialog->DataNI, GetParam().typed);

    EXPECT_EQ(Messages(), QStringList{GetParam().message});
    EXPECT_EQ(dialog->DataNI->text(), GetParam().textLeft);
    EXPECT_EQ(QApplication::focusWidget(), dialog->DataNI);
}

INSTANTIATE_TEST_SUITE_P(Entries, NumberOfIncrements,
                         ::testing::Values(IncrementCase{"5", "10", "Entry must be greater than or equal to 10"},
                                           IncrementCase{"600", "500", "Entry must be less than or equal to 500"},
                                           IncrementCase{"50.5", "50.5", "Entry must be an integer."},
                                           IncrementCase{"abc", "abc", "Entry must be a valid integer."}));

// A pile has a length: an entry that is not greater than zero is refused where it is typed.
// The typed length, the text left in the field and the message; none when the entry is taken.
using LengthCase = IncrementCase;
class PileLengthEntries : public ProjectDialogsTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(PileLengthEntries, NotGreaterThanZeroAreRefused)
{
    // A stored length of 480 gives the field text for the typing to replace.
    ProgramData->PLength = 480;
    TfrmMaterial* dialog = OpenPileProperties();
    Enter(dialog->DataPL, GetParam().typed);

    EXPECT_EQ(dialog->DataPL->text(), GetParam().textLeft);
    // An accepted entry raises no message, and the focus is not checked then, because Tab has
    // moved it on.
    if (GetParam().message.isEmpty()) {
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
        return;
    }
    EXPECT_EQ(Messages(), QStringList{GetParam().message});
    EXPECT_EQ(QApplication::focusWidget(), dialog->DataPL);
}

// "0-5" evaluates to -5, and like "0" it is replaced by the lower limit 1E-9. "0.001" lies above
// the limit and is taken without a word.
INSTANTIATE_TEST_SUITE_P(Entries, PileLengthEntries,
                         ::testing::Values(LengthCase{"0", "1E-9", "Entry must be greater than or equal to 1E-9"},
                                           // A "-" typed over the selected text would continue it.
                                           LengthCase{"0-5", "1E-9", "Entry must be greater than or equal to 1E-9"},
                                           LengthCase{"0.001", "0.001", ""}));

TEST_F(ProjectDialogsTest, TipCoordinateFollowsLengthAndHeadWhileTheyAreTyped)
{
    TfrmMaterial* dialog = OpenPileProperties();
    // Type leaves the focus in DataPL, yet the tip already reads 1200: it follows the length while
    // it is typed.
    Type(dialog->DataPL, "1200");
    EXPECT_EQ(dialog->DataTC->text(), "1200");
    Enter(dialog->DataHC, "-24");
    EXPECT_EQ(dialog->DataHC->text(), "-24");
    // Tip = length + head: 1200 + (-24) = 1176.
    EXPECT_EQ(dialog->DataTC->text(), "1176");

    // A minus typed at the end starts a term still to come: the tip is not computed from it.
    dialog->DataHC->setFocus();
    dialog->DataHC->selectAll();
    // Though the whole text was selected, the field then holds "-24-". That text does not
    // evaluate, so the tip keeps 1176 from the last one that did.
    QTest::keyClick(dialog->DataHC, '-');
    EXPECT_EQ(dialog->DataHC->text(), "-24-");
    EXPECT_EQ(dialog->DataTC->text(), "1176");
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

TEST_F(ProjectDialogsTest, TipCoordinateKeepsItsValueWhileTheLengthIsNoExpression)
{
    TfrmMaterial* dialog = OpenPileProperties();
    Type(dialog->DataPL, "1200");
    // Typing "12*" passes through "12", which evaluates to a tip of 12 with the head at 0. "12*"
    // does not, so 12 stays.
    Type(dialog->DataPL, "12*");
    EXPECT_EQ(dialog->DataTC->text(), "12");
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

// field points to a member of TfrmMaterial, so one test body serves both the length and the head
// field.
struct LiveEntryCase {
    const char* name;
    DataEditField* const TfrmMaterial::*field;
    QString typed;
    QString tip;
};

void PrintTo(const LiveEntryCase& c, std::ostream* out)
{
    *out << c.name;
}

class LiveTipCoordinate : public ProjectDialogsTest, public ::testing::WithParamInterface<LiveEntryCase> {};

// Typing an expression key by key passes through texts that are no expression yet. With message
// boxes that take the focus as a user's do, none of them raises a box, no key is lost, and the
// tip follows every text that evaluates.
TEST_P(LiveTipCoordinate, FollowsTheTypingWithoutAWord)
{
    const LiveEntryCase& c = GetParam();
    ScopedModalPrompter modal;
    TfrmMaterial* dialog = OpenPileProperties();
    // The member pointer is applied to the opened dialog to get its field.
    DataEditField* field = dialog->*c.field;

    Type(field, c.typed);
    Settle();
    EXPECT_EQ(field->text(), c.typed);
    // The head and the length of the new project are both 0, so the tip equals the typed value:
    // 2*3+1 gives 7, and 3*(2+1) gives 9.
    EXPECT_EQ(dialog->DataTC->text(), c.tip);
    EXPECT_EQ(QApplication::focusWidget(), field);

    // Leaving the field with a text that evaluates keeps the tip and raises no box.
    QTest::keyClick(field, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(dialog->DataTC->text(), c.tip);
    EXPECT_TRUE(modal->messages.isEmpty()) << modal->messages.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fields, LiveTipCoordinate,
                         ::testing::Values(LiveEntryCase{"PileLength", &TfrmMaterial::DataPL, "2*3+1", "7"},
                                           LiveEntryCase{"HeadCoordinate", &TfrmMaterial::DataHC, "3*(2+1)", "9"}),
                         [](const ::testing::TestParamInfo<LiveEntryCase>& info) { return std::string(info.param.name); });

// A text that never becomes an expression is refused once, when the user leaves the field.
TEST_F(ProjectDialogsTest, UnfinishedLengthIsRefusedOnceWhenTheFieldIsLeft)
{
    ScopedModalPrompter modal;
    TfrmMaterial* dialog = OpenPileProperties();
    Type(dialog->DataPL, "2*");
    // This Settle runs any check queued during the typing, so an empty list shows that nothing was
    // reported before the field was left.
    Settle();
    EXPECT_TRUE(modal->messages.isEmpty()) << modal->messages.join('|').toStdString();

    QTest::keyClick(dialog->DataPL, Qt::Key_Tab);
    Settle();
    // The message carries the evaluator's text; the field keeps "2*" and the focus, so the user
    // can mend it.
    EXPECT_EQ(modal->messages, QStringList{"Entry could not be evaluated:\rinvalid expression"});
    EXPECT_EQ(QApplication::focusWidget(), dialog->DataPL);
    EXPECT_EQ(dialog->DataPL->text(), "2*");
}

// Another program taking the activation (here a window of its own, as the platform sees any
// other program's) is no leaving of the field: the refusal waits until the user comes back and
// leaves the field inside the program.
TEST_F(ProjectDialogsTest, ActivatingAnotherProgramDoesNotReportAPendingEntry)
{
    ScopedModalPrompter modal;
    TfrmMaterial* dialog = OpenPileProperties();
    Type(dialog->DataOD, "abc");

    // A top-level widget of the test stands in for another program's window.
    QWidget otherProgram;
    otherProgram.show();
    otherProgram.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherProgram));
    Settle();
    EXPECT_TRUE(modal->messages.isEmpty()) << modal->messages.join('|').toStdString();
    EXPECT_EQ(QApplication::activeWindow(), &otherProgram);
    EXPECT_EQ(dialog->DataOD->text(), "abc");
    // OD stays 0 while the other window is active, so the entry was neither written nor refused.
    EXPECT_EQ(ProgramData->OD, 0);

    fWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fWindow.get()));
    Settle();
    EXPECT_TRUE(modal->messages.isEmpty()) << modal->messages.join('|').toStdString();
    // Coming back returns the focus to the field with "abc" still pending and still no message.
    EXPECT_EQ(QApplication::focusWidget(), dialog->DataOD);

    QTest::keyClick(dialog->DataOD, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(modal->messages, QStringList{"Entry could not be evaluated:\rinvalid character(s) in expression"});
    EXPECT_EQ(QApplication::focusWidget(), dialog->DataOD);
}

TEST_F(ProjectDialogsTest, SwitchingWindowsWithABadEntryKeepsTheDialogInFront)
{
    TfrmMaterial* pile = OpenPileProperties();
    auto* factors = Open<TfrmQwFactors>();
    Area().setActiveSubWindow(pile->SubWindow());
    Settle();
    // Enter takes 1200 into DataPL with Tab; "abc" is then left pending in DataOD.
    Enter(pile->DataPL, "1200");
    Type(pile->DataOD, "abc");

    QTest::mouseClick(factors->DataQfactor, Qt::LeftButton);
    Settle();

    EXPECT_EQ(Area().activeSubWindow(), pile->SubWindow());
    EXPECT_EQ(QApplication::focusWidget(), pile->DataOD);
    EXPECT_EQ(pile->DataOD->text(), "abc");
    EXPECT_EQ(Messages(),
              QStringList{"Entry could not be evaluated:\rinvalid character(s) in expression"});
    // PLength also stays 0: the dialog's values are written when it is left, and the refusal of
    // DataOD stopped that for every field.
    EXPECT_EQ(ProgramData->PLength, 0);
    EXPECT_EQ(ProgramData->OD, 0);
    EXPECT_FALSE(host.dataChanged);
}

// The correction is entered with Tab, then the switch to the factors dialog is allowed. OD 18 is
// written, and the host is marked changed.
TEST_F(ProjectDialogsTest, CorrectedEntryIsWrittenBackAtTheNextSwitch)
{
    TfrmMaterial* pile = OpenPileProperties();
    auto* factors = Open<TfrmQwFactors>();
    Area().setActiveSubWindow(pile->SubWindow());
    Settle();
    Type(pile->DataOD, "abc");
    QTest::mouseClick(factors->DataQfactor, Qt::LeftButton);
    Settle();

    Enter(pile->DataOD, "18");
    QTest::mouseClick(factors->DataQfactor, Qt::LeftButton);
    Settle();

    EXPECT_EQ(Area().activeSubWindow(), factors->SubWindow());
    EXPECT_EQ(ProgramData->OD, 18);
    EXPECT_TRUE(host.dataChanged);
}

TEST_F(ProjectDialogsTest, MenuDeactivationWithABadEntryWritesNothing)
{
    TfrmMaterial* pile = OpenPileProperties();
    Enter(pile->DataOD, "30");
    Type(pile->DataArea, "1/0");

    // DeactivateActiveChild returns false when the active dialog refuses its entry. "1/0" is
    // reported as a division by zero, and the OD of 30, taken by Tab before, is not written
    // either.
    EXPECT_FALSE(fWindow->DeactivateActiveChild());
    Settle();

    EXPECT_EQ(Messages(), QStringList{"Division by zero"});
    EXPECT_EQ(QApplication::focusWidget(), pile->DataArea);
    EXPECT_EQ(ProgramData->OD, 0);
    EXPECT_EQ(ProgramData->Tiparea, 0);
}

// The menu's New goes through the pending entry first. With the entry refused, the project object
// is still the same one and the dialog stays open with one message.
TEST_F(ProjectDialogsTest, CommandWithABadEntryDoesNotRun)
{
    TfrmMaterial* pile = OpenPileProperties();
    const TProgramData* project = ProgramData.get();
    Type(pile->DataOD, "abc");

    fWindow->Menus().FileNew->trigger();
    Settle();

    EXPECT_EQ(ProgramData.get(), project);
    EXPECT_TRUE(host.open[ProjectDialogKind::PileProperties]);
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), pile->DataOD);
}

TEST_F(ProjectDialogsTest, CommandsCommitThePendingEntryFirst)
{
    TfrmMaterial* pile = OpenPileProperties();
    Type(pile->DataPL, "2*600");
    // DeactivateActiveChild commits the text still being typed: "2*600" evaluates to 1200, which
    // is written to the project and shown in the field.
    EXPECT_TRUE(fWindow->DeactivateActiveChild());
    EXPECT_EQ(ProgramData->PLength, 1200);
    EXPECT_EQ(pile->DataPL->text(), "1200");
    EXPECT_TRUE(host.dataChanged);
}

TEST_F(ProjectDialogsTest, SwitchingToATableWindowWithABadEntryKeepsTheDialogInFront)
{
    TfrmMaterial* pile = OpenPileProperties();
    // EditDepths opens the table window; the dialog is then made active again before the bad entry
    // is typed.
    pile->EditDepths->click();
    Settle();
    Area().setActiveSubWindow(pile->SubWindow());
    Settle();
    Type(pile->DataArea, "abc");

    // The move to the table window is refused while DataArea holds "abc", and the refusal is
    // reported once.
    Area().activateNextSubWindow();
    Settle();

    EXPECT_EQ(Area().activeSubWindow(), pile->SubWindow());
    EXPECT_EQ(QApplication::focusWidget(), pile->DataArea);
    EXPECT_EQ(Messages().size(), 1) << Messages().join('|').toStdString();
}

// The click moves the focus to the button, where the field refuses its entry, and then opens the
// table window, which deactivates the dialog before the field has taken the focus back.
TEST_F(ProjectDialogsTest, ClickingTheTableButtonWithABadEntryReportsItOnce)
{
    TfrmMaterial* pile = OpenPileProperties();
    Type(pile->DataOD, "abc");

    QTest::mouseClick(pile->EditDepths, Qt::LeftButton);
    Settle();

    EXPECT_EQ(Messages(), QStringList{"Entry could not be evaluated:\rinvalid character(s) in expression"});
    EXPECT_EQ(Area().activeSubWindow(), pile->SubWindow());
    EXPECT_EQ(QApplication::focusWidget(), pile->DataOD);
    // One message, though the focus left the field and the dialog was deactivated; OD stays 0.
    EXPECT_EQ(ProgramData->OD, 0);
}

// Whatever the user turns to from an entry the field refuses (a menu of the main window, a
// toolbar button, another child window), once the message is answered the field has the keys,
// with its text selected, so that the next key mends the entry.
class RefusedEntryKeepsTheKeys : public ProjectDialogsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedEntryKeepsTheKeys, InTheFieldThatRefusedIt)
{
    // The four gestures leave the field in different ways; the same checks follow for each.
    const std::string gesture = GetParam();
    ScopedModalPrompter modal;
    TfrmMaterial* pile = OpenPileProperties();
    auto* factors = Open<TfrmQwFactors>();
    Area().setActiveSubWindow(pile->SubWindow());
    Settle();
    Type(pile->DataPL, "abc");

    if (gesture == "FileMenuByMouse") {
        QMenuBar* bar = fWindow->menuBar();
        // actionGeometry gives the rectangle of the File title in the menu bar, so the click lands
        // on it.
        const QRect title = bar->actionGeometry(fWindow->Menus().FileMenu->menuAction());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title.center());
    } else if (gesture == "FileMenuByKey") {
        // Alt+F is sent through the window handle, as the platform delivers a menu shortcut.
        QTest::keyClick(fWindow->windowHandle(), Qt::Key_F, Qt::AltModifier);
    } else if (gesture == "ToolbarButton") {
        QTest::mouseClick(fWindow->Menus().ToolBar->widgetForAction(fWindow->Menus().SpeedButton3), Qt::LeftButton);
    } else {
        QTest::mouseClick(factors->DataQfactor, Qt::LeftButton);
    }
    // Two Settles let the menu or button events, the box and the return of the focus all run in
    // turn.
    Settle();
    Settle();

    EXPECT_EQ(modal->messages, QStringList{"Entry could not be evaluated:\rinvalid character(s) in expression"});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Area().activeSubWindow(), pile->SubWindow());
    ASSERT_EQ(QApplication::focusWidget(), pile->DataPL);
    EXPECT_EQ(pile->DataPL->selectedText(), "abc");
    // The key goes to the window handle and not to the field, so it reaches DataPL only if that
    // field holds the keyboard focus. It then replaces the selected "abc" with "5", and the
    // project's length stays 0.
    QTest::keyClick(fWindow->windowHandle(), '5');
    EXPECT_EQ(pile->DataPL->text(), "5");
    EXPECT_EQ(ProgramData->PLength, 0);
}

INSTANTIATE_TEST_SUITE_P(Gestures, RefusedEntryKeepsTheKeys,
                         ::testing::Values("FileMenuByMouse", "FileMenuByKey", "ToolbarButton", "AnotherChildWindow"));

TEST_F(ProjectDialogsTest, DeactivationWritesTheValuesBackAndMarksTheProjectChanged)
{
    TfrmMaterial* pile = OpenPileProperties();
    Enter(pile->DataPL, "100*12");
    Enter(pile->DataNI, "80");
    Enter(pile->DataArea, "144");
    // Opening a second dialog deactivates the first, which writes all its fields. "100*12" becomes
    // 1200, and the untouched tolerance keeps its default of 1E-5.
    Open<TfrmQwFactors>();

    EXPECT_EQ(ProgramData->PLength, 1200);
    EXPECT_EQ(ProgramData->NINC, 80);
    EXPECT_EQ(ProgramData->Tiparea, 144);
    EXPECT_EQ(ProgramData->Tolerance, 0.00001L);
    EXPECT_TRUE(host.dataChanged);
}

TEST_F(ProjectDialogsTest, ChangingOnlyThePileLengthMarksTheProjectChanged)
{
    TfrmMaterial* pile = OpenPileProperties();
    Enter(pile->DataPL, "1200");
    // Closing writes back as deactivation does and clears the open flag through the host's
    // DialogClosed.
    pile->SubWindow()->close();
    Settle();

    EXPECT_EQ(ProgramData->PLength, 1200);
    EXPECT_TRUE(host.dataChanged);
    EXPECT_FALSE(host.open[ProjectDialogKind::PileProperties]);
}

// Activating and closing without typing writes nothing as a change, so dataChanged stays false.
TEST_F(ProjectDialogsTest, LookingWithoutEditingLeavesTheProjectUnchanged)
{
    TfrmMaterial* pile = OpenPileProperties();
    TfrmQwFactors* factors = Open<TfrmQwFactors>();
    Area().setActiveSubWindow(pile->SubWindow());
    Area().setActiveSubWindow(factors->SubWindow());
    factors->SubWindow()->close();
    pile->SubWindow()->close();
    Settle();

    EXPECT_FALSE(host.dataChanged);
}

TEST_F(ProjectDialogsTest, ConvertedLengthsKeepTheirDigitsWhenNotEdited)
{
    // A length of 10 in units 1 becomes 10 / 39.37007874, about 0.254, in units 2. The field shows
    // "0.254", but closing must keep the full stored value, so switching back gives 10 within
    // 1e-12.
    ProgramData->PLength = 10;
    ProgramData->SetUnits(2);
    const long double converted = ProgramData->PLength;
    TfrmMaterial* pile = OpenPileProperties();
    EXPECT_EQ(pile->DataPL->text(), "0.254");
    pile->SubWindow()->close();
    Settle();

    EXPECT_EQ(ProgramData->PLength, converted);
    ProgramData->SetUnits(1);
    EXPECT_NEAR(static_cast<double>(ProgramData->PLength), 10.0, 1e-12);
}

// member points into TProgramData and field picks the edit field from the dialog, so one test
// serves fields of both dialog kinds.
struct StoredValueCase {
    const char* name;
    long double TProgramData::*member;
    long double stored;
    DataEditField* (*field)(ProjectDialog& dialog);
    QString shown;
};

void PrintTo(const StoredValueCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each accessor casts to the dialog type that owns the field; the test picks which dialog to open
// by comparing the function pointer with QMultiplier.
DataEditField* PileLength(ProjectDialog& dialog)
{
    return static_cast<TfrmMaterial&>(dialog).DataPL;
}
DataEditField* OuterDiameter(ProjectDialog& dialog)
{
    return static_cast<TfrmMaterial&>(dialog).DataOD;
}
DataEditField* TipArea(ProjectDialog& dialog)
{
    return static_cast<TfrmMaterial&>(dialog).DataArea;
}
DataEditField* Tolerance(ProjectDialog& dialog)
{
    return static_cast<TfrmMaterial&>(dialog).DataTol;
}
DataEditField* HeadCoordinate(ProjectDialog& dialog)
{
    return static_cast<TfrmMaterial&>(dialog).DataHC;
}
DataEditField* QMultiplier(ProjectDialog& dialog)
{
    return static_cast<TfrmQwFactors&>(dialog).DataQfactor;
}

class StoredValues : public ProjectDialogsTest, public ::testing::WithParamInterface<StoredValueCase> {};

// A value of the project is shown as it is stored, also beyond the limits of what may be typed,
// and looking at it (the focus in the field, leaving it, switching windows, closing) writes it
// back bit for bit.
TEST_P(StoredValues, AreShownAndKeptUnlessTheUserEditsThem)
{
    const StoredValueCase& c = GetParam();
    (*ProgramData).*c.member = c.stored;
    const bool pile = c.field != QMultiplier;
    ProjectDialog* dialog = pile ? static_cast<ProjectDialog*>(OpenPileProperties()) : Open<TfrmQwFactors>();
    DataEditField* field = c.field(*dialog);
    EXPECT_EQ(field->text(), c.shown);

    // Clicking in, tabbing out, deactivating by opening the other dialog, reactivating and closing
    // each pass through the write-back. The stored value must still compare equal.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_Tab);
    Settle();
    if (pile)
        Open<TfrmQwFactors>();
    else
        OpenPileProperties();
    Area().setActiveSubWindow(dialog->SubWindow());
    Settle();
    dialog->SubWindow()->close();
    Settle();

    EXPECT_EQ((*ProgramData).*c.member, c.stored);
    EXPECT_FALSE(host.dataChanged);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

// 1234.56789012345 shows as "1234.5679" and 1/3 as "0.33333333", eight significant digits in both
// cases, yet the stored value is kept whole. Zero and negative lengths and values beyond the
// typing limits are shown and kept too.
INSTANTIATE_TEST_SUITE_P(
    Fields, StoredValues,
    ::testing::Values(StoredValueCase{"ToleranceBelowItsLimit", &TProgramData::Tolerance, 1E-10L, Tolerance, "1E-10"},
                      StoredValueCase{"ToleranceAboveItsLimit", &TProgramData::Tolerance, 2, Tolerance, "2"},
                      StoredValueCase{"LengthAboveItsLimit", &TProgramData::PLength, 2E6L, PileLength, "2000000"},
                      StoredValueCase{"LengthOfZero", &TProgramData::PLength, 0, PileLength, "0"},
                      StoredValueCase{"NegativeLength", &TProgramData::PLength, -5, PileLength, "-5"},
                      StoredValueCase{"LengthWithMoreDigits", &TProgramData::PLength, 1234.56789012345L, PileLength,
                                      "1234.5679"},
                      StoredValueCase{"DiameterAboveItsLimit", &TProgramData::OD, 1.5E6L, OuterDiameter, "1500000"},
                      StoredValueCase{"AreaAboveItsLimit", &TProgramData::Tiparea, 3E9L, TipArea, "3E9"},
                      StoredValueCase{"HeadAboveItsLimit", &TProgramData::HeadCoord, 1E7L, HeadCoordinate, "10000000"},
                      StoredValueCase{"FactorWithMoreDigits", &TProgramData::QFactor, 1.0L / 3, QMultiplier,
                                      "0.33333333"}),
    [](const ::testing::TestParamInfo<StoredValueCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectDialogsTest, StoredIncrementsBeyondTheLimitsAreKept)
{
    // 5 and 600 lie outside the 10..500 range that typing enforces; focusing, tabbing out and
    // closing keep them unchanged.
    for (const std::int32_t stored : {5, 600}) {
        ProgramData->NINC = stored;
        TfrmMaterial* pile = OpenPileProperties();
        EXPECT_EQ(pile->DataNI->text(), QString::number(stored));
        QTest::mouseClick(pile->DataNI, Qt::LeftButton);
        QTest::keyClick(pile->DataNI, Qt::Key_Tab);
        pile->SubWindow()->close();
        Settle();
        EXPECT_EQ(ProgramData->NINC, stored);
    }
    EXPECT_FALSE(host.dataChanged);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

// Switching the unit system there and back converts the project's own value, not the text that
// the dialog shows of it.
TEST_F(ProjectDialogsTest, UnitSwitchesConvertTheStoredValueNotItsText)
{
    ProgramData->Tolerance = 1E-8L;
    // The menu command opens the window's own pile dialog, which PilePropertiesDialog returns.
    fWindow->Menus().material->trigger();
    Settle();
    ASSERT_NE(fWindow->PilePropertiesDialog(), nullptr);
    EXPECT_EQ(fWindow->PilePropertiesDialog()->DataTol->text(), "1E-8");

    fWindow->Menus().SIUnits->trigger();
    Settle();
    // 1E-8 / 39.37007874 is about 2.54E-10, the text shown in units 2.
    EXPECT_EQ(fWindow->PilePropertiesDialog()->DataTol->text(), "2.54E-10");
    fWindow->Menus().EnglishUnits->trigger();
    Settle();
    fWindow->PilePropertiesDialog()->SubWindow()->close();
    Settle();

    // Back in units 1 the value is 1E-8 within 1E-22, converted from the stored value and not from
    // the three-digit text.
    EXPECT_NEAR(static_cast<double>(ProgramData->Tolerance), 1E-8, 1E-22);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

// The view is activated by the user's click while a length is still being typed in the dialog:
// the dialog writes the length back before the view reads the project.
TEST_F(ProjectDialogsTest, ElevationViewShowsTheLengthPendingInTheDialog)
{
    ScopedModalPrompter modal;
    // The elevation view is opened first, then the pile dialog is opened on top of it as the
    // active window.
    fWindow->Menus().ViewSoilLayerCoordinates1->trigger();
    Settle();
    TDlgSideView* view = fWindow->SideView().DlgSideView();
    ASSERT_NE(view, nullptr);
    fWindow->Menus().material->trigger();
    Settle();
    TfrmMaterial* pile = fWindow->PilePropertiesDialog();
    ASSERT_NE(pile, nullptr);
    ASSERT_EQ(Area().activeSubWindow(), pile->SubWindow());
    // "300" stays pending in DataPL without a Tab.
    Type(pile->DataPL, "300");

    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(100, 200));
    Settle();

    ASSERT_EQ(Area().activeSubWindow(), view->parentWidget());
    EXPECT_EQ(ProgramData->PLength, 300);
    // Both the project and the view's profile hold 300, so the write-back came before the view
    // read the project.
    EXPECT_EQ(view->Profile().PLength, 300);
    EXPECT_TRUE(modal->messages.isEmpty()) << modal->messages.join('|').toStdString();
}

TEST_F(ProjectDialogsTest, ActivationShowsTheCurrentProjectData)
{
    TfrmMaterial* pile = OpenPileProperties();
    TfrmQwFactors* factors = Open<TfrmQwFactors>();
    // Values set directly in the project appear in each dialog as it becomes active, so activation
    // reloads the fields from ProgramData.
    ProgramData->OD = 24;
    Area().setActiveSubWindow(pile->SubWindow());
    EXPECT_EQ(pile->DataOD->text(), "24");
    ProgramData->QFactor = 0.5L;
    Area().setActiveSubWindow(factors->SubWindow());
    EXPECT_EQ(factors->DataQfactor->text(), "0.5");
}

TEST_F(ProjectDialogsTest, UnitSwitchReloadsWithTheNewLabels)
{
    // A HeadCoord of 39.37007874 in units 1 is 1 in units 2. FormActivate, called directly,
    // reloads both the text and the label.
    ProgramData->HeadCoord = 39.37007874L;
    TfrmMaterial* pile = OpenPileProperties();
    ProgramData->SetUnits(2);
    pile->FormActivate();
    EXPECT_EQ(pile->DataHC->text(), "1");
    EXPECT_EQ(Label(pile->DataHC), "Pile Head Coord.* (m)");
}

TEST_F(ProjectDialogsTest, CloseIsRefusedWhileAFieldRefusesItsEntry)
{
    TfrmMaterial* pile = OpenPileProperties();
    Type(pile->DataOD, "abc");

    // The close is refused: the dialog remains the only subwindow, its flag stays set, one message
    // is raised and the focus returns to the field.
    pile->SubWindow()->close();
    Settle();

    ASSERT_EQ(Area().subWindowList().size(), 1);
    EXPECT_TRUE(host.open[ProjectDialogKind::PileProperties]);
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), pile->DataOD);
}

TEST_F(ProjectDialogsTest, DialogsOfAProjectBeingReplacedCloseWhateverTheyHold)
{
    TfrmMaterial* pile = OpenPileProperties();
    Type(pile->DataOD, "abc");

    // Here FileNewClick is called directly and not through the menu action as in
    // CommandWithABadEntryDoesNotRun. The dialog closes without checking its "abc", and no message
    // is raised.
    fWindow->FileNewClick();
    Settle();

    EXPECT_TRUE(Area().subWindowList().isEmpty());
    EXPECT_FALSE(host.open[ProjectDialogKind::PileProperties]);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

TEST_F(ProjectDialogsTest, TwoDialogsOpenSideBySideWithTheirOwnFlags)
{
    TfrmMaterial* pile = OpenPileProperties();
    TfrmQwFactors* factors = Open<TfrmQwFactors>();
    EXPECT_EQ(Area().subWindowList().size(), 2);
    EXPECT_NE(pile->SubWindow(), factors->SubWindow());

    // Closing one dialog clears only its own flag and leaves the other dialog's window.
    factors->SubWindow()->close();
    Settle();

    EXPECT_FALSE(host.open[ProjectDialogKind::QwFactors]);
    EXPECT_TRUE(host.open[ProjectDialogKind::PileProperties]);
    EXPECT_EQ(Area().subWindowList().size(), 1);
    Enter(pile->DataOD, "36");
    // FormDeactivate, called directly, writes OD 36 as a switch would.
    pile->FormDeactivate();
    EXPECT_EQ(ProgramData->OD, 36);
}

TEST_F(ProjectDialogsTest, ShowingAnOpenDialogAgainKeepsOneWindow)
{
    TfrmMaterial* pile = OpenPileProperties();
    Open<TfrmQwFactors>();
    // Showing a dialog that is already up activates its existing window instead of adding a third
    // one.
    ShowProjectDialog(*pile);
    Settle();
    EXPECT_EQ(Area().subWindowList().size(), 2);
    EXPECT_EQ(Area().activeSubWindow(), pile->SubWindow());
}

TEST_F(ProjectDialogsTest, AxialStiffnessButtonShowsItsTable)
{
    TfrmMaterial* pile = OpenPileProperties();
    pile->EditDepths->click();
    Settle();
    ASSERT_NE(fWindow->Tables().TblAE2.Form(), nullptr);
    EXPECT_EQ(Area().subWindowList().size(), 2);
    // Form() is cast to QWidget to compare it with the widget of the active subwindow.
    EXPECT_EQ(Area().activeSubWindow()->widget(), dynamic_cast<QWidget*>(fWindow->Tables().TblAE2.Form()));
}

TEST_F(ProjectDialogsTest, QwFactorsAreWrittenBackAsEvaluated)
{
    TfrmQwFactors* factors = Open<TfrmQwFactors>();
    EXPECT_EQ(factors->DataQfactor->text(), "1");
    // "3/4" evaluates to 0.75, which a long double holds exactly, so EXPECT_EQ can compare it.
    Enter(factors->DataQfactor, "3/4");
    Enter(factors->Datawfactor, "2");
    factors->SubWindow()->close();
    Settle();

    EXPECT_EQ(ProgramData->QFactor, 0.75L);
    EXPECT_EQ(ProgramData->wFactor, 2);
    EXPECT_TRUE(host.dataChanged);
    EXPECT_FALSE(host.open[ProjectDialogKind::QwFactors]);
}

TEST_F(ProjectDialogsTest, TitleIsOneLineOfAtMost80Characters)
{
    TdlgTitle* title = Open<TdlgTitle>();
    // The new project's title is "New Pile".
    EXPECT_EQ(title->TitleMemo->toPlainText(), "New Pile");

    title->TitleMemo->setFocus();
    title->TitleMemo->selectAll();
    QTest::keyClicks(title->TitleMemo, "Pier 7");
    QTest::keyClick(title->TitleMemo, Qt::Key_Return);
    QTest::keyClicks(title->TitleMemo, QString(100, 'x'));
    // Return adds no line break. "Pier 7" has 6 characters, so only 74 of the 100 x fit into the
    // 80.
    EXPECT_EQ(title->TitleMemo->toPlainText(), "Pier 7" + QString(74, 'x'));

    // A line break given by setPlainText also comes out as a blank.
    title->TitleMemo->setPlainText("first\nsecond");
    EXPECT_EQ(title->TitleMemo->toPlainText(), "first second");
}

// A project file may bring a title longer than the memo lets the user type: looking at it changes
// nothing, and typing never makes it longer.
TEST_F(ProjectDialogsTest, LongStoredTitleIsShownAndKeptAsItIs)
{
    // 8 characters plus 92 x make 100, beyond the 80 the memo takes when typing.
    const std::string stored = "Pier 7, " + std::string(92, 'x');
    ProgramData->Title = stored;
    TdlgTitle* title = Open<TdlgTitle>();
    EXPECT_EQ(title->TitleMemo->toPlainText().toStdString(), stored);

    // Deactivation writes the title back unchanged, so the host is not marked.
    title->FormDeactivate();
    EXPECT_EQ(ProgramData->Title, stored);
    EXPECT_FALSE(host.dataChanged);

    title->TitleMemo->setFocus();
    title->TitleMemo->moveCursor(QTextCursor::End);
    // Above the limit the "yz" typed at the end is refused; Backspace still removes one character.
    QTest::keyClicks(title->TitleMemo, "yz");
    EXPECT_EQ(title->TitleMemo->toPlainText().toStdString(), stored);
    QTest::keyClick(title->TitleMemo, Qt::Key_Backspace);
    EXPECT_EQ(title->TitleMemo->toPlainText().toStdString(), stored.substr(0, stored.size() - 1));
}

// The example's title holds 51 characters: typed at its start, only the 29 that fit go in, and
// the title itself stays whole. The pasted titles hold 48, leaving room for 32.
const QString ExampleTitle = QStringLiteral("Square concrete pile 14 in, user t-z and Q-w curves");
// "Concrete pile 14 in with user t-z and Q-w curves" holds 48 characters, and Insertion holds 38.
const QString PastedIntoTitle = QStringLiteral("Concrete pile 14 in with user t-z and Q-w curves");
const QString Insertion = QStringLiteral("(driven, prestressed, square section) ");

class TitleDialogTest : public ProjectDialogsTest {
protected:
    // The title dialog of the example project opened from its file.
    TdlgTitle* OpenExample()
    {
        // The example is copied into the project folder, so the copy, not the source example,
        // becomes the open project and may be written.
        const std::string pile = Project("user_tz_and_qw_curves.qv4d");
        fs::copy_file(fs::path(QUARVO_SOURCE_DIR) / "examples" / "user_tz_and_qw_curves.qv4d", pile,
                      fs::copy_options::overwrite_existing);
        // Mode 1 is passed here as in every other OpenFileName call of these tests.
        fWindow->OpenFileName(pile, 1);
        return OpenTitle();
    }
    TdlgTitle* OpenTitle()
    {
        TdlgTitle* title = Open<TdlgTitle>();
        // The memo gets the focus, and Settle lets the focus handling finish, so the caret is at
        // the start when the test begins typing.
        title->TitleMemo->setFocus();
        Settle();
        return title;
    }
    // The dialog is closed, which writes the memo back, as leaving it does.
    void Close(TdlgTitle* title)
    {
        title->SubWindow()->close();
        Settle();
    }
};

TEST_F(TitleDialogTest, TypingAtTheStartTakesWhatFitsAndNeverCutsTheEnd)
{
    TdlgTitle* title = OpenExample();
    ASSERT_EQ(title->TitleMemo->toPlainText().toStdString(), ExampleTitle.toStdString());
    EXPECT_EQ(title->TitleMemo->textCursor().position(), 0) << "the caret stands at the start";

    QTest::keyClicks(title->TitleMemo, Insertion);
    // 80 - 51 = 29 characters of the insertion fit, and the caret stands after them at 29.
    const QString expected = Insertion.left(80 - ExampleTitle.size()) + ExampleTitle;
    EXPECT_EQ(title->TitleMemo->toPlainText().toStdString(), expected.toStdString());
    EXPECT_EQ(title->TitleMemo->toPlainText().size(), 80);
    EXPECT_EQ(title->TitleMemo->textCursor().position(), 29);

    // Full, it takes no further key, wherever the caret stands, but deleting makes room again.
    title->TitleMemo->moveCursor(QTextCursor::End);
    QTest::keyClicks(title->TitleMemo, "!");
    EXPECT_EQ(title->TitleMemo->toPlainText().toStdString(), expected.toStdString());
    QTest::keyClick(title->TitleMemo, Qt::Key_Backspace);
    QTest::keyClicks(title->TitleMemo, "S!");
    EXPECT_EQ(title->TitleMemo->toPlainText().toStdString(), QString(expected.chopped(1) + "S").toStdString());

    Close(title);
    EXPECT_EQ(ProgramData->Title, QString(expected.chopped(1) + "S").toStdString());
    // Closing writes the edited title and marks the project changed.
    EXPECT_TRUE(host.dataChanged);
}

// The title set in the project, the selection as start and length, the clipboard text, and the
// text expected after Ctrl+V.
struct TitlePaste {
    const char* label;
    QString title;
    int selectionStart;
    int selectionLength;
    QString pasted;
    QString expected;
};

void PrintTo(const TitlePaste& c, std::ostream* out)
{
    *out << c.label;
}

class TitlePasting : public TitleDialogTest, public ::testing::WithParamInterface<TitlePaste> {};

// A paste inserts what fits in place of the selection, on one line; the rest of the title stays.
TEST_P(TitlePasting, InsertsOnlyWhatFits)
{
    const TitlePaste& c = GetParam();
    ProgramData->Title = c.title.toStdString();
    TdlgTitle* title = OpenTitle();
    QTextCursor selection = title->TitleMemo->textCursor();
    // The second setPosition keeps the anchor, so the cursor selects selectionLength characters
    // from selectionStart.
    selection.setPosition(c.selectionStart);
    selection.setPosition(c.selectionStart + c.selectionLength, QTextCursor::KeepAnchor);
    title->TitleMemo->setTextCursor(selection);
    // The paste goes through the system clipboard, as the Ctrl+V of a user does.
    QGuiApplication::clipboard()->setText(c.pasted);

    QTest::keyClick(title->TitleMemo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(title->TitleMemo->toPlainText().toStdString(), c.expected.toStdString());
    Close(title);
    EXPECT_EQ(ProgramData->Title, c.expected.toStdString());
}

// Replacing 8 characters frees 8 more places: 32 + 8 = 40 characters of the doubled insertion. In
// the 100-character title, a selection of 3 makes room for just "abc", so the length stays 100 (10
// + 3 + 87).
INSTANTIATE_TEST_SUITE_P(
    TitleDialog, TitlePasting,
    ::testing::Values(
        TitlePaste{"at the start", PastedIntoTitle, 0, 0, Insertion, Insertion.left(32) + PastedIntoTitle},
        TitlePaste{"in the middle", PastedIntoTitle, 9, 0, Insertion,
                   "Concrete " + Insertion.left(32) + PastedIntoTitle.mid(9)},
        TitlePaste{"over a selection, all of it fits", PastedIntoTitle, 0, 8, Insertion, Insertion + PastedIntoTitle.mid(8)},
        TitlePaste{"over a selection, part of it fits", PastedIntoTitle, 0, 8, Insertion + Insertion,
                   (Insertion + Insertion).left(40) + PastedIntoTitle.mid(8)},
        TitlePaste{"line breaks become blanks", "Pile", 4, 0, " 7\nNorth\r\nside", "Pile 7 North side"},
        TitlePaste{"into a full title", QString(80, 'x'), 40, 0, "yz", QString(80, 'x')},
        TitlePaste{"into a longer title from a file", QString(100, 'x'), 0, 0, "yz", QString(100, 'x')},
        TitlePaste{"over a selection of a longer title", QString(100, 'x'), 10, 3, "abcdef",
                   QString(10, 'x') + "abc" + QString(87, 'x')}),
    [](const ::testing::TestParamInfo<TitlePaste>& info) { return "case" + std::to_string(info.index); });

// A title longer than the memo takes, read from a file, is never cut by looking at it, nor by
// typing into it: deleting shortens it, no key makes it longer again, and typed over whole it
// takes a new title.
TEST_F(TitleDialogTest, ALongTitleFromAFileStaysWhole)
{
    const QString stored = "Pier 7, " + QString(92, 'x');
    std::ifstream fixture(QUARVO_TEST_DATA_DIR "/minimal_clay.qv4d", std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(fixture), {});
    // The file's text up to its first carriage return, the title line, is replaced by the long
    // title.
    text.replace(0, text.find('\r'), stored.toStdString());
    std::ofstream(Project("long.qv4d"), std::ios::binary) << text;
    fWindow->OpenFileName(Project("long.qv4d"), 1);
    ASSERT_EQ(ProgramData->Title, stored.toStdString());

    TdlgTitle* title = OpenTitle();
    EXPECT_EQ(title->TitleMemo->toPlainText().toStdString(), stored.toStdString());
    Close(title);
    EXPECT_EQ(ProgramData->Title, stored.toStdString());
    EXPECT_FALSE(host.dataChanged);

    title = OpenTitle();
    // At 100 characters "A " is refused; Backspace at the end leaves 99, which is still above 80,
    // so "A " is refused again.
    QTest::keyClicks(title->TitleMemo, "A ");
    EXPECT_EQ(title->TitleMemo->toPlainText().toStdString(), stored.toStdString());
    title->TitleMemo->moveCursor(QTextCursor::End);
    QTest::keyClick(title->TitleMemo, Qt::Key_Backspace);
    title->TitleMemo->moveCursor(QTextCursor::Start);
    QTest::keyClicks(title->TitleMemo, "A ");
    EXPECT_EQ(title->TitleMemo->toPlainText().toStdString(), stored.chopped(1).toStdString());
    Close(title);
    EXPECT_EQ(ProgramData->Title, stored.chopped(1).toStdString());

    title = OpenTitle();
    // Typed over the whole text, the memo takes "Pier 8" as the new title.
    title->TitleMemo->selectAll();
    QTest::keyClicks(title->TitleMemo, "Pier 8");
    Close(title);
    EXPECT_EQ(ProgramData->Title, "Pier 8");
}

// A stored title is given back as it is, also the characters that the memo's plain text would
// turn into others (a non-breaking space into a blank, a line separator into a line break); a
// character typed elsewhere in the title leaves them as they are.
TEST_F(ProjectDialogsTest, StoredTitleCharactersAreKept)
{
    for (const std::string stored : {"Pile 16\u00A0in", "Pier\u2028North"}) {
        ProgramData->Title = stored;
        // The flag is cleared for each title, so the check belongs to that title alone.
        host.dataChanged = false;
        TdlgTitle* title = Open<TdlgTitle>();
        title->FormDeactivate();
        title->SubWindow()->close();
        Settle();
        EXPECT_EQ(ProgramData->Title, stored);
        EXPECT_FALSE(host.dataChanged) << stored;
    }

    ProgramData->Title = "Pile 16\u00A0in";
    TdlgTitle* title = Open<TdlgTitle>();
    title->TitleMemo->setFocus();
    title->TitleMemo->moveCursor(QTextCursor::End);
    QTest::keyClicks(title->TitleMemo, "ch");
    title->FormDeactivate();
    // "ch" typed at the end keeps the non-breaking space of the stored title.
    EXPECT_EQ(ProgramData->Title, "Pile 16\u00A0inch");
}

TEST_F(ProjectDialogsTest, NewTitleMarksTheProjectChangedButTheDesignerDoesNot)
{
    TdlgTitle* title = Open<TdlgTitle>();
    // The designer's name and the date are written to Name1 and Date1 without marking the project
    // changed.
    title->DataEdit1->setText("A. Engineer");
    title->DataEdit2->setText("03/04/21");
    title->FormDeactivate();
    EXPECT_EQ(ProgramData->Name1, "A. Engineer");
    EXPECT_EQ(ProgramData->Date1, "03/04/21");
    EXPECT_FALSE(host.dataChanged);

    // A new title, written back as the window closes, does mark the project changed.
    title->TitleMemo->setPlainText("Pier 7");
    title->SubWindow()->close();
    Settle();
    EXPECT_EQ(ProgramData->Title, "Pier 7");
    EXPECT_TRUE(host.dataChanged);
    EXPECT_FALSE(host.open[ProjectDialogKind::Title]);
}

TEST_F(ProjectDialogsTest, EmptyDateKeepsTheDateField)
{
    TdlgTitle* title = Open<TdlgTitle>();
    title->DataEdit2->setText("typed");
    // FormActivate with the new project's date leaves the date field's typed text as it was.
    title->FormActivate();
    EXPECT_EQ(title->DataEdit2->text(), "typed");
}

TEST_F(ProjectDialogsTest, EditorPathIsLoadedBrowsedAndWrittenBack)
{
    host.wordProcessor = "/usr/bin/editor";
    TDlgOptions* options = Open<TDlgOptions>();
    EXPECT_EQ(options->EdtWord->text(), "/usr/bin/editor");

    // Browse with a name from the dialog replaces the path. Cleared, nextFileName makes the dialog
    // give nothing, and the path stays.
    fPrompter->nextFileName = "/usr/bin/gedit";
    options->BtnBrowse->click();
    EXPECT_EQ(options->EdtWord->text(), "/usr/bin/gedit");
    fPrompter->nextFileName.clear();
    options->BtnBrowse->click();
    EXPECT_EQ(options->EdtWord->text(), "/usr/bin/gedit");

    // Closing writes the path to the host and does not mark the project changed.
    options->SubWindow()->close();
    Settle();
    EXPECT_EQ(host.wordProcessor, "/usr/bin/gedit");
    EXPECT_FALSE(host.open[ProjectDialogKind::Options]);
    EXPECT_FALSE(host.dataChanged);
}

}  // namespace
