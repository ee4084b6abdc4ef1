// Feeds arbitrary bytes to a table as its column-definition stream. The first byte sets up the
// table the stream is read into (family, rows already there, row group, units, the older stream's
// template rule); the rest is the stream. A refused stream raises one of the reader's own errors,
// the table stays consistent either way, and an accepted stream writes back to bytes that read
// into the same table again.
#include "exceptions.h"
#include "grid_table.h"
#include "grid_table_chart.h"
#include "table_checks.h"
#include "value_stream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Setup {
    int rowGroup;
    int rows;
    int units;
    bool hardwired;
};

Setup ReadSetup(std::uint8_t options)
{
    Setup setup;
    setup.rowGroup = (options & 0x08) ? 2 : 1;
    setup.rows = ((options >> 1) & 3) * setup.rowGroup;
    setup.units = (options & 0x10) ? 2 : 1;
    setup.hardwired = (options & 0x20) != 0;
    return setup;
}

// A broken invariant names its line, so that a finding says what broke.
void Check(bool condition, unsigned line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant broken at line %u\n", line);
    std::abort();
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool KnownRefusal(std::string_view message)
{
    return message == "Error reading column count" || message == "Error reading graphic parameters" ||
           StartsWith(message, "Error occured when creating column ");
}

template <class Table>
void Prepare(Table& table, const Setup& setup)
{
    table.SetRowGroup(setup.rowGroup);
    table.SetUnits(setup.units);
    table.HardwiredButton = setup.hardwired;
    table.SetRowCount(setup.rows);
}

// The table holds together, its headings can be shown, and no column came from nothing.
template <class F>
void CheckConsistent(const typename F::Table& table, std::size_t streamSize)
{
    Check(TableHoldsTogether<F>(table));
    Check(static_cast<std::size_t>(table.ColCount()) <= streamSize / 6);  // the shortest column is six bytes
    for (int c = 0; c < table.ColCount(); ++c) {
        const BasicColumn<F>& column = table.GetColumn(c);
        for (int line = 0; line < column.GetDisplayHeadingCount(); ++line)
            column.GetDisplayHeadings(line);
        if (dynamic_cast<const BasicTableColumn<F>*>(&column) == nullptr)
            continue;
        for (int r = 0; r < table.RowCount(); ++r)
            if (const auto* nested = table.GetDataValue(c, r))
                Check(nested->ID() == r + 1);
    }
}

template <class Table>
std::string Written(const Table& table)
{
    ValueWriter writer;
    table.WriteColumns(writer);
    return writer.Bytes();
}

template <class F>
void FuzzOneFamily(const Setup& setup, std::string_view stream)
{
    using Table = typename F::Table;
    // Templates named by identifier 1 exist; identifier 2 is the table being read, so a stream can
    // also name the table itself.
    Table templateTable;
    templateTable.SetIdentifier(1);
    templateTable.template AddColumn<BasicFloatColumn<F>>();
    Table table;
    table.SetIdentifier(2);
    Prepare(table, setup);
    ValueReader reader(stream);
    bool accepted = true;
    try {
        table.ReadColumns(reader);
    } catch (const EReadError& error) {
        Check(KnownRefusal(error.what()));
        accepted = false;
    }
    CheckConsistent<F>(table, stream.size());
    if (!accepted)
        return;

    const std::string bytes = Written(table);
    Table copy;
    copy.SetIdentifier(2);  // so that a stream naming its own table names the copy
    Prepare(copy, setup);
    ValueReader copyReader(bytes);
    copy.ReadColumns(copyReader);
    Check(copyReader.Position() == bytes.size());
    Check(Written(copy) == bytes);

    // What a loaded table is then put through: a units switch, rows added and removed.
    // Adding rows can fail on a definition the rows cannot follow (a top-depth column without its
    // bottom column, a template that contains itself): the table's error, and no half-made row.
    table.SetUnits(3 - setup.units);
    try {
        table.SetRowCount(table.RowCount() + setup.rowGroup);
    } catch (const Exception&) {
    }
    CheckConsistent<F>(table, stream.size());
    table.SetRowCount(0);
    CheckConsistent<F>(table, stream.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Setup setup = ReadSetup(data[0]);
    const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1)
        FuzzOneFamily<PlainFamily>(setup, stream);
    else
        FuzzOneFamily<ChartFamily>(setup, stream);
    return 0;
}
