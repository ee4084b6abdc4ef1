// Feeds arbitrary bytes to the table-file reader as a file. The first three bytes set up the table
// (data columns, row limit, decimal separator) and the size of the pieces the file comes in; the
// rest is the file. The rows and the lines not taken do not depend on the pieces, the rows keep to
// the table's shape, and both are those that the clipboard's reader takes from the same lines.
#include "table_text_exchange.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Setup {
    int dataColumns;
    int maxRows;
    char separator;
    std::size_t pieceSize;
};

TableTextRows ReadInPieces(std::string_view file, const Setup& setup, std::size_t pieceSize)
{
    TableFileRows rows(setup.dataColumns, setup.maxRows, setup.separator);
    for (std::size_t start = 0; start < file.size() && !rows.Done(); start += pieceSize)
        rows.Add(file.substr(start, pieceSize));
    return rows.Finish();
}

bool SameLinesNotTaken(const TableTextRows& a, const TableTextRows& b)
{
    return a.linesOfAnotherCount == b.linesOfAnotherCount && a.linesTooLong == b.linesTooLong &&
           a.singleLine == b.singleLine && a.beyondRowLimit == b.beyondRowLimit && a.noRowInReach == b.noRowInReach;
}

// The same lines through the clipboard's reader, which has no rule for a file of a single line.
bool AgreesWithTheClipboardsReader(std::string_view file, const Setup& setup, const TableTextRows& read)
{
    const std::vector<std::string_view> lines = TextLines(file);
    if (lines.size() < 2)
        return read.rows.empty();
    const TableTextRows clipboard = ImportedRows(lines, setup.dataColumns, setup.maxRows, setup.separator);
    return clipboard.rows == read.rows && SameLinesNotTaken(clipboard, read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const Setup setup{1 + data[0] % MaxNumbersPerLine, data[1] % 120, (data[2] & 1) != 0 ? ',' : '.',
                      1 + static_cast<std::size_t>(data[2] >> 1)};
    const std::string_view file(reinterpret_cast<const char*>(data + 3), size - 3);

    const TableTextRows whole = ReadInPieces(file, setup, file.size() + 1);
    const TableTextRows inPieces = ReadInPieces(file, setup, setup.pieceSize);
    if (inPieces.rows != whole.rows || !SameLinesNotTaken(inPieces, whole))
        std::abort();
    if (static_cast<int>(whole.rows.size()) > setup.maxRows)
        std::abort();
    for (const auto& row : whole.rows) {
        if (static_cast<int>(row.size()) != setup.dataColumns)
            std::abort();
        for (const long double number : row)
            if (!std::isfinite(number))
                std::abort();
    }
    // Lines beyond the longest a row can be are skipped by the file's reader only.
    if (file.size() <= MaxFileLineLength && !AgreesWithTheClipboardsReader(file, setup, whole))
        std::abort();
    return 0;
}
