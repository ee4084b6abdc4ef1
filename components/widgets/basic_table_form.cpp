/*
 * Implements the table-editing window once for both table families. The constructor wires the
 * grid's callbacks, the row buttons, the scroll bars, application focus changes and a resize timer
 * to the window's handlers. Show runs FormShow, which attaches the table and calls RefreshGrid;
 * that rebuilds the grid's texts and calls LayoutControls, which sizes the grid, places the
 * controls under it and resizes the window. A typed entry is stored by CommitCell whenever the
 * current cell moves, focus leaves the grid, the window is deactivated or closed, or a row button
 * is clicked, and a refused entry stops that step. fData becomes null once FormClose or Release
 * has run, and every handler returns early on it; fPendingTopRow and fPendingLeftColumn are read
 * and cleared by the next LayoutControls.
 */
#include "basic_table_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <utility>

#include "assign_error.h"
#include "child_window_host.h"
#include "dax_const.h"
#include "flag_scope.h"
#include "grid_table.h"
#include "grid_table_chart.h"
#include "guarded_handler.h"
#include "prompter.h"
#include "row_control_widgets.h"
#include "system_metrics.h"
#include "table_window_rules.h"

namespace {

// The x just past the widget's right side, in its parent's coordinates; it chains the row buttons
// left to right and finds the widest control.
int RightEdge(const QWidget* widget)
{
    return widget->x() + widget->width();
}

// The y just past the widget's bottom; the row buttons sit one margin below the grid's.
int BottomEdge(const QWidget* widget)
{
    return widget->y() + widget->height();
}

// Right and bottom are exclusive, as SizingRect wants, rather than QRect::right() and bottom(),
// which are one less: left 10 and width 300 give right 310, and Width() gives 300 back.
SizingRect ToSizing(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

template <class F>
BasicTableForm<F>::BasicTableForm(Table& table)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      Grid(new TableGrid(this)),
      BtnAdd(new QPushButton(QStringLiteral("&Add Row"), this)),
      BtnIns(new QPushButton(QStringLiteral("&Insert Row"), this)),
      BtnDel(new QPushButton(QStringLiteral("&Delete Row"), this)),
      lblComments(new QLabel(this)),
      imgHelp(new QLabel(this)),
      fData(&table),
      fTopLeft(new QLabel(Grid)),
      fMetrics(*Grid)
{
    // The grid counts data columns from 0, while GridSelectCell and CanSelectColumn count grid
    // columns with the label column as 0, so data column 0 arrives as 1. canSelect starts false
    // and only GridSelectCell's result sets it.
    Grid->CanSelectCell = [this](int, int column) {
        bool canSelect = false;
        RunGuarded([&] { canSelect = GridSelectCell(column + 1); });
        return canSelect;
    };
    Grid->EnterPressed = [this] { RunGuarded([this] { GridKeyPressEnter(); }); };
    // The label lies over the grid's top-left corner and passes clicks through to the grid beneath
    // it.
    fTopLeft->setAttribute(Qt::WA_TransparentForMouseEvents);
    fTopLeft->setContentsMargins(2, 0, 0, 0);
    fTopLeft->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ConnectButton(BtnAdd, [this] { BtnAddClick(); });
    ConnectButton(BtnIns, [this] { BtnInsClick(); });
    ConnectButton(BtnDel, [this] { BtnDelClick(); });
    // Scrolling the grid brings other rows and columns into view, with their per-row controls.
    const auto topLeftChanged = [this] {
        // LayoutControls sets the scroll values itself while fLayingOut is raised; skipping those
        // keeps a layout from starting another one.
        if (!fLayingOut && fData != nullptr)
            RunGuarded([this] { LayoutControls(); });
    };
    connect(Grid->verticalScrollBar(), &QScrollBar::valueChanged, this, topLeftChanged);
    connect(Grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, topLeftChanged);
    // Focus changes arrive for the whole application. Only a move from the grid or a widget inside
    // it (such as a cell editor) to a widget of this window outside the grid commits the entry
    // here; leaving for another window goes through the deactivation in event().
    fFocusChanges = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (fData == nullptr || old == nullptr || now == nullptr)
            return;
        const bool leftGrid = (old == Grid || Grid->isAncestorOf(old)) && now != Grid && !Grid->isAncestorOf(now);
        if (leftGrid && isAncestorOf(now))
            RunGuarded([this, now] { GridExit(now); });
    });
    // The desktop tells a window only that it was resized, not when the user lets go of its
    // edge; a resize has ended once no further one follows for a moment.
    fResizeEnd.setSingleShot(true);
    // Each resizeEvent restarts the single-shot timer, so ResizeEnded runs once, 250 ms after the
    // last resize of a drag.
    fResizeEnd.setInterval(250);
    connect(&fResizeEnd, &QTimer::timeout, this, [this] { RunGuarded([this] { ResizeEnded(); }); });
}

