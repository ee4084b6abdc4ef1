#pragma once
// The plain table: the table component without preview chart, file and clipboard controls; the
// main window keeps its tip movements and pile-head loads in two of them.

#include "basic_grid_table.h"
#include "column_types.h"

class TGridTable : public BasicGridTable<PlainFamily> {
public:
    explicit TGridTable(TGridTable* owner = nullptr) : BasicGridTable(owner) {}
    ~TGridTable() override { Destroy(); }

    // Closes an open window as the user's closing does; nothing when none is open.
    void Updater();
};

using TColumn = BasicColumn<PlainFamily>;
using TEnumColumn = BasicEnumColumn<PlainFamily>;
using TIntColumn = BasicIntColumn<PlainFamily>;
using TFloatColumn = BasicFloatColumn<PlainFamily>;
using TTableColumn = BasicTableColumn<PlainFamily>;
using TStringColumn = BasicStringColumn<PlainFamily>;
using TData = BasicData<PlainFamily>;
using TGridTableList = BasicGridTableList<PlainFamily>;
