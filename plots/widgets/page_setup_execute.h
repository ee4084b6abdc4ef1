#pragma once
// The page-setup component shown through Qt's page-setup dialog on a printer.

#include <functional>

class QPageLayout;
class QPageSetupDialog;
class QPrinter;
class QWidget;
class TPageDialogSetup;

// Whether the settings in the dialog may be accepted. A check that refuses them tells the user
// why and puts the focus where they are to be corrected; the dialog stays open.
using TPageSetupCheck = std::function<bool(QPageSetupDialog& dialog)>;

// Runs the dialog owned by parent on printer, starting from the component's margins when it
// asks for given margins; OK is taken only when acceptable (when given) agrees. On OK stores the
// paper size and margins and returns true.
bool ExecutePageSetup(TPageDialogSetup& setup, QPrinter* printer, QWidget* parent,
                      const TPageSetupCheck& acceptable = {});
// The printer's own paper size and margins, without showing the dialog.
void GetPageSetupDefaults(TPageDialogSetup& setup, QPrinter* printer);
// Puts the component's paper size on the printer, a standard size where it matches one.
void SetPrinterPaper(const TPageDialogSetup& setup, QPrinter& printer);
// Puts the component's margins on the printer, so that a dialog on it starts from them.
void SetPrinterMargins(const TPageDialogSetup& setup, QPrinter& printer);
// A page layout in the component's unit (thousandths of an inch or hundredths of a millimetre).
void StorePageLayout(TPageDialogSetup& setup, const QPageLayout& layout);
