#include <QApplication>

#include <array>

#include "table_window_fixture.h"

namespace {

// Loads at the pile head, with first characters that a typed number can begin with.
constexpr std::array<long double, 5> Loads{200, 400, 600, 7.5L, 800};
using Values = std::array<long double, Loads.size()>;

enum class Gesture { None, Click, ClickTwice, DoubleClick, F2 };

// What a quick user does to the grid of loads, whose first cell is current: a gesture on a row,
// then keys at once, without waiting for anything, and Enter.
struct TypingCase {
    const char* name;
    Gesture gesture;
    int row;
    // Moves the caret to the end of an open editor's text before the typed text.
    bool toEnd;
    const char* typed;
    Values expected;
    int currentRowAfterEnter;
};

const TypingCase TypingCases[] = {
    {"click on the current cell, then a number", Gesture::Click, 0, false, "650", {650, 400, 600, 7.5L, 800}, 1},
    {"click on the current cell, then a number that starts like another row", Gesture::Click, 0, false, "7.25",
     {7.25L, 400, 600, 7.5L, 800}, 1},
    {"click on the current cell, then a number that starts like no row", Gesture::Click, 0, false, "95",
     {95, 400, 600, 7.5L, 800}, 1},
    {"two clicks on a cell, then a number that starts like another row", Gesture::ClickTwice, 3, false, "2",
     {200, 400, 600, 2, 800}, 4},
    {"click on another cell, then a number", Gesture::Click, 2, false, "650", {200, 400, 650, 7.5L, 800}, 3},
    {"click on another cell, then a number that starts like the first row", Gesture::Click, 4, false, "21",
     {200, 400, 600, 7.5L, 21}, 0},
    {"double-click, then keys after the cell's text", Gesture::DoubleClick, 1, true, "5",
     {200, 4005, 600, 7.5L, 800}, 2},
    {"F2, then keys after the cell's text", Gesture::F2, 0, true, "1", {2001, 400, 600, 7.5L, 800}, 1},
    {"keys alone", Gesture::None, 0, false, "650", {650, 400, 600, 7.5L, 800}, 1},
    {"keys alone, a number that starts like another row", Gesture::None, 0, false, "60", {60, 400, 600, 7.5L, 800}, 1},
};

class GridTypingTest : public TableWindowTest {
protected:
    template <class Table, class FloatColumn>
    static void Fill(Table& table)
    {
        table.Caption = "Pile-Head Loads";
        table.SetMaxRows(50);
        table.template AddColumn<FloatColumn>().Heading() = {"Axial Load at Pile Head"};
        table.SetRowCount(static_cast<int>(Loads.size()));
        for (int r = 0; r < table.RowCount(); ++r)
            table.SetFloatValue(0, r, Loads[r]);
    }

    // Keys go where the user's keys go: to the widget that has the focus.
    static void Key(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
    }

    static void Keys(const QString& text)
    {
        for (const QChar c : text) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, c.toLatin1());
        }
    }

    static QPoint CellCentre(TableGrid& grid, int row)
    {
        return grid.visualRect(grid.model()->index(row, 0)).center();
    }

    static void Do(TableGrid& grid, Gesture gesture, int row)
    {
        switch (gesture) {
        case Gesture::None:
            break;
        case Gesture::Click:
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(grid, row));
            break;
        case Gesture::ClickTwice:
            // Two separate clicks: the second one is on the cell that the first made current.
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(grid, row));
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(grid, row));
            break;
        case Gesture::DoubleClick:
            // As the desktop sends it: a click, then a second press that comes with the double-click.
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(grid, row));
            QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(grid, row));
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(grid, row));
            QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(grid, row));
            break;
        case Gesture::F2:
            Key(Qt::Key_F2);
            break;
        }
    }

    template <class Table, class FloatColumn>
    void RunTypingCases()
    {
        for (const TypingCase& c : TypingCases) {
            SCOPED_TRACE(c.name);
            Table table;
            Fill<Table, FloatColumn>(table);
            table.Show();
            auto* form = FormOf(table);
            ASSERT_NE(form, nullptr);
            TableGrid& grid = *form->Grid;
            QApplication::setActiveWindow(form);
            grid.setFocus();
            ASSERT_EQ(grid.currentRow(), 0);

            Do(grid, c.gesture, c.row);
            if (c.toEnd)
                Key(Qt::Key_End);
            Keys(QString::fromLatin1(c.typed));
            Key(Qt::Key_Enter);

            for (int r = 0; r < table.RowCount(); ++r)
                EXPECT_EQ(table.GetFloatValue(0, r), c.expected[r]) << "row " << r + 1;
            EXPECT_EQ(grid.currentRow(), c.currentRowAfterEnter);
            EXPECT_EQ(grid.currentColumn(), 0);
            EXPECT_TRUE(prompts->messages.isEmpty());
            table.Hide();
        }
    }
};

TEST_F(GridTypingTest, KeysTypedAtOnceGoIntoTheCellThatWasCurrent)
{
    RunTypingCases<TGridTable, TFloatColumn>();
}

TEST_F(GridTypingTest, KeysTypedAtOnceGoIntoTheCellThatWasCurrentInTheWindowWithChart)
{
    RunTypingCases<TGridTableChart, TFloatColumnChart>();
}

// On a cell under a drop-down box, where typing opens no editor, a typed character moves
// nothing, also when other rows of the column start with it.
TEST_F(GridTypingTest, TypingOnACellWithoutEditorLeavesTheCurrentCell)
{
    TGridTableChart layers;
    layers.Caption = "Soil Layers";
    auto& kinds = layers.AddColumn<TEnumColumnChart>();
    kinds.Heading() = {"Soil Type"};
    kinds.SetNames({"Clay", "Sand"});
    layers.AddColumn<TFloatColumnChart>().Heading() = {"Bottom of Layer"};
    layers.SetRowCount(3);
    layers.Show();
    TTableChartForm* form = FormOf(layers);
    TableGrid& grid = *form->Grid;
    layers.SetIntValue(0, 1, 2);
    layers.SetIntValue(0, 2, 2);
    ASSERT_EQ(grid.CellText(1, 0), "2");
    QApplication::setActiveWindow(form);
    grid.setFocus();
    grid.setCurrentCell(0, 1);
    Key(Qt::Key_Left);
    ASSERT_EQ(grid.currentColumn(), 0);

    Keys("2");
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 0);
    EXPECT_EQ(layers.GetIntValue(0, 0), 1);
}

}  // namespace
