// Feeds arbitrary bytes to the table-file reader as a file. The first three bytes set up the table
// (data columns, row limit, decimal separator) and the size of the pieces the file comes in; the
// rest is the file. The rows do not depend on the pieces, keep to the table's shape, and are
// those that the clipboard's reader takes from the same lines.
#include "table_text_exchange.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Rows = std::vector<std::vector<long double>>;

struct Setup {
    int dataColumns;
    int maxRows;
    char separator;
    std::size_t pieceSize;
};

Rows ReadInPieces(std::string_view file, const Setup& setup, std::size_t pieceSize)
{
    TableFileRows rows(setup.dataColumns, setup.maxRows, setup.separator);
    for (std::size_t start = 0; start < file.size() && !rows.Full(); start += pieceSize)
        rows.Add(file.substr(start, pieceSize));
    return rows.Finish();
}

// The same rows through the clipboard's reader: its lines need a line end, which the file's last
// line is given; a file of a single line fills nothing.
Rows ThroughTerminatedLines(std::string_view file, const Setup& setup)
{
    const bool unterminatedLast = !file.empty() && file.back() != '\r' && file.back() != '\n';
    if (TerminatedLines(file).size() + (unterminatedLast ? 1 : 0) < 2)
        return {};
    return ImportedRows(TerminatedLines(std::string(file) + "\n"), setup.dataColumns, setup.maxRows,
                        setup.separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const Setup setup{1 + data[0] % MaxNumbersPerLine, data[1] % 120, (data[2] & 1) != 0 ? ',' : '.',
                      1 + static_cast<std::size_t>(data[2] >> 1)};
    const std::string_view file(reinterpret_cast<const char*>(data + 3), size - 3);

    const Rows whole = ReadInPieces(file, setup, file.size() + 1);
    if (ReadInPieces(file, setup, setup.pieceSize) != whole)
        std::abort();
    if (static_cast<int>(whole.size()) > setup.maxRows)
        std::abort();
    for (const auto& row : whole) {
        if (static_cast<int>(row.size()) != setup.dataColumns)
            std::abort();
        for (const long double number : row)
            if (!std::isfinite(number))
                std::abort();
    }
    // Lines beyond the longest a row can be are skipped by the file's reader only.
    if (file.size() <= MaxFileLineLength && ThroughTerminatedLines(file, setup) != whole)
        std::abort();
    return 0;
}