template <class F>
BasicTableForm<F>::~BasicTableForm()
{
    // Focus and scroll positions move while the widgets are taken down, after this part of the
    // window is gone.
    disconnect(fFocusChanges);
    // Removes every path by which the grid's signals and callbacks could still reach this object's
    // handlers.
    Grid->verticalScrollBar()->disconnect(this);
    Grid->horizontalScrollBar()->disconnect(this);
    Grid->CanSelectCell = nullptr;
    Grid->EnterPressed = nullptr;
    Grid->KeyReleased = nullptr;
    // FormClose detaches the table before clearing fData, and Release clears it, so the table is
    // detached here only when neither ran.
    if (fData != nullptr)
        fData->DetachForm();
}

template <class F>
void BasicTableForm<F>::Show()
{
    // A second call only raises the window already shown.
    if (fShown) {
        BringChildWindowToFront(*this);
        return;
    }
    // The window takes its layout and size before it shows, so that the workspace places it by
    // its real size, and nothing in it is first painted at a size it then grows out of: what a
    // widget asks to have painted is cut to the part of it then in view, and is not painted
    // again when the window grows.
    FormShow();
    // A modal window is not hosted; FitInto then fits it into the room ChildWindowRoom gives, so
    // the window is laid out for all visible columns by FormShow and shrunk only where that does
    // not fit.
    if (!fModal)
        HostChildWindow(*this);
    FitInto(ChildWindowRoom(*this));
    show();
    fShown = true;
    Grid->setFocus();
}

template <class F>
void BasicTableForm<F>::ShowModal()
{
    if (fShown) {
        BringChildWindowToFront(*this);
        return;
    }
    // fModal is set before Show so that Show skips hosting and later refusals keep focus handling
    // modal.
    fModal = true;
    setWindowModality(Qt::ApplicationModal);
    Show();
    // The loop runs until FormClose or Release quits it through fModalLoop, which points at this
    // stack object only while the loop runs.
    if (fData != nullptr) {
        QEventLoop loop;
        fModalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        fModalLoop = nullptr;
    }
    // Only now, with the loop gone, may the window be freed.
    deleteLater();
}

template <class F>
void BasicTableForm<F>::SetCaption(const std::string& caption)
{
    setWindowTitle(Text(caption));
}

template <class F>
int BasicTableForm<F>::Width() const
{
    return frameGeometry().width();
}

template <class F>
int BasicTableForm<F>::Height() const
{
    return frameGeometry().height();
}

template <class F>
int BasicTableForm<F>::TopRowIndex() const
{
    const int rows = fData != nullptr ? fData->RowCount() : 0;
    // The code treats the vertical scroll value as a row index and keeps it in 0..rows-visible:
    // with 10 rows and 4 visible, a value of 8 gives 6.
    return std::clamp(Grid->verticalScrollBar()->value(), 0, std::max(0, rows - fRowsVisible));
}

template <class F>
int BasicTableForm<F>::LeftColIndex() const
{
    const int columns = fData != nullptr ? fData->VisibleColCount() : 0;
    return std::clamp(Grid->horizontalScrollBar()->value(), 0, std::max(0, columns - fColumnsVisible));
}

template <class F>
void BasicTableForm<F>::HelpPictureChanged()
{
    if (!fShown || fData == nullptr)
        return;
    ShowHelpPicture();
    LayoutControls();
}

template <class F>
void BasicTableForm<F>::SelectGridRow(int gridRow)
{
    // Grid rows as the table counts them include its heading rows, which the widget has as header
    // lines; with 2 heading rows, grid row 5 is widget row 3.
    SelectCell(gridRow - fHeadingRows, std::max(Grid->currentColumn(), 0));
}

template <class F>
void BasicTableForm<F>::SelectGridColumn(int gridColumn)
{
    // Grid column 1 is the first data column, widget column 0.
    SelectCell(std::max(Grid->currentRow(), 0), gridColumn - 1);
}

template <class F>
void BasicTableForm<F>::CloseByUser()
{
    close();
}

template <class F>
void BasicTableForm<F>::Release()
{
    // The table has let go of the window: fClosing and the null fData make closeEvent and
    // deactivation accept without committing. A modal window is only taken out of its loop here;
    // ShowModal deletes it afterwards.
    fClosing = true;
    fData = nullptr;
    fResizeEnd.stop();
    hide();
    if (fModalLoop != nullptr)
        fModalLoop->quit();
    else
        deleteLater();
}

