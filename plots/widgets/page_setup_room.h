#pragma once
// The Page Setup dialog's check that the paper and margins chosen leave a plot's picture room,
// asked of the same printer layout that printing uses, so that margins the dialog takes print.

class QPageSetupDialog;
class QPrinter;
class TGraphPlot;
class TPageDialogSetup;

// Whether the paper, orientation and margins in dialog (Qt's page-setup dialog on printer, whose
// result setup will keep) leave plot's picture room. When they do not, the user is told which
// margins leave no room on paper of what width or height and how much the graph needs between
// them, in the dialog's unit, and the focus goes back to the wider of the two margins. A dialog
// without the fields of Qt's own is let through unchecked: printing checks again.
bool PageSetupLeavesRoom(QPageSetupDialog& dialog, const TPageDialogSetup& setup, const TGraphPlot& plot,
                         const QPrinter& printer);
