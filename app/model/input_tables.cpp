/*
 * Builds the set of input tables and applies each whole-set operation to all of them through
 * ForEachTable. The constructor must define the tables before it applies the start-up settings,
 * which hide columns by their index.
 */
#include "input_tables.h"

#include "input_table_schema.h"

TInputTables::TInputTables()
{
    DefineInputTables(*this);
    ApplyStartUpSettings(*this);
}

void TInputTables::SetUnits(int units)
{
    ForEachTable([units](auto& table) { table.SetUnits(units); });
}

void TInputTables::Empty()
{
    ForEachTable([](auto& table) { table.SetRowCount(0); });
}

void TInputTables::GrowToMinRows()
{
    ForEachTable([](auto& table) {
        if (table.RowCount() < table.MinRows())
            table.SetRowCount(table.MinRows());
    });
}

bool TInputTables::DataChanged() const
{
    bool changed = fChanged;
    // Once changed is true, the short-circuit skips Changed on the remaining tables.
    ForEachTable([&changed](const auto& table) { changed = changed || table.Changed(); });
    return changed;
}

void TInputTables::SetDataChanged(bool changed)
{
    fChanged = changed;
    if (!changed)
        ForEachTable([](auto& table) { table.SetChanged(false); });
}
