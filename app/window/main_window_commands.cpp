// The commands of the main window's menus and toolbar, the enabling and checking of both, and the
// commands that reach outside the program: the text editor, the manuals and the update check.
#include "main_window.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>

#include <functional>

#include "command_states.h"
#include "guarded_handler.h"
#include "help_files.h"
#include "process_start.h"
#include "program_data.h"
#include "program_version.h"
#include "prompter.h"
#include "qt_user_feedback.h"
#include "run_files.h"
#include "text_file_opening.h"

namespace {

// A menu item, a toolbar button or a shortcut runs its command alike.
void Connect(TMainForm& window, QAction* action, std::function<void()> command)
{
    // The lambda keeps its own copy of the command and refers to the window, so the window must
    // outlive the action. Each trigger goes through RunCommand, which first asks the active child
    // to give up the activation.
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, command = std::move(command)] { window.RunCommand(command); });
}

// Opening a menu does not go through RunCommand, so the menu refreshes its items whether or not
// the active child lets go. The handlers that need the child's entry committed call
// DeactivateActiveChild themselves.
void ConnectMenuOpening(TMainForm& window, QMenu* menu, std::function<void()> handler)
{
    QObject::connect(menu, &QMenu::aboutToShow, &window, [handler = std::move(handler)] { RunGuarded(handler); });
}

// Pairs are applied in order, so an action listed twice ends with the state of its last pair.
void Enable(std::initializer_list<std::pair<QAction*, bool>> states)
{
    for (const auto& [action, enabled] : states)
        action->setEnabled(enabled);
}

// Same as Enable but for the checked state; it has no effect on actions that are not checkable.
void Check(std::initializer_list<std::pair<QAction*, bool>> states)
{
    for (const auto& [action, checked] : states)
        action->setChecked(checked);
}

}  // namespace

// The command runs only when DeactivateActiveChild returns true. When the active child refuses to
// let go, for instance over an entry it cannot accept, the chosen command is dropped without a
// message. Deactivation and command run inside the same RunGuarded call.
void TMainForm::RunCommand(const std::function<void()>& command)
{
    RunGuarded([&] {
        if (DeactivateActiveChild())
            command();
    });
}

