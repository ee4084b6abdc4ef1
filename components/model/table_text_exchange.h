#pragma once
// The text form of a table's numbers when they come from a text file or the clipboard, or go to
// the clipboard: lines of numbers separated by blanks, tabs, commas or semicolons.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// At most this many numbers are read from one line.
inline constexpr int MaxNumbersPerLine = 15;

// The numbers at the start of a line, read with the user's decimal separator: leading blanks and
// tabs are skipped, a number ends at a blank, tab, comma, semicolon or carriage return, and the
// first text that is no number ends the line. A line of more numbers gives the first
// MaxNumbersPerLine. Where the decimal separator is a comma, a comma belongs to the number and does
// not end it. A spreadsheet that writes decimal commas separates its cells by semicolons, so in a
// line that holds a semicolon a comma is a decimal comma, whatever the user's own separator.
std::vector<long double> ParseNumbers(std::string_view line, char decimalSeparator);

// The lines of a text that is there whole, as the clipboard's is: LF, CR LF and a lone CR each end
// a line, and the last line needs none. The views point into the text.
std::vector<std::string_view> TextLines(std::string_view text);

// What lines of text gave a table: its rows, and what became of the lines that gave none. Blank
// lines are no table row and are not counted.
struct TableTextRows {
    std::vector<std::vector<long double>> rows;
    // Lines that do not hold exactly one number for each column of the table.
    int linesOfAnotherCount = 0;
    // Lines longer than any table row can be (files only).
    int linesTooLong = 0;
    // The row of a file of a single line, which fills nothing.
    bool singleLine = false;
    // Text came after the last row the table can hold; it was not taken.
    bool beyondRowLimit = false;
    // A file held no row within MaxFileTextWithoutRow characters; the rest of it was not read.
    bool noRowInReach = false;

    int LinesNotTaken() const { return linesOfAnotherCount + linesTooLong + (singleLine ? 1 : 0); }
    // Something the user has to hear of: lines or text not taken, or nothing filled.
    bool Incomplete() const { return rows.empty() || LinesNotTaken() > 0 || beyondRowLimit || noRowInReach; }
};

// The rows of a table filled from a text file, read as it comes, piece by piece, so that a large
// file never has to be held whole: each line that holds exactly dataColumns numbers gives a row,
// at most maxRows rows. Lines end with LF, CR LF or a lone CR; the last line counts also without a
// line end. A file of a single line fills nothing. A line longer than MaxFileLineLength holds no
// table row and is skipped without being kept. Where more than MaxFileTextWithoutRow characters
// follow the last row (or the start) without another, the file holds no table: a table of a few
// hundred short rows never has its rows that far apart, and the rest is not read.
inline constexpr std::size_t MaxFileLineLength = 64 * 1024;
inline constexpr std::size_t MaxFileTextWithoutRow = 1024 * 1024;

class TableFileRows {
public:
    TableFileRows(int dataColumns, int maxRows, char decimalSeparator);

    // Takes the next piece of the file.
    void Add(std::string_view piece);
    // The table can take no more rows from the file.
    bool Full() const;
    // The rest of the file need not be read: the table is full and more text follows, or no row
    // came within reach.
    bool Done() const;
    // The rows of the file once its last piece has been added, or once it is done.
    TableTextRows Finish();

private:
    // Keeps text of the current line, as far as a line that may hold a row can reach.
    void Keep(std::string_view text);
    void EndLine();
    // Looks, once the table is full, for text that it would have no room for.
    void LookBeyondRowLimit(std::string_view text);
    void CountWithoutRow(std::size_t characters);

    int fDataColumns;
    int fMaxRows;
    char fDecimalSeparator;
    TableTextRows fResult;
    std::string fLine;
    std::size_t fTextWithoutRow = 0;
    bool fLineTooLong = false;
    bool fInLine = false;
    bool fOutOfReach = false;
    bool fAfterCarriageReturn = false;
    int fLinesBegun = 0;
};

// The rows that lines of text fill in a table of dataColumns columns: the numbers of each line
// that holds exactly dataColumns numbers, in order, at most maxRows rows. Lines with another count
// of numbers are skipped and counted.
TableTextRows ImportedRows(const std::vector<std::string_view>& lines, int dataColumns, int maxRows,
                           char decimalSeparator);

// The character between the cells of a copied row. Where the decimal separator is a comma, a comma
// between cells would split every value in two when the text is pasted back, so cells are then
// joined by a tab.
char CopyCellSeparator(char decimalSeparator);

// The caption of the copy command, which names the separator that CopyCellSeparator chooses.
std::string CopyCaption(char decimalSeparator);
