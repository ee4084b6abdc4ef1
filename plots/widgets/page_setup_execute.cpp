/*
 * Converts between the page-setup component, which keeps integer lengths in thousandths of an inch
 * or hundredths of a millimetre, and QPrinter's layout in inches or millimetres. ExecutePageSetup
 * checks the printer, seeds its margins from the component when the options ask, runs Qt's dialog
 * with an optional check on OK and stores the printer's resulting layout back.
 * GetPageSetupDefaults stores the printer's layout without a dialog. The component's unit choice
 * decides both the Qt unit and the scale used for every conversion.
 */
#include "page_setup_execute.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>

#include "dax_const.h"
#include "page_dialog_setup.h"

namespace {

// The Qt unit of the component's measurements and the count of component units in one of it.
QPageLayout::Unit LayoutUnit(const TPageDialogSetup& setup) {
    return setup.InThousandthsOfInches() ? QPageLayout::Inch : QPageLayout::Millimeter;
}

// 1000 per inch or 100 per millimetre, so 25.4 mm is stored as 2540.
long double UnitsPer(const TPageDialogSetup& setup) { return setup.InThousandthsOfInches() ? 1000.0L : 100.0L; }

int ToComponentUnits(const TPageDialogSetup& setup, qreal value)
{
    // For example, 8.5 inches becomes 8500 thousandths.
    return DaxConst::Round(static_cast<long double>(value) * UnitsPer(setup));
}

// The platform's dialog, whose OK is refused while the check finds its settings wrong.
class CheckedPageSetupDialog : public QPageSetupDialog {
public:
    CheckedPageSetupDialog(QPrinter* printer, QWidget* parent, const TPageSetupCheck& acceptable)
        : QPageSetupDialog(printer, parent), fAcceptable(acceptable)
    {
    }

    void done(int result) override
    {
        // A refused OK returns without closing the dialog; Cancel always closes it, and an empty
        // check accepts everything.
        if (result == Accepted && fAcceptable && !fAcceptable(*this))
            return;
        QPageSetupDialog::done(result);
    }

private:
    // Held by reference, so the check must outlive the dialog, which holds here because the dialog
    // is a local inside ExecutePageSetup.
    const TPageSetupCheck& fAcceptable;
};

void RequireUsablePrinter(const QPrinter* printer)
{
    // The null test comes first because isValid dereferences the printer.
    RequirePrinterAssigned(printer != nullptr);
    RequireDeviceMode(printer->isValid());
}

}  // namespace

void SetPrinterPaper(const TPageDialogSetup& setup, QPrinter& printer)
{
    const qreal per = static_cast<qreal>(UnitsPer(setup));
    const QPageSize::Unit unit = setup.InThousandthsOfInches() ? QPageSize::Inch : QPageSize::Millimeter;
    // FuzzyMatch lets a size close to a standard one become that standard: 8500 by 11000
    // thousandths is 8.5 by 11 inches.
    printer.setPageSize(QPageSize(QSizeF(setup.PaperWidth() / per, setup.PaperLength() / per), unit, QString(),
                                  QPageSize::FuzzyMatch));
}

void SetPrinterMargins(const TPageDialogSetup& setup, QPrinter& printer)
{
    const qreal per = static_cast<qreal>(UnitsPer(setup));
    printer.setPageMargins(QMarginsF(setup.MarginLeft() / per, setup.MarginTop() / per, setup.MarginRight() / per,
                                     setup.MarginBottom() / per),
                           LayoutUnit(setup));
}

void StorePageLayout(TPageDialogSetup& setup, const QPageLayout& layout)
{
    const QPageLayout::Unit unit = LayoutUnit(setup);
    // Both the whole paper and the margins are read in the component's unit, so only the scale
    // remains to apply.
    const QRectF paper = layout.fullRect(unit);
    const QMarginsF margins = layout.margins(unit);
    setup.StoreDialogResult(ToComponentUnits(setup, paper.width()), ToComponentUnits(setup, paper.height()),
                            ToComponentUnits(setup, margins.left()), ToComponentUnits(setup, margins.top()),
                            ToComponentUnits(setup, margins.right()), ToComponentUnits(setup, margins.bottom()));
}

bool ExecutePageSetup(TPageDialogSetup& setup, QPrinter* printer, QWidget* parent, const TPageSetupCheck& acceptable)
{
    RequireUsablePrinter(printer);
    // Without this option the dialog starts from the printer's own margins.
    if (setup.Options().Contains(TPageSetupFlags::poMargins))
        SetPrinterMargins(setup, *printer);
    CheckedPageSetupDialog dialog(printer, parent, acceptable);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // On acceptance Qt's dialog writes the chosen settings to the printer, so the result is read
    // from there.
    StorePageLayout(setup, printer->pageLayout());
    return true;
}

void GetPageSetupDefaults(TPageDialogSetup& setup, QPrinter* printer)
{
    RequireUsablePrinter(printer);
    StorePageLayout(setup, printer->pageLayout());
}
