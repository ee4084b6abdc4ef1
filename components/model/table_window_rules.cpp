/*
 * Pure functions of counts and flags behind the table window's row cap, row buttons and Enter
 * movement.
 */
#include "table_window_rules.h"

int RowCap(bool chartVisible)
{
    return chartVisible ? 5 : 10;
}

RowButtonState RowButtons(int minRows, int maxRows, int rowCount)
{
    return {minRows != maxRows, rowCount != maxRows, rowCount > minRows};
}

GridCell EnterTarget(GridCell current, int gridColumns, int gridRows, int headingRows)
{
    if (current.row < gridRows - 1)
        return {current.column, current.row + 1};
    // The last row of the last column wraps to column 1, skipping the label column 0.
    return {current.column < gridColumns - 1 ? current.column + 1 : 1, headingRows};
}
