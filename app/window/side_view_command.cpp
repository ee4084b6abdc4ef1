/*
 * Makes elevation views as sub-windows of the MDI area. The command keeps its last view in a
 * guarded pointer and a flag it shares with each view's close callback, and makes a new view when
 * either shows the last one gone.
 */
#include "side_view_command.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "program_data.h"
#include "side_view.h"

TSideViewCommand::TSideViewCommand(QMdiArea& area, const TInputTables& tables) : fArea(area), fTables(tables) {}

// This neither sets the flag nor keeps the view, so the first command still makes a view of its
// own.
TDlgSideView* TSideViewCommand::CreateAtStart()
{
    return CreateView();
}

void TSideViewCommand::ViewSoilLayerCoordinatesClick()
{
    // A view taken down without closing (its sub-window deleted) counts as closed.
    if (!fOpenFlag->SideExists || !fDlgSideView) {
        fDlgSideView = CreateView();
        fOpenFlag->SideExists = true;
    }
    if (fDlgSideView && ProgramData && ProgramData->METHOD == 2)
        BringToFront(*fDlgSideView);
}

TDlgSideView* TSideViewCommand::DlgSideView() const
{
    return fDlgSideView;
}

TDlgSideView* TSideViewCommand::CreateView()
{
    // The callback holds only a weak reference, so a view outliving this command finds the flag
    // gone and does nothing.
    auto* view = new TDlgSideView(fTables, [flag = std::weak_ptr<OpenFlag>(fOpenFlag)] {
        if (const auto open = flag.lock())
            open->SideExists = false;
    });
    QMdiSubWindow* frame = fArea.addSubWindow(view);
    frame->show();
    return view;
}

void TSideViewCommand::BringToFront(TDlgSideView& view)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(view.parentWidget());
    if (!frame)
        return;
    if (frame->isMinimized())
        frame->showNormal();
    frame->show();
    fArea.setActiveSubWindow(frame);
}