// Each call adds one more connection per action, so a second call would make every command run
// twice.
void TMainForm::ConnectCommands()
{
    TMainMenus& m = fMenus;
    ConnectMenuOpening(*this, m.FileMenu, [this] { FileMenuClick(); });
    // The menu item and its toolbar button share one command, so they cannot drift apart.
    for (QAction* action : {m.FileNew, m.SpeedButton2})
        Connect(*this, action, [this] { FileNewClick(); });
    for (QAction* action : {m.FileOpen, m.SpeedButton1})
        Connect(*this, action, [this] { FileOpenClick(); });
    for (QAction* action : {m.FileSave, m.SpeedButton3})
        Connect(*this, action, [this] { FileSaveClick(); });
    Connect(*this, m.FileSaveAs, [this] { FileSaveAsClick(); });
    // Item i reopens entry i of the recent-file list. Items 0 to Capacity-1 are connected, so
    // RecentFiles must hold at least Capacity actions.
    for (int i = 0; i < TRecentFiles::Capacity; ++i)
        Connect(*this, m.RecentFiles[static_cast<std::size_t>(i)], [this, i] { MyFilePopupHandler(i); });
    Connect(*this, m.FileExit, [this] { FileExitClick(); });

    // The project's dialogs, and the input tables in their windows.
    ConnectMenuOpening(*this, m.DataMenu, [this] { DataMenuClick(); });
    for (QAction* action : {m.DataTitle, m.SpeedButton12})
        Connect(*this, action, [this] { DataTitleClick(); });
    for (QAction* action : {m.material, m.SpeedButton13})
        Connect(*this, action, [this] { materialClick(); });
    for (QAction* action : {m.QwFactorTable, m.SpeedButton20})
        Connect(*this, action, [this] { QwFactorTableClick(); });
    // The generic parameter lets table types differ as long as each has Show(). The table is
    // captured by reference, which is sound because it is a member of the window that owns the
    // connections.
    const auto showTable = [this](QAction* item, QAction* button, auto& table) {
        for (QAction* action : {item, button})
            Connect(*this, action, [&table] { table.Show(); });
    };
    showTable(m.SoilLayerCoordinates1, m.SpeedButton7, fTables.D2);
    showTable(m.SoilParameters1, m.SpeedButton14, fTables.TblTZDepth2);
    showTable(m.PileProperties1, m.SpeedButton15, fTables.TblQwcurve2);
    showTable(m.TipMovement1, m.SpeedButton16, fTables.TblTipMove);
    showTable(m.Topload1, m.SpeedButton17, fTables.TblTopload);
    showTable(m.Settlements1, m.SpeedButton18, fTables.TblSettlement2);
    showTable(m.tzfactortable, m.SpeedButton19, fTables.TblTZFactors2);

    // The project's switches. Each marks the project changed when it changes a value, so that
    // closing asks to save it.
    ConnectMenuOpening(*this, m.OptionsMenu, [this] { Option1Click(); });
    // The Units items are checked only when their own menu opens. This handler does not deactivate
    // the child.
    ConnectMenuOpening(*this, m.OptionsUnits, [this] { OptionsUnitsClick(); });
    // Each unit item carries its unit code in its data. UnitsClick compares that code with the
    // project's current units.
    for (QAction* units : {m.EnglishUnits, m.SIUnits})
        Connect(*this, units, [this, units] { UnitsClick(units->data().toInt()); });
    // UserTz false means generated curves and true means entered ones. The two items set the field
    // rather than toggle it, so choosing the current one marks nothing changed.
    Connect(*this, m.TzGenerated, [this] { SetOption(ProgramData->UserTz, false); });
    Connect(*this, m.TzEntered, [this] { SetOption(ProgramData->UserTz, true); });
    Connect(*this, m.QwGenerated, [this] { SetOption(ProgramData->UserQw, false); });
    Connect(*this, m.QwEntered, [this] { SetOption(ProgramData->UserQw, true); });
    // Item k sets Nloadmethod to k. Option1Click checks item 0 for internal tip movements, item 1
    // for user tip movements and item 2 for user head loads.
    for (int method = 0; method < 3; ++method)
        Connect(*this, m.LoadMethod[static_cast<std::size_t>(method)],
                [this, method] { SetOption(ProgramData->Nloadmethod, method); });
    // The toggle maps 0 to 1 and any other value to 0. For example, downdrag 2 becomes 0.
    Connect(*this, m.Downdrag1, [this] { SetOption(ProgramData->downdrag, ProgramData->downdrag == 0 ? 1 : 0); });
    Connect(*this, m.ApplyFactors, [this] { SetOption(ProgramData->ModTZ, ProgramData->ModTZ == 0 ? 1 : 0); });
    Connect(*this, m.ApplyQwFactors, [this] { SetOption(ProgramData->ModQw, ProgramData->ModQw == 0 ? 1 : 0); });
    Connect(*this, m.CompText, [this] { CompTextClick(); });

    // The run and the project's text files.
    ConnectMenuOpening(*this, m.ComputationMenu, [this] { ComputationMenuClick(); });
    for (QAction* action : {m.CompRun, m.SpeedButton4})
        Connect(*this, action, [this] { CompRunClick(); });
    // The input file, the run notes and the report are all named from the project's file name at
    // the moment of the click.
    Connect(*this, m.CompInput, [this] { EditText(ProgramData->FileName()); });
    Connect(*this, m.CompKernel, [this] { EditText(RunNotesFileName(ProgramData->FileName())); });
    for (QAction* action : {m.CompOutput, m.SpeedButton5})
        Connect(*this, action, [this] { EditText(ReportFileName(ProgramData->FileName())); });
    for (QAction* action : {m.ViewSoilLayerCoordinates1, m.SpeedButton6})
        Connect(*this, action, [this] { fSideView.ViewSoilLayerCoordinatesClick(); });

    // The result plots open in their windows.
    ConnectMenuOpening(*this, m.GraphicsMenu, [this] { GraphicsMenuClick(); });
    // Same as showTable, but typed for plots.
    const auto showPlot = [this](QAction* item, QAction* button, TGraphPlot& plot) {
        for (QAction* action : {item, button})
            Connect(*this, action, [&plot] { plot.Show(); });
    };
    showPlot(m.mLoad, m.SpeedButton8, fPlots.pltLoad);
    showPlot(m.mDisp, m.SpeedButton21, fPlots.pltDisp);
    showPlot(m.mDispDown, m.SpeedButton22, fPlots.pltDispDown);
    showPlot(m.mAxial, m.SpeedButton10, fPlots.pltAxial);
    showPlot(m.mtzcurves, m.SpeedButton9, fPlots.pltTZcurves);
    showPlot(m.mTip, m.SpeedButton11, fPlots.PltQW);
    Connect(*this, m.ExportExcel, [this] { ExportExcelClick(); });

    ConnectMenuOpening(*this, m.WindowMenu, [this] { WindowMenuClick(); });
    // Cascade bypasses both RunGuarded and the child's deactivation.
    connect(m.Cascade, &QAction::triggered, this, [this] { fWorkspace->cascadeSubWindows(); });
    // Arranging and switching windows are guarded but never ask the active child to commit, so
    // moving between windows is not blocked by a refused entry.
    connect(m.ArrangeIcons, &QAction::triggered, this, [this] { RunGuarded([this] { ArrangeIcons(); }); });
    // Each window-list item's data holds the index passed to ActivateMenuClick.
    for (QAction* item : m.WindowList)
        connect(item, &QAction::triggered, this,
                [this, item] { RunGuarded([&] { ActivateMenuClick(item->data().toInt()); }); });

    // The manuals are documents beside the program, opened by the desktop; a missing one is not
    // reported.
    ConnectMenuOpening(*this, m.HelpMenu, [this] { HelpMenuClick(); });
    // HelpDocumentPath gives no path for a document it cannot locate, and then the click does
    // nothing.
    const auto openManual = [this](QAction* item, THelpDocument document) {
        Connect(*this, item, [this, document] {
            if (const auto path = HelpDocumentPath(document, fProgramFolder))
                openWithDesktop(QString::fromStdString(*path));
        });
    };
    openManual(m.UsersManual1, THelpDocument::UsersManual);
    openManual(m.TechnicalManual1, THelpDocument::TechnicalManual);
    Connect(*this, m.HelpAbout, [this] { HelpAboutClick(); });
    Connect(*this, m.CheckforUpdates1, [this] { CheckforUpdates1Click(); });

    // The menus whose opening asked the active child to commit give it the focus back as they
    // close, before the item chosen (if any) runs: the menu bar, taking over the keyboard when a
    // menu is closed with Escape, then gives it back once it is left too.
    for (QMenu* menu : {m.FileMenu, m.DataMenu, m.OptionsMenu, m.ComputationMenu, m.HelpMenu})
        connect(menu, &QMenu::aboutToHide, this, [this] { fChildFocus.Restore(*fWorkspace); });
}