template <class F>
std::unique_ptr<IDropDownBox> BasicTableForm<F>::CreateDropDownBox(const std::vector<std::string>& items,
                                                                    int dropDownCount,
                                                                    std::function<void(int item)> onChange,
                                                                    std::function<void()> onEnter)
{
    return std::make_unique<QtDropDownBox>(this, *Grid, items, dropDownCount, std::move(onChange), std::move(onEnter));
}

template <class F>
std::unique_ptr<IRowButton> BasicTableForm<F>::CreateRowButton(std::function<void()> onClick)
{
    return std::make_unique<QtRowButton>(this, *Grid, std::move(onClick));
}

template <class F>
void BasicTableForm<F>::FormShow()
{
    Table& table = *fData;
    // The table gets at least MinRows rows before the grid is built from it.
    table.SetRowCount(std::max(table.RowCount(), table.MinRows()));
    setWindowTitle(Text(table.Caption + " " + table.TitlePrefix()));

    const int m = Margin();
    fTopLeft->setText(Text(table.TopLeft));
    // The label column is wide enough for the corner text plus two spaces, and at least a third of
    // an inch: 32 px at 96 dpi.
    Grid->verticalHeader()->setFixedWidth(std::max(fMetrics.TextWidth(table.TopLeft + "  "), logicalDpiX() / 3));
    for (QPushButton* button : {BtnAdd, BtnIns, BtnDel})
        button->resize(button->sizeHint());
    // The row buttons are chained one margin apart along the same line; their y is set by
    // LayoutControls.
    BtnAdd->move(m, BtnAdd->y());
    BtnIns->move(m + RightEdge(BtnAdd), BtnIns->y());
    BtnDel->move(m + RightEdge(BtnIns), BtnDel->y());
    ShowExtras();
    // The comments break their lines with carriage returns, which a label does not break at.
    lblComments->setText(Text(table.Comments).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n'));
    lblComments->adjustSize();
    lblComments->setVisible(!table.Comments.empty());
    ShowHelpPicture();

    // The window starts with all columns in view and as many rows as RowCap allows; FitInto and
    // the user's resizes narrow these later.
    fColumnsVisible = table.VisibleColCount();
    fRowsVisible = std::min(table.RowCount(), RowCap());
    // The table is attached before the grid is filled, so every value it stores from now on
    // reaches CellChange and every rebuild RefreshGrid.
    table.AttachForm(
        this, [this](int column, int row) { CellChange(column, row); }, [this] { RefreshGrid(); });
    RefreshGrid();
    // The first cell the grid may select; a grid that selects no cell under controls starts
    // right of them.
    int first = 0;
    // Data columns whose grid column CanSelectColumn refuses are stepped over: if grid columns 1
    // and 2 are refused, first ends as 2. The last data column is taken even when refused.
    while (first + 1 < Grid->columnCount() && !CanSelectColumn(first + 1))
        ++first;
    Grid->PlaceCurrent(0, first);
}

template <class F>
void BasicTableForm<F>::ShowHelpPicture()
{
    const std::string& picture = fData->HelpPicture();
    QPixmap pixmap;
    // An empty or undecodable picture hides the label and gives it height 0, which LayoutControls
    // counts as no band.
    if (!picture.empty() && pixmap.loadFromData(reinterpret_cast<const uchar*>(picture.data()),
                                                static_cast<uint>(picture.size()))) {
        imgHelp->setPixmap(pixmap);
        imgHelp->resize(pixmap.size());
        imgHelp->show();
    } else {
        imgHelp->clear();
        imgHelp->resize(0, 0);
        imgHelp->hide();
    }
}

template <class F>
void BasicTableForm<F>::RefreshGrid()
{
    if (fData == nullptr)
        return;
    Table& table = *fData;
    // Every cell shows its stored value again, so no refused text is left.
    fRefusedOnLeavingGrid = false;
    {
        FlagScope refreshing(fRefreshing);
        const int columns = table.VisibleColCount();
        const int rows = table.RowCount();
        // The counts in view only shrink here, to the table's current size; growing them is left
        // to the row buttons and the layout choice.
        fColumnsVisible = std::min(fColumnsVisible, columns);
        fRowsVisible = std::min(fRowsVisible, rows);
        fHeadingRows = table.HeadingRows();

        Grid->setColumnCount(columns);
        Grid->setRowCount(rows);
        QStringList labels;
        for (int r = 0; r < rows; ++r)
            labels << QString::number(r / table.RowGroup() + 1);
        Grid->setVerticalHeaderLabels(labels);
        QStringList headings;
        for (int k = 0; k < columns; ++k) {
            auto& column = table.VisibleColumn(k);
            Grid->setColumnWidth(k, column.GetMinWidth(fMetrics));
            QStringList lines;
            // A column shows no more heading lines than the table has heading rows, and fewer when
            // it has fewer headings.
            for (int line = 0; line < std::min(fHeadingRows, column.GetDisplayHeadingCount()); ++line)
                lines << Text(column.GetDisplayHeadings(line));
            headings << lines.join('\n');
            // The cells of columns with drop-down boxes or buttons lie under those controls.
            const bool controls = column.HasControl();
            for (int r = 0; r < rows; ++r)
                Grid->SetCellText(r, k, controls ? Grid->CellText(r, k) : Text(column.GetStringValue(r)), !controls);
        }
        Grid->setHorizontalHeaderLabels(headings);
        // A table without heading rows hides the header, and LayoutControls then counts its height
        // as 0.
        Grid->horizontalHeader()->setVisible(fHeadingRows > 0);

        const RowButtonState buttons = RowButtons(table.MinRows(), table.MaxRows(), rows);
        for (QPushButton* button : {BtnAdd, BtnIns, BtnDel})
            button->setVisible(buttons.visible);
        BtnAdd->setEnabled(buttons.addEnabled);
        BtnIns->setEnabled(buttons.addEnabled);
        BtnDel->setEnabled(buttons.deleteEnabled);
    }
    // Layout and preview run after the block, once the grid holds the new rows and columns.
    LayoutControls();
    RefreshPreview();
}

template <class F>
void BasicTableForm<F>::LayoutControls()
{
    if (fData == nullptr)
        return;
    FlagScope layingOut(fLayingOut);
    Table& table = *fData;
    const int m = Margin();
    // Each band's height includes the margin above it, or is 0 when the band is absent.
    // isVisibleTo rather than isVisible, because FormShow lays out the window before it is shown.
    const int b = BtnAdd->isVisibleTo(this) ? m + BtnAdd->height() : 0;
    const int c = lblComments->isVisibleTo(this) ? m + lblComments->height() : 0;
    const int p = imgHelp->height() > 0 ? m + imgHelp->height() : 0;
    const int columns = table.VisibleColCount();
    const int rows = table.RowCount();
    const bool rowsScrolled = fRowsVisible < rows;
    const bool columnsScrolled = fColumnsVisible < columns;

    QHeaderView* headings = Grid->horizontalHeader();
    const int headingHeight = headings->isVisibleTo(Grid) ? headings->sizeHint().height() : 0;
    headings->setFixedHeight(headingHeight);
    // The scroll bars are on exactly when something is scrolled, so the sizes below can count them
    // as fixed parts.
    Grid->setVerticalScrollBarPolicy(rowsScrolled ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Grid->setHorizontalScrollBarPolicy(columnsScrolled ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A layout chosen by TakeLayout scrolls to its own first column; otherwise the current one is
    // kept. Either is clamped so that the columns in view stay inside the table.
    int left = fPendingLeftColumn >= 0 ? fPendingLeftColumn : LeftColIndex();
    left = std::clamp(left, 0, std::max(0, columns - fColumnsVisible));
    const int frame = 2 * Grid->frameWidth();
    const int labelWidth = Grid->verticalHeader()->width();
    // The grid is exactly as wide as the columns in view: frame 2, labels 40, and columns of 60
    // and 80 without a vertical bar give 182.
    int gridWidth = frame + labelWidth + (rowsScrolled ? verticalScrollBarWidth() : 0);
    for (int k = left; k < left + fColumnsVisible; ++k)
        gridWidth += Grid->columnWidth(k);
    const int gridHeight = frame + headingHeight + fRowsVisible * Grid->verticalHeader()->defaultSectionSize() +
                           (columnsScrolled ? horizontalScrollBarHeight() : 0);
    Grid->setGeometry(m, GridTop(), gridWidth, gridHeight);
    // The grid's header and viewport geometry is updated before the scroll values below are set.
    Grid->RefreshGeometries();
    // The first row in view keeps the rows in view inside the table.
    const int top = fPendingTopRow >= 0 ? fPendingTopRow : Grid->verticalScrollBar()->value();
    Grid->verticalScrollBar()->setValue(std::clamp(top, 0, std::max(0, rows - fRowsVisible)));
    Grid->horizontalScrollBar()->setValue(left);
    // Pending scroll positions hold for this one layout only.
    fPendingTopRow = -1;
    fPendingLeftColumn = -1;
    fTopLeft->setGeometry(Grid->frameWidth(), Grid->frameWidth(), labelWidth, headingHeight);
    fTopLeft->setVisible(headingHeight > 0);
    fTopLeft->raise();

    // Bands follow each other downwards: row buttons a margin below the grid, then whatever
    // LayoutBands places, the comments, and the help picture in the comments' place when they are
    // hidden.
    const int rowButtonsTop = BottomEdge(Grid) + m;
    for (QPushButton* button : {BtnAdd, BtnIns, BtnDel})
        button->move(button->x(), rowButtonsTop);
    lblComments->move(Grid->x(), LayoutBands(rowButtonsTop, b));
    imgHelp->move(Grid->x(), lblComments->y() + c);
    // The client height ends at the picture's bottom, plus a margin when there is one; the width
    // leaves a margin right of the widest of the grid and the controls.
    const int clientHeight = imgHelp->y() + p;
    const int clientWidth = m + std::max(RightEdge(Grid), ControlsRightEdge());
    PlaceRowControls();
    // The per-row controls are placed before the window takes its size, and the table's OnResize
    // is told last.
    ApplySize(clientWidth, clientHeight);
    if (table.OnResize)
        table.OnResize(table);
}

template <class F>
int BasicTableForm<F>::ControlsRightEdge() const
{
    // The notes are read whole: the window is at least as wide as their longest line.
    const int notes = lblComments->isVisibleTo(this) ? RightEdge(lblComments) : 0;
    return std::max({RightEdge(BtnDel), ExtraRightEdge(), notes});
}

template <class F>
int BasicTableForm<F>::LayoutBands(int rowButtonsTop, int band)
{
    // With no family controls in between, the comments start one band below the row buttons' top.
    return rowButtonsTop + band;
}

template <class F>
void BasicTableForm<F>::PlaceRowControls()
{
    Table& table = *fData;
    // Rows emptied from outside the window (a new project) have no controls until rows return.
    if (table.RowCount() == 0)
        return;
    // Controls are allocated for the rows in view only, from the first row in view; a column
    // scrolled out of view keeps its controls hidden.
    const int top = TopRowIndex();
    const int left = LeftColIndex();
    for (int k = 0; k < table.VisibleColCount(); ++k) {
        auto& column = table.VisibleColumn(k);
        if (!column.HasControl())
            continue;
        column.AllocateControls(this, top, fRowsVisible);
        const bool inView = k >= left && k < left + fColumnsVisible;
        for (int i = 0; i < fRowsVisible; ++i) {
            // Every control a column hands out must be a RowControlWidget; otherwise the reference
            // cast throws std::bad_cast.
            QWidget* control = dynamic_cast<RowControlWidget&>(*column.GetControl(i)).Widget();
            if (!inView) {
                control->hide();
                continue;
            }
            QRect cell = Grid->visualRect(Grid->model()->index(top + i, k));
            // The cell's rectangle is in viewport coordinates; it is mapped into the window, on
            // which the controls are made.
            cell.moveTopLeft(Grid->viewport()->mapTo(this, cell.topLeft()));
            control->setGeometry(cell);
            control->show();
        }
    }
}

template <class F>
void BasicTableForm<F>::ApplySize(int width, int height)
{
    // fLaidOutSize lets resizeEvent tell the window's own resizes from the user's, and the
    // geometry recorded here is what ResizeEnded compares the dragged one with.
    fLaidOutSize = QSize(width, height);
    resize(fLaidOutSize);
    fGeometryBeforeResize = QRect(geometry().topLeft(), fLaidOutSize);
}

template <class F>
bool BasicTableForm<F>::CanSelectColumn(int) const
{
    return true;
}

template <class F>
bool BasicTableForm<F>::CommitCell()
{
    fRefusedOnLeavingGrid = false;
    const int k = Grid->currentColumn();
    const int row = Grid->currentRow();
    // With no table, no current cell or a current row outside the table, there is nothing to store
    // and the entry stands.
    if (fData == nullptr || k < 0 || row < 0 || row >= fData->RowCount())
        return true;
    // A cell only looked at keeps its value: its text is the value rounded for display, so
    // storing it again would change the table, and leaving a window would mark the project
    // changed without an edit.
    if (!HasPendingEntry())
        return true;
    // The table is marked changed before the store, and stays so when the text is refused.
    fData->SetChanged(true);
    auto& column = fData->VisibleColumn(k);
    try {
        column.SetStringValue(row, Grid->CurrentText().toStdString());
    } catch (const EAssignError& error) {
        // fShowingEntryError is raised while the message is up, since the message box deactivates
        // the window and FormDeactivate must not commit the same text again. The refused text
        // stays in the cell.
        FlagScope showing(fShowingEntryError);
        prompter().information(Text(error.what()));
        return false;
    }
    return true;
}

template <class F>
void BasicTableForm<F>::ConnectButton(QPushButton* button, std::function<void()> action)
{
    // The action is stored in the connection and runs only when EntryStands approves.
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        RunGuarded([&] {
            if (EntryStands())
                action();
        });
    });
}

template <class F>
bool BasicTableForm<F>::HasPendingEntry() const
{
    const int k = Grid->currentColumn();
    const int row = Grid->currentRow();
    if (k < 0 || row < 0 || row >= fData->RowCount())
        return false;
    const auto& column = fData->VisibleColumn(k);
    // Columns with controls never have a pending entry: their values change through the controls.
    return !column.HasControl() && Grid->CurrentText() != Text(column.GetStringValue(row));
}

template <class F>
bool BasicTableForm<F>::EntryStands()
{
    if (fData == nullptr)
        return false;
    // A refusal made as the focus left the grid already showed its message; it stops just the one
    // click that follows, and the flag is cleared for the next.
    if (std::exchange(fRefusedOnLeavingGrid, false))
        return false;
    return !HasPendingEntry() || CommitCell();
}

template <class F>
void BasicTableForm<F>::RewriteDataCells()
{
    Table& table = *fData;
    for (int k = 0; k < table.VisibleColCount(); ++k) {
        auto& column = table.VisibleColumn(k);
        if (column.HasControl())
            continue;
        // After a commit, every data cell shows its stored value's text again, including the one
        // just committed as the column stores it.
        for (int r = 0; r < table.RowCount(); ++r)
            Grid->SetCellText(r, k, Text(column.GetStringValue(r)), true);
    }
}

template <class F>
bool BasicTableForm<F>::GridSelectCell(int gridColumn)
{
    // The grid's own moves during a rebuild and moves with no table are let through without a
    // commit.
    if (fData == nullptr || fRefreshing)
        return true;
    bool canSelect = true;
    const int row = Grid->currentRow();
    if (Grid->currentColumn() >= 0 && row >= 0 && row < fData->RowCount()) {
        if (CommitCell()) {
            canSelect = CanSelectColumn(gridColumn);
            RewriteDataCells();
        } else {
            // fLastCommitFailed tells GridKeyPressEnter that the column move failed because of the
            // entry and not because the column refused.
            canSelect = false;
            fLastCommitFailed = true;
        }
    }
    RefreshPreview();
    return canSelect;
}

template <class F>
bool BasicTableForm<F>::SelectCell(int row, int column)
{
    // Out-of-range cells are refused; otherwise the result tells whether the grid really moved
    // there, since CanSelectCell may refuse the move.
    if (fData == nullptr || row < 0 || row >= Grid->rowCount() || column < 0 || column >= Grid->columnCount())
        return false;
    Grid->setCurrentCell(row, column);
    return Grid->currentRow() == row && Grid->currentColumn() == column;
}

template <class F>
void BasicTableForm<F>::GridKeyPressEnter()
{
    RefreshPreview();
    const int column = Grid->currentColumn();
    const int row = Grid->currentRow();
    if (fData == nullptr || column < 0 || row < 0)
        return;
    // EnterTarget works in grid coordinates, with the label column and heading rows counted: with
    // 2 heading rows, widget cell (row 0, column 0) is GridCell column 1, row 2.
    const GridCell current{column + 1, fHeadingRows + row};
    const GridCell target =
        EnterTarget(current, fData->VisibleColCount() + 1, fData->RowCount() + fHeadingRows, fHeadingRows);
    // The column moves first and then the row, each move asked for on its own: a column that
    // refuses the selection leaves the move to the row, but a refused entry stops both.
    fLastCommitFailed = false;
    if (target.column != current.column) {
        SelectCell(row, target.column - 1);
        if (fLastCommitFailed)
            return;
    }
    if (target.row != current.row)
        SelectCell(target.row - fHeadingRows, Grid->currentColumn());
}

template <class F>
void BasicTableForm<F>::GridExit(const QWidget* focusTarget)
{
    if (CommitCell())
        return;
    // The refusal is remembered only when the focus went to a button, whose click then comes
    // through EntryStands; a non-modal window takes the focus back to the grid.
    fRefusedOnLeavingGrid = qobject_cast<const QAbstractButton*>(focusTarget) != nullptr;
    if (!fModal)
        Grid->setFocus();
}

template <class F>
bool BasicTableForm<F>::FormDeactivate()
{
    // The deactivation caused by the entry error's own message box, a closing window and a
    // detached window commit nothing.
    if (fData == nullptr || fClosing || fShowingEntryError)
        return true;
    const bool committed = CommitCell();
    if (!committed && !fModal)
        BringChildWindowToFront(*this);
    // Clearing the focus ends any cell editing while another window is active.
    if (QWidget* focus = focusWidget())
        focus->clearFocus();
    return committed;
}

template <class F>
void BasicTableForm<F>::CellChange(int column, int row)
{
    // The preview follows every stored value, whoever stored it: typing, a file, the clipboard.
    RefreshPreview();
    auto& changed = fData->GetColumn(column);
    // The table reports its own column index; columns out of view have no visible index and are
    // skipped.
    const int k = fData->VisibleIndexOf(&changed);
    // While rows are being added the grid may not have them yet; the grid is rebuilt afterwards.
    if (k < 0 || k >= Grid->columnCount() || row >= Grid->rowCount())
        return;
    Grid->SetCellText(row, k, Text(changed.GetStringValue(row)), !changed.HasControl());
}

template <class F>
int BasicTableForm<F>::SelectedTableRow() const
{
    const int row = Grid->currentRow();
    // With no current row, or one outside the table, Require raises the exception with the given
    // message.
    Require<Exception>(row >= 0 && row < fData->RowCount(), "Grid.Row not in valid range");
    return row;
}

template <class F>
void BasicTableForm<F>::BtnAddClick()
{
    Table& table = *fData;
    {
        // The grid is rebuilt once at the end rather than on every change of the table.
        std::function<void()> majorChange = std::exchange(table.OnMajorChange, nullptr);
        FlagScope layingOut(fLayingOut);
        struct Restore {
            Table& table;
            std::function<void()>& majorChange;
            ~Restore() { table.OnMajorChange = std::move(majorChange); }
        } restore{table, majorChange};
        // When all rows were in view, one more row group comes into view, up to RowCap: 4 rows, a
        // row group of 2 and a cap of 10 give 6.
        if (fRowsVisible == table.RowCount())
            fRowsVisible = std::min(fRowsVisible + table.RowGroup(), RowCap());
        table.AddRowGroup();
        // The new rows are scrolled into view at the bottom: with 22 rows after the add, 10
        // visible and top row 0, the next layout starts at row 12.
        if (TopRowIndex() + fRowsVisible < table.RowCount())
            fPendingTopRow = table.RowCount() - fRowsVisible;
        table.SetChanged(true);
    }
    RefreshGrid();
}

template <class F>
void BasicTableForm<F>::BtnInsClick()
{
    const int row = SelectedTableRow();
    Table& table = *fData;
    table.SetChanged(true);
    // As with Add, a table shown whole stays shown whole, up to RowCap.
    if (table.RowCount() == fRowsVisible)
        fRowsVisible = std::min(table.RowGroup() + fRowsVisible, RowCap());
    table.InsertRowGroup(row);
    RefreshPreview();
}

template <class F>
void BasicTableForm<F>::BtnDelClick()
{
    DeleteRowGroupAt(SelectedTableRow());
}

template <class F>
void BasicTableForm<F>::DeleteRowGroupAt(int row)
{
    fData->SetChanged(true);
    fData->DeleteRowGroup(row);
    RefreshPreview();
}

template <class F>
void BasicTableForm<F>::ResizeEnded()
{
    if (fData == nullptr)
        return;
    // geometry() is the size the user dragged to; an unchanged size gives no edge and nothing is
    // done.
    const QRect requested = geometry();
    const std::optional<SizingEdge> edge = EdgeOfResize(ToSizing(fGeometryBeforeResize), ToSizing(requested));
    if (!edge)
        return;
    // The layout chosen for the dragged size is laid out first, which sets fLaidOutSize;
    // SnapSizingRect then places that size against the edges that were not dragged.
    TakeLayout(ChooseWindowLayout(SizingInput(requested.width(), requested.height(), *edge)));
    // The edges the user dragged move to the chosen size; the others stay.
    const SizingRect snapped = SnapSizingRect(ToSizing(requested), *edge, fLaidOutSize.width(), fLaidOutSize.height());
    move(snapped.left, snapped.top);
    // The snapped geometry is the start of the next resize.
    fGeometryBeforeResize = geometry();
}

template <class F>
void BasicTableForm<F>::FitInto(QSize room)
{
    // A window that fits keeps the layout FormShow gave it.
    if (fLaidOutSize.width() <= room.width() && fLaidOutSize.height() <= room.height())
        return;
    // The room is treated like a drag of the bottom-right corner to the room's size.
    TakeLayout(ChooseWindowLayout(SizingInput(room.width(), room.height(), SizingEdge::BottomRight)));
    // Where even the fewest columns and rows need more room than there is (for the controls under
    // the grid), the window still fits and its right or bottom part is cut.
    ApplySize(std::min(fLaidOutSize.width(), room.width()), std::min(fLaidOutSize.height(), room.height()));
}

template <class F>
WindowSizingInput BasicTableForm<F>::SizingInput(int width, int height, SizingEdge edge) const
{
    const Table& table = *fData;
    const int m = Margin();
    WindowSizingInput in;
    in.requestedWidth = width;
    in.requestedHeight = height;
    in.edge = edge;
    in.margin = m;
    in.gridFrame = 2 * Grid->frameWidth();
    // The height outside the grid and the margin above and below it: a laid-out height of 400, a
    // grid of 250 and a margin of 5 leave 140.
    in.bands = fLaidOutSize.height() - Grid->height() - 2 * m;
    // The chooser never makes the window narrower than the controls under the grid plus a margin.
    in.minimumWidth = m + ControlsRightEdge();
    in.labelColumnWidth = Grid->verticalHeader()->width();
    for (int k = 0; k < table.VisibleColCount(); ++k)
        in.columnWidths.push_back(Grid->columnWidth(k));
    in.firstColumn = LeftColIndex();
    in.columnsVisible = fColumnsVisible;
    // A hidden header counts 0, matching LayoutControls.
    in.headingHeight = Grid->horizontalHeader()->isVisibleTo(Grid) ? Grid->horizontalHeader()->height() : 0;
    in.rowHeight = Grid->verticalHeader()->defaultSectionSize();
    in.rowCount = table.RowCount();
    in.firstRow = TopRowIndex();
    in.rowsVisible = fRowsVisible;
    in.verticalScrollBarWidth = verticalScrollBarWidth();
    in.horizontalScrollBarHeight = horizontalScrollBarHeight();
    return in;
}

template <class F>
void BasicTableForm<F>::TakeLayout(const WindowLayoutChoice& choice)
{
    fColumnsVisible = choice.columnsVisible;
    fRowsVisible = choice.rowsVisible;
    // The chosen first column and row become pending positions, which the LayoutControls below
    // consumes.
    fPendingLeftColumn = choice.firstColumn;
    fPendingTopRow = choice.firstRow;
    LayoutControls();
}

template <class F>
void BasicTableForm<F>::closeEvent(QCloseEvent* event)
{
    // A released or detached window closes without a commit.
    if (fClosing || fData == nullptr) {
        event->accept();
        return;
    }
    bool committed = false;
    RunGuarded([&] { committed = CommitCell(); });
    // A refused entry keeps the window open with its text, the message having been shown.
    if (!committed) {
        event->ignore();
        return;
    }
    event->accept();
    FormClose();
}

template <class F>
void BasicTableForm<F>::FormClose()
{
    fClosing = true;
    fResizeEnd.stop();
    // fData is cleared before the table is detached, so every handler from here on returns early.
    Table* table = std::exchange(fData, nullptr);
    table->DetachForm();
    if (fModalLoop != nullptr)
        fModalLoop->quit();
    else
        deleteLater();
}

template <class F>
bool BasicTableForm<F>::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        bool committed = true;
        RunGuarded([&] { committed = FormDeactivate(); });
        // Whoever sent the deactivation learns that the entry was refused.
        if (!committed) {
            QWidget::event(event);
            event->ignore();
            return true;
        }
    }
    return QWidget::event(event);
}

template <class F>
void BasicTableForm<F>::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only resizes by the user start the timer: the window's own resizes come from LayoutControls
    // with fLayingOut raised, or end at fLaidOutSize.
    if (fShown && !fLayingOut && fData != nullptr && size() != fLaidOutSize)
        fResizeEnd.start();
}

template <class F>
void BasicTableForm<F>::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A plain move shifts the baseline, so that ResizeEnded does not read it as a drag; during a
    // resize, a drag of the left or top edge also moves the window, and the baseline must keep the
    // old edges.
    if (!fResizeEnd.isActive())
        fGeometryBeforeResize.moveTopLeft(geometry().topLeft());
}

// The two families instantiated here are the ones used with this window.
template class BasicTableForm<ChartFamily>;
template class BasicTableForm<PlainFamily>;
