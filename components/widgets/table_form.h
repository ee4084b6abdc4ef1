#pragma once
// The window of a plain table: the table window without chart, file and clipboard controls. Its
// grid never selects a cell under a drop-down box or row button; the control takes the input.

#include "basic_table_form.h"
#include "grid_table.h"

class TTableForm : public BasicTableForm<PlainFamily> {
public:
    explicit TTableForm(TGridTable& table) : BasicTableForm<PlainFamily>(table) {}

protected:
    int RowCap() const override;
    bool CanSelectColumn(int gridColumn) const override;
};
