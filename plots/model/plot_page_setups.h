#pragma once
// The two page setups of a plot window. The window's own component keeps its definition's
// settings and is never shown; the print margins are the ones the Page Setup command edits and
// the next print uses: an inch on each side for every new window, in thousandths of an inch, the
// dialog starting from them and from Letter paper.

#include "draw_layout.h"
#include "page_dialog_setup.h"

// Default minimum margins, hundredths of a millimetre, every margin 0.
TPageDialogSetup DefinedPageSetupDialog();
// Letter paper, in thousandths of an inch.
inline constexpr int LetterWidth = 8500;
inline constexpr int LetterLength = 11000;

// The narrowest print margin, in thousandths of an inch: the quarter inch that the screen leaves
// free right of the graph. The printed graph reaches the margins, so a narrower one would put the
// captions on the paper's edge and the label of the last tick, centred on the graph's edge, partly
// off the paper.
inline constexpr int MinimumPrintMargin = 250;

// Letter paper, given margins of 1000 thousandths of an inch each and minimum margins of
// MinimumPrintMargin, which the margins the Page Setup dialog returns are kept to.
TPageDialogSetup DefinedPrintMargins();
// The margins of a setup in thousandths of an inch, whatever unit it holds them in.
TPageMargins PrintMargins(const TPageDialogSetup& setup);
