#pragma once
// The text form of a table's numbers when they come from a text file or the clipboard, or go to
// the clipboard: lines of numbers separated by blanks, tabs or commas.

#include <string_view>
#include <vector>

// At most this many numbers are read from one line.
inline constexpr int MaxNumbersPerLine = 15;

// The numbers at the start of a line, read with the user's decimal separator: leading blanks and
// tabs are skipped, a number ends at a blank, tab, comma or carriage return, and the first text
// that is no number ends the line. A line of more numbers gives the first MaxNumbersPerLine.
// Where the decimal separator is a comma, a comma belongs to the number and does not end it.
std::vector<long double> ParseNumbers(std::string_view line, char decimalSeparator);

// The lines of a clipboard text that carry a line end: LF, CR LF and a lone CR each end a line. A
// last line without a line end is not taken, since a text cut off in the middle of a line would
// otherwise give a row of partial numbers. The views point into the text.
std::vector<std::string_view> TerminatedLines(std::string_view text);

// The lines of a file: every line up to the end of the file, the last one also without a line
// end. The views point into the text.
std::vector<std::string_view> FileLines(std::string_view text);

// Whether the text holds a second line, with or without its line end. A file of a single line
// is not read into a table.
bool HoldsMoreThanOneLine(std::string_view text);

// The rows that lines of text fill in a table of dataColumns columns: the numbers of each line
// that holds exactly dataColumns numbers, in order, at most maxRows rows. Lines with another count
// of numbers are skipped.
std::vector<std::vector<long double>> ImportedRows(const std::vector<std::string_view>& lines, int dataColumns,
                                                   int maxRows, char decimalSeparator);

// The character between the cells of a copied row. Where the decimal separator is a comma, a comma
// between cells would split every value in two when the text is pasted back, so cells are then
// joined by a tab.
char CopyCellSeparator(char decimalSeparator);