// States are derived afresh on every call from the project and ShowOutput, and nothing is cached.
// Callers therefore see changes at once.
TCommandStates TMainForm::CurrentCommandStates() const
{
    return CommandStates(ProjectStateOf(*ProgramData, ShowOutput));
}

// Only the toolbar is refreshed here. The menu items get their states when their menus open, so
// code that changes project state calls this to keep the buttons in step.
void TMainForm::CheckSpeedButtons()
{
    const auto b = CurrentCommandStates().Toolbar;
    const TMainMenus& m = fMenus;
    Enable({{m.SpeedButton2, b.SpeedButton2},   {m.SpeedButton1, b.SpeedButton1},   {m.SpeedButton3, b.SpeedButton3},
            {m.SpeedButton12, b.SpeedButton12}, {m.SpeedButton13, b.SpeedButton13}, {m.SpeedButton7, b.SpeedButton7},
            {m.SpeedButton14, b.SpeedButton14}, {m.SpeedButton15, b.SpeedButton15}, {m.SpeedButton16, b.SpeedButton16},
            {m.SpeedButton17, b.SpeedButton17}, {m.SpeedButton18, b.SpeedButton18}, {m.SpeedButton19, b.SpeedButton19},
            {m.SpeedButton20, b.SpeedButton20}, {m.SpeedButton4, b.SpeedButton4},   {m.SpeedButton5, b.SpeedButton5},
            {m.SpeedButton6, b.SpeedButton6},   {m.SpeedButton8, b.SpeedButton8},   {m.SpeedButton21, b.SpeedButton21},
            {m.SpeedButton22, b.SpeedButton22}, {m.SpeedButton10, b.SpeedButton10}, {m.SpeedButton9, b.SpeedButton9},
            {m.SpeedButton11, b.SpeedButton11}});
}

// The child is asked to commit first so that a pending entry counts toward the states. Its answer
// is not used, so the items are refreshed even if it refuses.
void TMainForm::DataMenuClick()
{
    DeactivateActiveChild();
    const auto d = CurrentCommandStates().Data;
    const TMainMenus& m = fMenus;
    Enable({{m.DataTitle, d.DataTitle},
            {m.material, d.material},
            {m.SoilLayerCoordinates1, d.SoilLayerCoordinates1},
            {m.SoilParameters1, d.SoilParameters1},
            {m.PileProperties1, d.PileProperties1},
            {m.TipMovement1, d.TipMovement1},
            {m.Topload1, d.Topload1},
            {m.Settlements1, d.Settlements1},
            {m.tzfactortable, d.tzfactortable},
            {m.QwFactorTable, d.QwFactorTable}});
}

