/*
 * Builds a plot window's two page setups and converts a setup's margins to thousandths of an inch
 * for the printer layout.
 */
#include "plot_page_setups.h"

#include <cmath>

namespace {

int ToThousandthsOfInches(const TPageDialogSetup& setup, int value)
{
    if (setup.InThousandthsOfInches())
        return value;
    // Hundredths of a millimetre: 2540 make an inch.
    return static_cast<int>(std::nearbyint(static_cast<long double>(value) * 1000 / 2540));
}

}  // namespace

TPageDialogSetup DefinedPageSetupDialog()
{
    using enum TPageSetupFlags;
    TPageDialogSetup setup;
    setup.SetOptions({poDefaultMinMargins, poHundredthsOfMillimeters});
    return setup;
}

TPageDialogSetup DefinedPrintMargins()
{
    using enum TPageSetupFlags;
    TPageDialogSetup setup;
    setup.SetOptions({poMargins, poMinMargins, poThousandthsOfInches});
    // The minimums are still 0 here, so the margins of 1000 are stored as given. Setting the
    // minimums first would clamp them to the margins of 0.
    setup.StoreDialogResult(LetterWidth, LetterLength, 1000, 1000, 1000, 1000);
    setup.SetMinMarginLeft(MinimumPrintMargin);
    setup.SetMinMarginTop(MinimumPrintMargin);
    setup.SetMinMarginRight(MinimumPrintMargin);
    // Each minimum of 250 lies below its margin of 1000, so it is kept.
    setup.SetMinMarginBottom(MinimumPrintMargin);
    return setup;
}

TPageMargins PrintMargins(const TPageDialogSetup& setup)
{
    return {ToThousandthsOfInches(setup, setup.MarginLeft()), ToThousandthsOfInches(setup, setup.MarginTop()),
            ToThousandthsOfInches(setup, setup.MarginRight()), ToThousandthsOfInches(setup, setup.MarginBottom())};
}
