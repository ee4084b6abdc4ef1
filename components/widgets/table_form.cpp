/*
 * Sets the plain table window's row cap as without a chart and refuses grid columns whose data
 * column carries a control.
 */
#include "table_form.h"

#include "table_window_rules.h"

int TTableForm::RowCap() const
{
    return ::RowCap(false);
}

bool TTableForm::CanSelectColumn(int gridColumn) const
{
    if (fData == nullptr || gridColumn < 1 || gridColumn > fData->VisibleColCount())
        return true;
    return !fData->VisibleColumn(gridColumn - 1).HasControl();
}
