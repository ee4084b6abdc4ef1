#include "table_text_exchange.h"

#include <cmath>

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

namespace {

// LF, CR LF and a lone CR each end a line.
std::vector<std::string_view> SplitLines(std::string_view text, bool takeUnterminatedLast)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            if (takeUnterminatedLast)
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

}  // namespace

std::vector<std::string_view> TerminatedLines(std::string_view text)
{
    return SplitLines(text, false);
}

std::vector<std::string_view> FileLines(std::string_view text)
{
    return SplitLines(text, true);
}

bool HoldsMoreThanOneLine(std::string_view text)
{
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos)
        return false;
    const std::size_t next = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
    return next < text.size();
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
