#pragma once
// The main window's elevation views and the open flag of the view command ("View Soil Layer
// Coordinates" in the Computation menu and the toolbar's "View Soil Profile").
//
// One view appears at program start without being recorded in the flag. The command creates a new
// view while the flag is clear and sets it; the new view appears at once. The view the command
// keeps is shown and brought to the front only when the project has a soil-layer section
// (METHOD 2), so for a project whose curves are all entered by the user an open view stays where
// it is. Every view clears the flag when it closes.

#include <QPointer>

#include <memory>

class QMdiArea;
class TDlgSideView;
class TInputTables;

class TSideViewCommand {
public:
    TSideViewCommand(QMdiArea& area, const TInputTables& tables);

    // Program start: a view appears in the area; the flag stays as it is.
    TDlgSideView* CreateAtStart();
    // The command.
    void ViewSoilLayerCoordinatesClick();

    bool SideExists() const { return fOpenFlag->SideExists; }
    // The view the command made last, while it is open.
    TDlgSideView* DlgSideView() const;

private:
    // Shared with the views' close callbacks, which may outlive this object.
    struct OpenFlag {
        bool SideExists = false;
    };

    TDlgSideView* CreateView();
    void BringToFront(TDlgSideView& view);

    QMdiArea& fArea;
    const TInputTables& fTables;
    std::shared_ptr<OpenFlag> fOpenFlag = std::make_shared<OpenFlag>();
    QPointer<TDlgSideView> fDlgSideView;
};
