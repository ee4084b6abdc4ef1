#pragma once
// The window in which the user edits one table: a grid with heading rows and row labels,
// drop-down boxes and buttons over the cells of enumeration and table columns, Add/Insert/Delete
// row buttons, comments and a help picture. Both table families use it; the window of the table
// with chart adds its preview chart and its file and clipboard controls.
//
// The window works on its table only through the table's operations and the two callbacks it
// hands the table while it is open. It sizes itself to its grid: a resize by the user snaps to
// whole columns and rows once the resize has ended.

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "row_controls.h"
#include "table_family.h"
#include "table_grid.h"
#include "table_window.h"
#include "window_size_chooser.h"

class QEventLoop;
class QLabel;
class QPushButton;

template <class F>
class BasicTableForm : public QWidget, public ITableWindow, public IControlParent {
public:
    using Table = typename F::Table;

    explicit BasicTableForm(Table& table);
    ~BasicTableForm() override;

    // The window as the table sees it.
    void Show() override;
    void ShowModal() override;
    bool IsModal() const override { return fModal; }
    void SetCaption(const std::string& caption) override;
    int Width() const override;
    int Height() const override;
    int TopRowIndex() const override;
    int RowsVisible() const override { return fRowsVisible; }
    void HelpPictureChanged() override;
    void SelectGridRow(int gridRow) override;
    void SelectGridColumn(int gridColumn) override;
    void CloseByUser() override;
    void Release() override;

    // The area on which the columns make their per-row controls.
    std::unique_ptr<IDropDownBox> CreateDropDownBox(const std::vector<std::string>& items, int dropDownCount,
                                                    std::function<void(int item)> onChange,
                                                    std::function<void()> onEnter) override;
    std::unique_ptr<IRowButton> CreateRowButton(std::function<void()> onClick) override;

    // The table being edited; none once the window has closed.
    Table* Data() const { return fData; }
    int HeadingRows() const { return fHeadingRows; }
    int ColumnsVisible() const { return fColumnsVisible; }
    int LeftColIndex() const;

    // Stores the text of the current cell; false when the entry was refused (its message shown).
    bool CommitCell();
    // The window stops being the active one: its pending entry is committed. False when the
    // entry was refused; the window then stays in front.
    bool FormDeactivate();
    void BtnAddClick();
    void BtnInsClick();
    void BtnDelClick();
    void RefreshGrid();
    void LayoutControls();
    // Snaps the window's size to whole columns and rows after the user resized it.
    void ResizeEnded();

    TableGrid* const Grid;
    QPushButton* const BtnAdd;
    QPushButton* const BtnIns;
    QPushButton* const BtnDel;
    QLabel* const lblComments;
    QLabel* const imgHelp;

protected:
    int Margin() const { return logicalDpiY() / 20; }
    // The most rows the window shows at once.
    virtual int RowCap() const = 0;
    // Places the family's own controls when the window is shown.
    virtual void ShowExtras() {}
    // Brings the preview chart up to date, where the window has one.
    virtual void RefreshPreview() {}
    // Whether the current cell may move onto a data column (a grid column from 1 on).
    virtual bool CanSelectColumn(int gridColumn) const;
    virtual int GridTop() const { return Margin(); }
    // Places the controls between the row buttons and the comments; gives the comments' top.
    virtual int LayoutBands(int rowButtonsTop, int band);
    // The right edge of the family's own controls.
    virtual int ExtraRightEdge() const { return 0; }
    // Deletes the row group of a table row the way the Delete button does.
    void DeleteRowGroupAt(int row);
    // Runs the button's action on its click, unless the entry in the grid is refused: the action
    // would rebuild the grid from the stored values and lose the text being corrected.
    void ConnectButton(QPushButton* button, std::function<void()> action);

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    Table* fData;

private:
    void FormShow();
    void FormClose();
    // The current cell is about to move to a cell of gridColumn: its entry is stored first.
    bool GridSelectCell(int gridColumn);
    bool SelectCell(int row, int column);
    void GridKeyPressEnter();
    void GridExit(const QWidget* focusTarget);
    // Whether the current cell holds text that differs from its stored value.
    bool HasPendingEntry() const;
    // Whether the grid's entry stands: nothing pending, or the pending entry stored now. A refused
    // entry gets its message, unless it was shown just before as the focus went to the button.
    bool EntryStands();
    void CellChange(int column, int row);
    void PlaceRowControls();
    void ShowHelpPicture();
    // The table row of the grid's current row; raises "Grid.Row not in valid range" when none.
    int SelectedTableRow() const;
    void RewriteDataCells();
    // The right edge of the controls under and above the grid: the window is never narrower.
    int ControlsRightEdge() const;
    void ApplySize(int width, int height);
    // Takes fewer columns or rows in view where the window would not fit in room.
    void FitInto(QSize room);
    // What the choice of a layout for a window of width x height needs to know of this one.
    WindowSizingInput SizingInput(int width, int height, SizingEdge edge) const;
    // Shows the chosen columns and rows and sizes the window to them.
    void TakeLayout(const WindowLayoutChoice& choice);

    int fHeadingRows = 0;
    int fColumnsVisible = 0;
    int fRowsVisible = 0;
    // Where the next layout scrolls the grid to, -1 for where it is.
    int fPendingTopRow = -1;
    int fPendingLeftColumn = -1;
    bool fShown = false;
    bool fModal = false;
    bool fClosing = false;
    bool fLayingOut = false;
    bool fRefreshing = false;
    bool fShowingEntryError = false;
    bool fLastCommitFailed = false;
    // An entry was refused as the focus left the grid for a button, whose click follows.
    bool fRefusedOnLeavingGrid = false;
    QEventLoop* fModalLoop = nullptr;
    QLabel* const fTopLeft;
    QTimer fResizeEnd;
    QMetaObject::Connection fFocusChanges;
    QRect fGeometryBeforeResize;
    QSize fLaidOutSize;
    WidgetTextMetrics fMetrics;
};
