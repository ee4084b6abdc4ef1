#pragma once
// The two page setups of a plot window. The window's own component keeps its definition's
// settings and is never shown; the print margins are the ones the Page Setup command edits and
// the next print uses: an inch on each side for every new window, in thousandths of an inch, the
// dialog starting from them.

#include "draw_layout.h"
#include "page_dialog_setup.h"

// Default minimum margins, hundredths of a millimetre, every margin 0.
TPageDialogSetup DefinedPageSetupDialog();
// Given margins of 1000 thousandths of an inch each, minimum margins 0.
TPageDialogSetup DefinedPrintMargins();
// The margins of a setup in thousandths of an inch, whatever unit it holds them in.
TPageMargins PrintMargins(const TPageDialogSetup& setup);