// Only checked states are set here, and Options items stay enabled. LoadMethod items map to the
// three load-method states in index order.
void TMainForm::Option1Click()
{
    DeactivateActiveChild();
    const auto o = CurrentCommandStates().Options;
    const TMainMenus& m = fMenus;
    Check({{m.TzGenerated, o.TzGenerated},
           {m.TzEntered, o.TzEntered},
           {m.QwGenerated, o.QwGenerated},
           {m.QwEntered, o.QwEntered},
           {m.LoadMethod[0], o.InternalTipMovements},
           {m.LoadMethod[1], o.UserTipMovements},
           {m.LoadMethod[2], o.UserHeadLoads},
           {m.Downdrag1, o.Downdrag1},
           {m.ApplyFactors, o.ApplyFactors},
           {m.ApplyQwFactors, o.ApplyQwFactors}});
}

// Unlike its parent menu's handler, this one does not deactivate the child.
void TMainForm::OptionsUnitsClick()
{
    const auto o = CurrentCommandStates().Options;
    Check({{fMenus.EnglishUnits, o.EnglishUnits}, {fMenus.SIUnits, o.SIUnits}});
}

// Deactivation comes first so that the Run and file items reflect entries just committed.
void TMainForm::ComputationMenuClick()
{
    DeactivateActiveChild();
    const auto c = CurrentCommandStates().Computation;
    const TMainMenus& m = fMenus;
    Enable({{m.CompRun, c.CompRun},
            {m.CompInput, c.CompInput},
            {m.CompKernel, c.CompKernel},
            {m.CompOutput, c.CompOutput},
            {m.ViewSoilLayerCoordinates1, c.ViewSoilLayerCoordinates1}});
}

// This handler does not deactivate the child, and ExportExcelClick calls it too, so that the
// export dialog offers the plots as the Graphics menu would.
void TMainForm::GraphicsMenuClick()
{
    const auto g = CurrentCommandStates().Graphics;
    const TMainMenus& m = fMenus;
    Enable({{m.mLoad, g.mLoad},
            {m.mDisp, g.mDisp},
            {m.mDispDown, g.mDispDown},
            {m.mAxial, g.mAxial},
            {m.mtzcurves, g.mtzcurves},
            {m.mTip, g.mTip},
            {m.ExportExcel, g.ExportExcel}});
}

// Nothing here changes state: deactivating only commits the child's entry, and the menu's
// aboutToHide gives the focus back.
void TMainForm::HelpMenuClick()
{
    DeactivateActiveChild();
}

// Choosing the current units returns early, so the project is not marked changed and the buttons
// are not refreshed. Otherwise the units change, the project is marked changed and the toolbar
// follows.
void TMainForm::UnitsClick(int units)
{
    if (units == ProgramData->Units())
        return;
    ProgramData->SetUnits(units);
    SetDataChanged(true);
    CheckSpeedButtons();
}

// T is deduced from both arguments, so the value must have the field's exact type. For example,
// Nloadmethod is passed the int method. Buttons are refreshed even when nothing changed.
template <class T>
void TMainForm::SetOption(T& field, T value)
{
    if (field != value) {
        field = value;
        SetDataChanged(true);
    }
    CheckSpeedButtons();
}

// The feedback object lives only for the duration of RunAnalysis. The window is passed in as the
// run's owner.
void TMainForm::CompRunClick()
{
    QtUserFeedback feedback;
    RunAnalysis(*ProgramData, fProgramFolder, *this, feedback);
}

// The name is converted to QString as UTF-8 before the desktop's text-file opening.
void TMainForm::EditText(const std::string& fileName)
{
    OpenTextFile(QString::fromStdString(fileName));
}

// When no address can be derived from the stored setting, a message is shown and nothing is
// opened.
void TMainForm::CheckforUpdates1Click()
{
    const auto address = UpdateCheckAddress(fUpdateCheckAddress.toStdString());
    if (!address) {
        prompter().information(QString::fromLatin1(NoUpdateCheckAddressMessage));
        return;
    }
    openAddressWithDesktop(QString::fromStdString(*address));
}
