#pragma once
// Rules of the table window that do not depend on how it is drawn: how many rows it shows, which
// row buttons it offers and where Enter moves the selection.

// The most rows the window shows at once: fewer beside the preview chart, which takes height.
int RowCap(bool chartVisible);

struct RowButtonState {
    bool visible = false;         // Add, Insert and Delete
    bool addEnabled = false;      // Add and Insert
    bool deleteEnabled = false;
};

// A table whose row count is fixed (MinRows = MaxRows) needs no row buttons; Add and Insert stop
// at MaxRows and Delete at MinRows.
RowButtonState RowButtons(int minRows, int maxRows, int rowCount);

// A cell of the grid: column 0 holds the row labels, rows 0 .. headingRows - 1 the headings.
struct GridCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Where Enter moves the selection: down the column, and from the last row to the first data row of
// the next column, or of column 1 from the last column. gridColumns and gridRows count the label
// column and the heading rows.
GridCell EnterTarget(GridCell current, int gridColumns, int gridRows, int headingRows);
