#pragma once
// Spreadsheet column letters, as cell references and range formulas name columns.

#include <string>

// Letters of the 1-based column index: 1 to 26 give "A" to "Z", 27 to 702 two letters ("AA" to
// "ZZ"); any other index gives an empty text.
std::string GetExcelCol(int index);
