#pragma once
// What the window tests share: the windows installed, a recording prompter, and helpers that
// reach a table's open window and type into its grid.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "format_settings.h"
#include "recording_prompter.h"
#include "row_control_widgets.h"
#include "table_chart_form.h"
#include "table_form.h"
#include "table_windows.h"

class TableWindowTest : public ::testing::Test {
protected:
    void SetUp() override { InstallTableWindows(); }
    void TearDown() override
    {
        SetDecimalSeparator('.');
        // Closed windows free themselves when the event loop next runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class Table>
    static auto* FormOf(Table& table)
    {
        if constexpr (std::is_same_v<Table, TGridTableChart>)
            return dynamic_cast<TTableChartForm*>(table.Form());
        else
            return dynamic_cast<TTableForm*>(table.Form());
    }

    // Replaces the text of the grid's current cell as the user would type it.
    static void Type(TableGrid& grid, const QString& text)
    {
        grid.edit(grid.currentIndex());
        QLineEdit* editor = grid.Editor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
    }

    // The key goes to the cell editor when one is open, else to the grid.
    static void Press(TableGrid& grid, Qt::Key key)
    {
        QWidget* target = grid.Editor() != nullptr ? static_cast<QWidget*>(grid.Editor()) : &grid;
        QTest::keyClick(target, key);
    }

    template <class Column>
    static QWidget* ControlWidget(Column& column, int index)
    {
        return dynamic_cast<RowControlWidget&>(*column.GetControl(index)).Widget();
    }

    ScopedRecordingPrompter prompts;
};
