/*
 * Tests the plain table window by building a loads table whose middle float column is the only one
 * without per-row controls: a drop-down box in column 0 and a button opening a nested table in
 * column 2. Each test shows the table, reaches its form through the fixture, and checks the
 * visible rows, where the selection may go, what the row buttons open, how Updater commits, and
 * how the notes label is laid out.
 */
#include <QLabel>
#include <QPushButton>

#include "table_window_fixture.h"

namespace {

// A plain table of pile-head loads: a kind with its drop-down boxes, a float column, then the
// kind's own table with its row buttons.
struct LoadTables {
    explicit LoadTables(int rows)
    {
        detail.Caption = "Load Detail";
        detail.SetMinRows(1);
        detail.AddColumn<TFloatColumn>().Heading() = {"Factor"};
        loads.Caption = "Pile-Head Loads";
        loads.SetMaxRows(50);
        auto& kinds = loads.AddColumn<TEnumColumn>();
        kinds.Heading() = {"Kind"};
        kinds.SetNames({"Static", "Cyclic"});
        loads.AddColumn<TFloatColumn>().Heading() = {"Load"};
        auto& nested = loads.AddColumn<TTableColumn>();
        nested.Heading() = {"Detail"};
        // Kind indexes 0 and 1, the two names set above, share the one detail table as the
        // template opened from that row's button.
        nested.Templates().SetElements(0, &detail);
        nested.Templates().SetElements(1, &detail);
        // Rows are added last, once every column exists.
        loads.SetRowCount(rows);
    }
    TGridTable detail;
    TGridTable loads;
};

class PlainWindowTest : public TableWindowTest {};

TEST_F(PlainWindowTest, ShowsAtMostTenRows)
{
    LoadTables tables(15);
    tables.loads.Show();
    // With 15 rows, the window stops at 10 visible rows.
    EXPECT_EQ(FormOf(tables.loads)->RowsVisible(), 10);
}

TEST_F(PlainWindowTest, AddingRowsShowsThemUpToTen)
{
    LoadTables tables(9);
    tables.loads.Show();
    TTableForm* form = FormOf(tables.loads);
    ASSERT_EQ(form->RowsVisible(), 9);
    QTest::mouseClick(form->BtnAdd, Qt::LeftButton);
    EXPECT_EQ(form->RowsVisible(), 10);
    QTest::mouseClick(form->BtnAdd, Qt::LeftButton);
    EXPECT_EQ(tables.loads.RowCount(), 11);
    EXPECT_EQ(form->RowsVisible(), 10);
    // The eleventh row is brought into view by scrolling one row, so row index 1 becomes the top
    // row.
    EXPECT_EQ(form->TopRowIndex(), 1);
}

TEST_F(PlainWindowTest, SelectionNeverMovesOntoCellsUnderControls)
{
    LoadTables tables(3);
    tables.loads.Show();
    TTableForm* form = FormOf(tables.loads);
    TableGrid& grid = *form->Grid;
    // The window starts on the first column without controls.
    ASSERT_EQ(grid.currentColumn(), 1);
    // The typed text is an expression: the check below finds 2*3 stored as 6.
    Type(grid, "2*3");
    Press(grid, Qt::Key_Right);
    EXPECT_EQ(grid.currentColumn(), 1);
    // The entry was still stored on the refused move.
    EXPECT_EQ(tables.loads.GetFloatValue(1, 0), 6);
    // Column 0 holds drop-down boxes, so selecting it lands on column 1 instead.
    grid.setCurrentCell(0, 0);
    EXPECT_EQ(grid.currentColumn(), 1);
    grid.setCurrentCell(2, 1);
    // Enter on the last of three rows wraps to row 0, still in column 1.
    Press(grid, Qt::Key_Enter);
    EXPECT_EQ(grid.currentColumn(), 1);
    EXPECT_EQ(grid.currentRow(), 0);
}

TEST_F(PlainWindowTest, RowButtonOpensTheTableWithoutMovingTheSelection)
{
    LoadTables tables(3);
    tables.loads.Show();
    auto* button = qobject_cast<QPushButton*>(ControlWidget(tables.loads.GetColumn(2), 2));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    TGridTable* detail = tables.loads.GetDataValue(2, 2);
    ASSERT_TRUE(detail->FormVisible());
    // The title is the detail caption, two spaces and the one-based row number, so row index 2
    // shows as 3.
    EXPECT_EQ(FormOf(*detail)->windowTitle(), "Load Detail  3");
    EXPECT_EQ(FormOf(tables.loads)->Grid->currentRow(), 0);
    EXPECT_EQ(FormOf(tables.loads)->Grid->currentColumn(), 1);
}

TEST_F(PlainWindowTest, UpdaterCommitsAndCloses)
{
    LoadTables tables(2);
    // The first call comes before any window is open; only the second, after typing, has an entry
    // to commit and a window to close.
    tables.loads.Updater();
    tables.loads.Show();
    Type(*FormOf(tables.loads)->Grid, "12.5");
    tables.loads.Updater();
    EXPECT_FALSE(tables.loads.FormVisible());
    EXPECT_EQ(tables.loads.GetFloatValue(1, 0), 12.5L);
}

}  // namespace

namespace {

TEST_F(PlainWindowTest, CommentsBreakTheirLinesAtCarriageReturns)
{
    LoadTables tables(2);
    // Each carriage return in the notes becomes a line break in the label.
    tables.loads.Comments = "Values should be entered in increasing\rorder of magnitude\r";
    tables.loads.Show();
    TTableForm* form = FormOf(tables.loads);
    EXPECT_EQ(form->lblComments->text(), "Values should be entered in increasing\norder of magnitude\n");
    EXPECT_LE(form->lblComments->x() + form->lblComments->width(), form->width());
}

// A window whose notes are wider than its grid and buttons is as wide as the notes, when it opens
// and after the user narrows it.
TEST_F(PlainWindowTest, WindowIsAsWideAsItsNotes)
{
    TGridTable loads;
    loads.Caption = "Pile-Head Loads";
    loads.SetMaxRows(50);
    loads.AddColumn<TFloatColumn>().Heading() = {"Axial Load at Pile Head"};
    loads.Comments = "Enter a positive number for Compression Load \rEnter a negative number for Uplift Load \r";
    loads.Show();
    TTableForm* form = FormOf(loads);
    const auto notesFit = [form] {
        // The margin is a twentieth of an inch, e.g. 4 pixels at 96 dpi.
        const int margin = form->logicalDpiY() / 20;
        return form->lblComments->x() + form->lblComments->width() + margin <= form->width();
    };
    EXPECT_TRUE(notesFit());
    // Half the grid's width is narrower than the notes, so ResizeEnded must widen the window back.
    form->resize(form->Grid->width() / 2, form->height());
    form->ResizeEnded();
    EXPECT_TRUE(notesFit());
}

}  // namespace
