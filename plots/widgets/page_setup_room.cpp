#include "page_setup_room.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>

#include <cmath>

#include "graph_plot.h"
#include "no_room_text.h"
#include "page_dialog_setup.h"
#include "picture_room.h"
#include "plot_page_setups.h"
#include "plot_printing.h"
#include "printer_page.h"
#include "prompter.h"

namespace {

// Millimetres in one unit of the dialog's unit list.
double MillimetresPer(QPageLayout::Unit unit)
{
    switch (unit) {
    case QPageLayout::Millimeter:
        return 1;
    case QPageLayout::Point:
        return 25.4 / 72;
    case QPageLayout::Inch:
        return 25.4;
    case QPageLayout::Pica:
        return 25.4 / 6;
    case QPageLayout::Didot:
        return 0.375;
    case QPageLayout::Cicero:
        return 4.5;
    }
    return 1;
}

// The lengths the dialog shows, by the names Qt's dialog gives its fields.
struct PageFields {
    explicit PageFields(const QPageSetupDialog& dialog)
        : Unit(dialog.findChild<QComboBox*>("unitCombo")),
          Left(dialog.findChild<QDoubleSpinBox*>("leftMargin")),
          Top(dialog.findChild<QDoubleSpinBox*>("topMargin")),
          Right(dialog.findChild<QDoubleSpinBox*>("rightMargin")),
          Bottom(dialog.findChild<QDoubleSpinBox*>("bottomMargin")),
          Width(dialog.findChild<QDoubleSpinBox*>("pageWidth")),
          Height(dialog.findChild<QDoubleSpinBox*>("pageHeight"))
    {
    }
    bool Found() const
    {
        return Unit != nullptr && Left != nullptr && Top != nullptr && Right != nullptr && Bottom != nullptr &&
               Width != nullptr && Height != nullptr && Unit->currentData().canConvert<QPageLayout::Unit>();
    }

    QComboBox* const Unit;
    QDoubleSpinBox* const Left;
    QDoubleSpinBox* const Top;
    QDoubleSpinBox* const Right;
    QDoubleSpinBox* const Bottom;
    QDoubleSpinBox* const Width;   // the paper as it lies, turned with the orientation
    QDoubleSpinBox* const Height;
};

// A length as the field writes it, with the unit.
QString Length(const QDoubleSpinBox* field, double value)
{
    return field->textFromValue(value) + ' ' + field->suffix().trimmed();
}

// A least length in a field's unit, rounded up to its decimals so that it does not read smaller
// than it is; a length that the decimals hold exactly (an inch as 25.40 mm) is not raised by the
// last bit of its binary fraction.
QString LeastLength(const QDoubleSpinBox* field, double value)
{
    const double scale = std::pow(10.0, field->decimals());
    return Length(field, std::ceil(value * scale - 1e-6) / scale);
}

}  // namespace

bool PageSetupLeavesRoom(QPageSetupDialog& dialog, const TPageDialogSetup& setup, const TGraphPlot& plot,
                         const QPrinter& printer)
{
    const PageFields fields(dialog);
    if (!fields.Found())
        return true;
    const double inchesPer = MillimetresPer(fields.Unit->currentData().value<QPageLayout::Unit>()) / 25.4;

    // The margins as the setup will keep them (at least its minimum margins), in thousandths of
    // an inch, on the paper at the printer's resolution with no border: the dialog's margins
    // already cover the printer's unprintable border.
    TPageDialogSetup kept = setup;
    const double setupUnitsPerInch = setup.InThousandthsOfInches() ? 1000 : 2540;
    const auto inSetupUnits = [&](const QDoubleSpinBox* field) {
        return static_cast<int>(std::lround(field->value() * inchesPer * setupUnitsPerInch));
    };
    kept.StoreDialogResult(inSetupUnits(fields.Width), inSetupUnits(fields.Height), inSetupUnits(fields.Left),
                           inSetupUnits(fields.Top), inSetupUnits(fields.Right), inSetupUnits(fields.Bottom));
    const int resolution = printer.resolution();
    const TPixelPoint pixelsPerInch{resolution, resolution};
    const auto inPixels = [&](const QDoubleSpinBox* field) {
        return static_cast<int>(std::lround(field->value() * inchesPer * resolution));
    };
    const TPrinterPage page{inPixels(fields.Width), inPixels(fields.Height), {}, PrintMargins(kept)};
    const int h = PrintedTextHeight(plot, resolution);
    const TPictureRoom room = PrintedPageRoom(plot, page, h, pixelsPerInch);
    if (room.Enough())
        return true;

    const bool across = !room.Across;
    QDoubleSpinBox* const nearMargin = across ? fields.Left : fields.Top;
    QDoubleSpinBox* const farMargin = across ? fields.Right : fields.Bottom;
    const QDoubleSpinBox* const paper = across ? fields.Width : fields.Height;
    const TPixelPoint least = LeastPictureRoom(plot, h, pixelsPerInch);
    const double leastInches = static_cast<double>(across ? least.x : least.y) / resolution;
    prompter().information(
        NoRoomText(across, {Length(nearMargin, nearMargin->value()), Length(farMargin, farMargin->value()),
                            Length(paper, paper->value()), LeastLength(paper, leastInches / inchesPer)}) +
        QStringLiteral(" Make the margins smaller, or choose larger paper or the other orientation."));
    QDoubleSpinBox* const wider = farMargin->value() > nearMargin->value() ? farMargin : nearMargin;
    wider->setFocus(Qt::OtherFocusReason);
    wider->selectAll();
    return false;
}
