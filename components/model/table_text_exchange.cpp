#include "table_text_exchange.h"

#include <cmath>
#include <utility>

#include "decimal_text.h"

namespace {

// A line of blanks and tabs only is no row and no line that failed to be one.
bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::vector<long double> ParseNumbers(std::string_view line, char decimalSeparator)
{
    std::vector<long double> numbers;
    const bool semicolons = line.find(';') != std::string_view::npos;
    const std::string_view separators =
        semicolons || decimalSeparator == ',' ? std::string_view(" \t;\r") : " \t,;\r";
    std::string_view rest = line;
    while (static_cast<int>(numbers.size()) < MaxNumbersPerLine) {
        if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) {
            rest.remove_prefix(1);
            continue;
        }
        const std::size_t separator = rest.find_first_of(separators);
        const std::string_view word = rest.substr(0, separator);
        if (separator == std::string_view::npos && word.empty())
            break;
        std::optional<long double> number = ParseDecimal(word, decimalSeparator);
        if (!number && semicolons)
            number = ParseDecimal(word, ',');
        // A number beyond the range of reals is no number to the user either.
        if (!number || !std::isfinite(*number))
            break;
        numbers.push_back(*number);
        if (separator == std::string_view::npos)
            break;
        rest.remove_prefix(separator + 1);
    }
    return numbers;
}

std::vector<std::string_view> TextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

TableFileRows::TableFileRows(int dataColumns, int maxRows, char decimalSeparator)
    : fDataColumns(dataColumns), fMaxRows(maxRows), fDecimalSeparator(decimalSeparator)
{
}

void TableFileRows::Add(std::string_view piece)
{
    while (!piece.empty() && !Done()) {
        if (Full()) {
            LookBeyondRowLimit(piece);
            return;
        }
        // The LF of a CR LF belongs to the line the CR ended, also when it comes in the next piece.
        if (std::exchange(fAfterCarriageReturn, false) && piece.front() == '\n') {
            piece.remove_prefix(1);
            CountWithoutRow(1);
            continue;
        }
        if (!fInLine) {
            fInLine = true;
            ++fLinesBegun;
            continue;
        }
        const std::size_t end = piece.find_first_of("\r\n");
        Keep(piece.substr(0, end));
        if (end == std::string_view::npos) {
            // A line too long to be a row gives none however far it goes on; any other line may
            // still end as a row, so reach is judged at line ends, whatever the pieces.
            if (fLineTooLong)
                CountWithoutRow(piece.size());
            else
                fTextWithoutRow += piece.size();
            return;
        }
        fAfterCarriageReturn = piece[end] == '\r';
        fTextWithoutRow += end + 1;
        EndLine();
        CountWithoutRow(0);
        piece.remove_prefix(end + 1);
    }
}

bool TableFileRows::Full() const
{
    // Until a second line has begun, the file may still turn out to be of a single line.
    return fLinesBegun >= 2 && static_cast<int>(fResult.rows.size()) >= fMaxRows;
}

bool TableFileRows::Done() const
{
    return fResult.beyondRowLimit || fOutOfReach;
}

TableTextRows TableFileRows::Finish()
{
    // The last line needs no line end; one cut off where the reading stopped is too long for a row
    // and counts as such.
    if (fInLine && !Full())
        EndLine();
    if (fLinesBegun < 2 && !fResult.rows.empty()) {
        fResult.rows.clear();
        fResult.singleLine = true;
    }
    fResult.noRowInReach = fOutOfReach && !Full();
    return std::move(fResult);
}

void TableFileRows::LookBeyondRowLimit(std::string_view text)
{
    if (text.find_first_not_of(" \t\r\n") != std::string_view::npos)
        fResult.beyondRowLimit = true;
    else
        CountWithoutRow(text.size());
}

void TableFileRows::CountWithoutRow(std::size_t characters)
{
    fTextWithoutRow += characters;
    fOutOfReach = fTextWithoutRow > MaxFileTextWithoutRow;
}

void TableFileRows::Keep(std::string_view text)
{
    const std::size_t room = MaxFileLineLength - fLine.size();
    if (text.size() > room) {
        fLineTooLong = true;
        text = text.substr(0, room);
    }
    fLine.append(text);
}

void TableFileRows::EndLine()
{
    if (fLineTooLong) {
        ++fResult.linesTooLong;
    } else if (!IsBlank(fLine)) {
        if (static_cast<int>(fResult.rows.size()) >= fMaxRows) {
            fResult.beyondRowLimit = true;
        } else {
            std::vector<long double> numbers = ParseNumbers(fLine, fDecimalSeparator);
            if (static_cast<int>(numbers.size()) == fDataColumns) {
                fResult.rows.push_back(std::move(numbers));
                fTextWithoutRow = 0;
            } else {
                ++fResult.linesOfAnotherCount;
            }
        }
    }
    fLine.clear();
    fLineTooLong = false;
    fInLine = false;
}

TableTextRows ImportedRows(const std::vector<std::string_view>& lines, int dataColumns, int maxRows,
                           char decimalSeparator)
{
    TableTextRows result;
    for (std::string_view line : lines) {
        if (IsBlank(line))
            continue;
        if (static_cast<int>(result.rows.size()) >= maxRows) {
            result.beyondRowLimit = true;
            break;
        }
        std::vector<long double> numbers = ParseNumbers(line, decimalSeparator);
        if (static_cast<int>(numbers.size()) == dataColumns)
            result.rows.push_back(std::move(numbers));
        else
            ++result.linesOfAnotherCount;
    }
    return result;
}

char CopyCellSeparator(char decimalSeparator)
{
    return decimalSeparator == ',' ? '\t' : ',';
}

std::string CopyCaption(char decimalSeparator)
{
    return CopyCellSeparator(decimalSeparator) == '\t' ? "Copy values to Clipboard (tab separated)"
                                                       : "Copy values to Clipboard (comma separated)";
}
