#pragma once
// What every table must hold after any reader has been at it, whether the reader finished or
// refused: each column has exactly the table's rows, each table column has one template per kind
// of column 0, and each nested table belongs to its row and holds together the same way.

#include "basic_grid_table.h"
#include "column_types.h"

template <class F>
bool TableHoldsTogether(const typename F::Table& table)
{
    if (table.RowCount() < 0)
        return false;
    const auto* first = table.ColCount() > 0 ? dynamic_cast<const BasicEnumColumn<F>*>(&table.GetColumn(0)) : nullptr;
    const int kinds = first != nullptr ? first->GetEnumCount() : 1;
    for (int c = 0; c < table.ColCount(); ++c) {
        const BasicColumn<F>& column = table.GetColumn(c);
        if (column.Count() != table.RowCount())
            return false;
        const auto* nestedColumn = dynamic_cast<const BasicTableColumn<F>*>(&column);
        if (nestedColumn == nullptr)
            continue;
        if (nestedColumn->Templates().Count() != kinds)
            return false;
        for (int r = 0; r < table.RowCount(); ++r) {
            const auto* nested = table.GetDataValue(c, r);
            if (nested != nullptr && (nested->Owner() != &table || !TableHoldsTogether<F>(*nested)))
                return false;
        }
    }
    return true;
}
