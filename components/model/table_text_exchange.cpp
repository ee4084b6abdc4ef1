#include "table_text_exchange.h"

#include <cmath>
#include <utility>

#include "decimal_text.h"

std::vector<long double> ParseNumbers(std::string_view line, char decimalSeparator)
{
    std::vector<long double> numbers;
    const std::string_view separators = decimalSeparator == ',' ? std::string_view(" \t\r") : " \t,\r";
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
        const std::optional<long double> number = ParseDecimal(word, decimalSeparator);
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

std::vector<std::string_view> TerminatedLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            break;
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
    while (!piece.empty() && !Full()) {
        // The LF of a CR LF belongs to the line the CR ended, also when it comes in the next piece.
        if (std::exchange(fAfterCarriageReturn, false) && piece.front() == '\n') {
            piece.remove_prefix(1);
            continue;
        }
        if (!fInLine) {
            fInLine = true;
            ++fLinesBegun;
            continue;
        }
        const std::size_t end = piece.find_first_of("\r\n");
        Keep(piece.substr(0, end));
        if (end == std::string_view::npos)
            return;
        fAfterCarriageReturn = piece[end] == '\r';
        EndLine();
        piece.remove_prefix(end + 1);
    }
}

bool TableFileRows::Full() const
{
    // Until a second line has begun, the file may still turn out to be of a single line.
    return fLinesBegun >= 2 && static_cast<int>(fRows.size()) >= fMaxRows;
}

std::vector<std::vector<long double>> TableFileRows::Finish()
{
    if (fInLine && !Full())
        EndLine();
    if (fLinesBegun < 2)
        fRows.clear();
    return std::move(fRows);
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
    if (!fLineTooLong && static_cast<int>(fRows.size()) < fMaxRows) {
        std::vector<long double> numbers = ParseNumbers(fLine, fDecimalSeparator);
        if (static_cast<int>(numbers.size()) == fDataColumns)
            fRows.push_back(std::move(numbers));
    }
    fLine.clear();
    fLineTooLong = false;
    fInLine = false;
}

std::vector<std::vector<long double>> ImportedRows(const std::vector<std::string_view>& lines, int dataColumns,
                                                   int maxRows, char decimalSeparator)
{
    std::vector<std::vector<long double>> rows;
    for (std::string_view line : lines) {
        if (static_cast<int>(rows.size()) >= maxRows)
            break;
        std::vector<long double> numbers = ParseNumbers(line, decimalSeparator);
        if (static_cast<int>(numbers.size()) == dataColumns)
            rows.push_back(std::move(numbers));
    }
    return rows;
}

char CopyCellSeparator(char decimalSeparator)
{
    return decimalSeparator == ',' ? '\t' : ',';
}
