#pragma once
// The text form of a table's numbers when they come from a text file or the clipboard, or go to
// the clipboard: lines of numbers separated by blanks, tabs or commas.

#include <cstddef>
#include <string>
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

// The rows of a table filled from a text file, read as it comes, piece by piece, so that a large
// file never has to be held whole: each line that holds exactly dataColumns numbers gives a row,
// at most maxRows rows. Lines end with LF, CR LF or a lone CR; the last line counts also without a
// line end. A file of a single line fills nothing. A line longer than MaxFileLineLength holds no
// table row and is skipped without being kept.
inline constexpr std::size_t MaxFileLineLength = 64 * 1024;

class TableFileRows {
public:
    TableFileRows(int dataColumns, int maxRows, char decimalSeparator);

    // Takes the next piece of the file.
    void Add(std::string_view piece);
    // The table can take no more rows from the file: the rest of it need not be read.
    bool Full() const;
    // The rows of the file once its last piece has been added.
    std::vector<std::vector<long double>> Finish();

private:
    // Keeps text of the current line, as far as a line that may hold a row can reach.
    void Keep(std::string_view text);
    void EndLine();

    int fDataColumns;
    int fMaxRows;
    char fDecimalSeparator;
    std::vector<std::vector<long double>> fRows;
    std::string fLine;
    bool fLineTooLong = false;
    bool fInLine = false;
    bool fAfterCarriageReturn = false;
    int fLinesBegun = 0;
};

// The rows that lines of text fill in a table of dataColumns columns: the numbers of each line
// that holds exactly dataColumns numbers, in order, at most maxRows rows. Lines with another count
// of numbers are skipped.
std::vector<std::vector<long double>> ImportedRows(const std::vector<std::string_view>& lines, int dataColumns,
                                                   int maxRows, char decimalSeparator);

// The character between the cells of a copied row. Where the decimal separator is a comma, a comma
// between cells would split every value in two when the text is pasted back, so cells are then
// joined by a tab.
char CopyCellSeparator(char decimalSeparator);
