#pragma once
// Spreadsheet column letters, as cell references and range formulas name columns.

#include <string>

// The columns of one sheet: A to XFD.
inline constexpr int MaxSheetColumns = 16384;

// Letters of the 1-based column index: 1 to 26 give "A" to "Z", 27 to 702 two letters ("AA" to
// "ZZ"), 703 to MaxSheetColumns three ("AAA" to "XFD"); any other index gives an empty text.
std::string GetExcelCol(int index);
