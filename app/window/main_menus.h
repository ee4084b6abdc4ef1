#pragma once
// The main window's menus and toolbar: every item with its caption, access key, shortcut and
// hint, named as the commands are named. The main window connects them to its commands.

#include <array>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

struct TMainMenus {
    QMenu* FileMenu = nullptr;
    QAction* FileNew = nullptr;
    QAction* FileOpen = nullptr;
    QAction* FileSave = nullptr;
    QAction* FileSaveAs = nullptr;
    std::array<QAction*, 10> RecentFiles{};  // after Save As, hidden while unused
    QAction* RecentFilesSeparator = nullptr;
    QAction* FileExit = nullptr;

    QMenu* DataMenu = nullptr;
    QAction* DataTitle = nullptr;
    QAction* material = nullptr;               // pile properties
    QAction* SoilLayerCoordinates1 = nullptr;  // soil layers
    QAction* SoilParameters1 = nullptr;        // user t-z curves
    QAction* PileProperties1 = nullptr;        // user Q-w curve
    QAction* TipMovement1 = nullptr;
    QAction* Topload1 = nullptr;
    QAction* Settlements1 = nullptr;
    QAction* tzfactortable = nullptr;
    QAction* QwFactorTable = nullptr;

    QMenu* OptionsMenu = nullptr;
    QMenu* OptionsUnits = nullptr;
    QAction* EnglishUnits = nullptr;
    QAction* SIUnits = nullptr;
    QMenu* TzCurvesMenu = nullptr;
    QAction* TzGenerated = nullptr;
    QAction* TzEntered = nullptr;
    QMenu* QwCurveMenu = nullptr;
    QAction* QwGenerated = nullptr;
    QAction* QwEntered = nullptr;
    QMenu* LoadMethodMenu = nullptr;
    std::array<QAction*, 3> LoadMethod{};  // internal tip movements, user tip movements, head loads
    QAction* Downdrag1 = nullptr;
    QAction* ApplyFactors = nullptr;
    QAction* ApplyQwFactors = nullptr;
    QAction* CompText = nullptr;

    QMenu* ComputationMenu = nullptr;
    QAction* CompRun = nullptr;
    QAction* CompInput = nullptr;
    QAction* CompKernel = nullptr;
    QAction* CompOutput = nullptr;
    QAction* ViewSoilLayerCoordinates1 = nullptr;

    QMenu* GraphicsMenu = nullptr;
    QAction* mLoad = nullptr;
    QAction* mDisp = nullptr;
    QAction* mDispDown = nullptr;
    QAction* mAxial = nullptr;
    QAction* mtzcurves = nullptr;
    QAction* mTip = nullptr;
    QAction* ExportExcel = nullptr;

    QMenu* WindowMenu = nullptr;
    QAction* Cascade = nullptr;
    QAction* ArrangeIcons = nullptr;
    QAction* WindowListSeparator = nullptr;
    std::array<QAction*, 50> WindowList{};  // one per child window, hidden while unused

    QMenu* HelpMenu = nullptr;
    QAction* UsersManual1 = nullptr;
    QAction* TechnicalManual1 = nullptr;
    QAction* HelpAbout = nullptr;
    QAction* CheckforUpdates1 = nullptr;

    QToolBar* ToolBar = nullptr;
    QAction* SpeedButton2 = nullptr;  // New File
    QAction* SpeedButton1 = nullptr;  // Open File
    QAction* SpeedButton3 = nullptr;  // Save File
    QAction* SpeedButton12 = nullptr;  // Title
    QAction* SpeedButton13 = nullptr;  // Pile Properties
    QAction* SpeedButton7 = nullptr;   // Soil-Layer Data
    QAction* SpeedButton14 = nullptr;  // Enter t-z curves
    QAction* SpeedButton15 = nullptr;  // Enter Q-w curves
    QAction* SpeedButton16 = nullptr;  // Enter Tip Movements
    QAction* SpeedButton17 = nullptr;  // Enter Loads at Pile Head
    QAction* SpeedButton18 = nullptr;  // Enter Soil-Settlement Data (Downdrag)
    QAction* SpeedButton19 = nullptr;  // Enter factors for t-z curves
    QAction* SpeedButton20 = nullptr;  // Enter factors for Q-w curve
    QAction* SpeedButton4 = nullptr;   // Run Analysis
    QAction* SpeedButton5 = nullptr;   // Edit Output Text
    QAction* SpeedButton6 = nullptr;   // View Soil Profile
    QAction* SpeedButton8 = nullptr;   // View Load Distribution Plot
    QAction* SpeedButton21 = nullptr;  // View Displacement Distribution Plot
    QAction* SpeedButton22 = nullptr;  // View Displac. Plot/Soil Settlement
    QAction* SpeedButton10 = nullptr;  // View Load vs Settlement
    QAction* SpeedButton9 = nullptr;   // View t-z Curves
    QAction* SpeedButton11 = nullptr;  // View Q-w Curve
};

// Makes the menu bar and the toolbar of window and returns their items.
TMainMenus BuildMainMenus(QMainWindow& window);
