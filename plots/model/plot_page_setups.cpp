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
    setup.SetOptions({poMargins, poThousandthsOfInches});
    setup.SetMarginLeft(1000);
    setup.SetMarginTop(1000);
    setup.SetMarginRight(1000);
    setup.SetMarginBottom(1000);
    return setup;
}

TPageMargins PrintMargins(const TPageDialogSetup& setup)
{
    return {ToThousandthsOfInches(setup, setup.MarginLeft()), ToThousandthsOfInches(setup, setup.MarginTop()),
            ToThousandthsOfInches(setup, setup.MarginRight()), ToThousandthsOfInches(setup, setup.MarginBottom())};
}
