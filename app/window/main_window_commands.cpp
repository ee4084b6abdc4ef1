// The commands of the main window's menus and toolbar, and the state of its buttons.
#include "main_window.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>

#include <filesystem>
#include <functional>

#include "guarded_handler.h"
#include "program_data.h"
#include "project_file_names.h"

namespace {

// A command runs through this, from a menu, the toolbar or a shortcut alike: the active child
// first commits its pending entry, and a refused entry stops the command; a failure is shown
// instead of leaving the handler.
void Connect(TMainForm& window, QAction* action, std::function<void()> command)
{
    QObject::connect(action, &QAction::triggered, &window, [&window, command = std::move(command)] {
        RunGuarded([&] {
            if (window.DeactivateActiveChild())
                command();
        });
    });
}

void ConnectMenuOpening(TMainForm& window, QMenu* menu, std::function<void()> handler)
{
    QObject::connect(menu, &QMenu::aboutToShow, &window, [handler = std::move(handler)] { RunGuarded(handler); });
}

}  // namespace

void TMainForm::ConnectCommands()
{
    TMainMenus& m = fMenus;
    ConnectMenuOpening(*this, m.FileMenu, [this] { FileMenuClick(); });
    for (QAction* action : {m.FileNew, m.SpeedButton2})
        Connect(*this, action, [this] { FileNewClick(); });
    for (QAction* action : {m.FileOpen, m.SpeedButton1})
        Connect(*this, action, [this] { FileOpenClick(); });
    for (QAction* action : {m.FileSave, m.SpeedButton3})
        Connect(*this, action, [this] { FileSaveClick(); });
    Connect(*this, m.FileSaveAs, [this] { FileSaveAsClick(); });
    for (int i = 0; i < TRecentFiles::Capacity; ++i)
        Connect(*this, m.RecentFiles[static_cast<std::size_t>(i)], [this, i] { MyFilePopupHandler(i); });
    Connect(*this, m.FileExit, [this] { FileExitClick(); });

    // The input tables open in their windows.
    const auto showTable = [this](QAction* item, QAction* button, auto& table) {
        for (QAction* action : {item, button})
            if (action != nullptr)
                Connect(*this, action, [&table] { table.Show(); });
    };
    showTable(m.SoilLayerCoordinates1, m.SpeedButton7, fTables.D2);
    showTable(m.SoilParameters1, m.SpeedButton14, fTables.TblTZDepth2);
    showTable(m.PileProperties1, m.SpeedButton15, fTables.TblQwcurve2);
    showTable(m.TipMovement1, m.SpeedButton16, fTables.TblTipMove);
    showTable(m.Topload1, m.SpeedButton17, fTables.TblTopload);
    showTable(m.Settlements1, m.SpeedButton18, fTables.TblSettlement2);
    showTable(m.tzfactortable, m.SpeedButton19, fTables.TblTZFactors2);

    // The result plots open in their windows.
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

    // The project's switches. Each marks the project changed when it changes a value, so that
    // closing asks to save it.
    for (QAction* units : {m.EnglishUnits, m.SIUnits})
        Connect(*this, units, [this, units] { UnitsClick(units->data().toInt()); });
    Connect(*this, m.TzGenerated, [this] { SetOption(ProgramData->UserTz, false); });
    Connect(*this, m.TzEntered, [this] { SetOption(ProgramData->UserTz, true); });
    Connect(*this, m.QwGenerated, [this] { SetOption(ProgramData->UserQw, false); });
    Connect(*this, m.QwEntered, [this] { SetOption(ProgramData->UserQw, true); });
    for (int method = 0; method < 3; ++method)
        Connect(*this, m.LoadMethod[static_cast<std::size_t>(method)],
                [this, method] { SetOption(ProgramData->Nloadmethod, method); });
    Connect(*this, m.Downdrag1, [this] { SetOption(ProgramData->downdrag, ProgramData->downdrag == 0 ? 1 : 0); });
    Connect(*this, m.ApplyFactors, [this] { SetOption(ProgramData->ModTZ, ProgramData->ModTZ == 0 ? 1 : 0); });
    Connect(*this, m.ApplyQwFactors, [this] { SetOption(ProgramData->ModQw, ProgramData->ModQw == 0 ? 1 : 0); });

    ConnectMenuOpening(*this, m.WindowMenu, [this] { WindowMenuClick(); });
    connect(m.Cascade, &QAction::triggered, this, [this] { fWorkspace->cascadeSubWindows(); });
    connect(m.ArrangeIcons, &QAction::triggered, this, [this] { RunGuarded([this] { ArrangeIcons(); }); });
    for (QAction* item : m.WindowList)
        connect(item, &QAction::triggered, this,
                [this, item] { RunGuarded([&] { ActivateMenuClick(item->data().toInt()); }); });
}

void TMainForm::UnitsClick(int units)
{
    if (units == ProgramData->Units())
        return;
    ProgramData->SetUnits(units);
    SetDataChanged(true);
    CheckSpeedButtons();
}

template <class T>
void TMainForm::SetOption(T& field, T value)
{
    if (field != value) {
        field = value;
        SetDataChanged(true);
    }
    CheckSpeedButtons();
}

void TMainForm::CheckSpeedButtons()
{
    const bool results =
        ShowOutput && std::filesystem::is_regular_file(WithExtension(ProgramData->FileName(), ".qv4p"));
    const TMainMenus& m = fMenus;
    for (QAction* button : {m.SpeedButton8, m.SpeedButton21, m.SpeedButton22, m.SpeedButton10, m.SpeedButton9,
                            m.SpeedButton11})
        button->setEnabled(results);
}
