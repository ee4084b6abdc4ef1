#pragma once
// The program's one formatter of reals for cells, entry fields, files and intermediate results.

#include <string>

// The general format: the value rounded to `significantDigits` significant digits (at least 1),
// trailing zeros removed, the separator only when a fraction remains. Fixed notation for 0 and
// when 0.0001 <= |rounded value| < 10^significantDigits, otherwise scientific notation: the first
// digit, the other digits after the separator, "E", a "-" only for a negative exponent, and the
// exponent without leading zeros (1E-5, 1.2345679E8). Halfway cases round to the even digit.
// A value that is not finite gives "NAN", "INF" or "-INF".
std::string FormatGeneral(long double value, int significantDigits, char decimalSeparator);

// The long form of layer depths in project files, always 23 characters: a blank (value >= 0) or
// "-", one digit, ".", 14 digits, "E", the exponent's sign and 4 exponent digits
// (" 1.00000000000000E+0001"). A value that is not finite gives "NAN", "INF" or "-INF".
std::string FormatLongForm(long double value);

// The general format of plot labels and read-outs: as FormatGeneral, but fixed notation reaches
// down to 0.00001 (0.00005 stays fixed) and the exponent has at least exponentDigits digits
// (1.5E05, 2E-07).
std::string FormatGeneralPlot(long double value, int significantDigits, int exponentDigits, char decimalSeparator);
