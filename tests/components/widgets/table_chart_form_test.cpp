/*
 * Drives table windows the way a user does, typing into the grid, pressing keys and clicking the
 * row, clipboard, file and editor buttons, then checks the stored values, the grid's text, the
 * chart's points and the messages gathered in the fixture's prompts. Most tests build a small
 * table through CurveTable or LayerTables, call Show, fetch the window with FormOf and act on its
 * widgets. A typed entry is only stored when the selection moves, the focus leaves the grid, the
 * window is deactivated or closed, or a button asks for it, and a refused entry blocks the action
 * that asked. Tests that run several cases hide each table and clear the messages before the next
 * case.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <optional>

#include "evaluator.h"
#include "guarded_handler.h"
#include "allocation_limit.h"
#include "assign_error.h"
#include "comma_locale.h"
#include "preview_chart.h"
#include "table_window_fixture.h"
#include "desktop_without_programs.h"
#include "text_editor_setting.h"
#include "text_file_viewer.h"

namespace {

// Writes a file the window reads; false when it cannot be written.
bool WriteFile(const QString& name, const QByteArray& text)
{
    QFile file(name);
    // The write has to return the whole size, so a short write fails as well as a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A table of two float columns, "Depth" and "Load", with the chart of the second against the
// first and the file controls.
struct CurveTable {
    explicit CurveTable(int rows)
    {
        table.Caption = "t-z curve";
        table.SetMinRows(2);
        table.SetMaxRows(100);
        table.AddColumn<TFloatColumnChart>().Heading() = {"Depth"};
        table.AddColumn<TFloatColumnChart>().Heading() = {"Load"};
        // With r rows, row r holds Depth r and Load 10r: three rows give Depth 0, 1, 2 and Load 0,
        // 10, 20, the values the tests below rely on.
        table.SetRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            table.SetFloatValue(0, r, r);
            table.SetFloatValue(1, r, 10 * r);
        }
        table.VisibleChart = true;
        // The chart plots Load across and Depth up, so its points are (Load, Depth), for example
        // (10, 1) for the second row.
        table.Xcolumn = 1;
        table.Ycolumn = 0;
        table.GetDataFromFile = true;
    }
    TGridTableChart table;
};

class ChartWindowTest : public TableWindowTest {};

TEST_F(ChartWindowTest, TypedExpressionIsStoredWhenTheSelectionMoves)
{
    CurveTable curve(3);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    ASSERT_NE(form, nullptr);
    // The expression is evaluated on commit, not while typing: "2*3" becomes 6 only once the Down
    // key moves the selection.
    Type(*form->Grid, "2*3");
    Press(*form->Grid, Qt::Key_Down);
    EXPECT_EQ(curve.table.GetFloatValue(0, 0), 6);
    EXPECT_EQ(form->Grid->CellText(0, 0), "6");
    EXPECT_EQ(form->Grid->currentRow(), 1);
    EXPECT_TRUE(curve.table.Changed());
    // The chart shows the stored value.
    EXPECT_EQ(form->Chart1->content().series1.points[0].y, 6);
    EXPECT_TRUE(prompts->messages.isEmpty());
}

TEST_F(ChartWindowTest, EmptiedCellShowsTheEvaluatorsMessageAndKeepsItsSelection)
{
    CurveTable curve(3);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    form->Grid->setCurrentCell(1, 1);
    Type(*form->Grid, "");
    Press(*form->Grid, Qt::Key_Down);
    // The expected text comes from the evaluator itself, so the test follows its wording; the
    // assertion below also checks that an empty entry really throws.
    QString expected;
    try {
        Misc::Evaluate("", '.');
    } catch (const EAssignError& error) {
        expected = QString::fromStdString(error.what());
    }
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(prompts->messages, QStringList{expected});
    EXPECT_EQ(form->Grid->currentRow(), 1);
    EXPECT_EQ(form->Grid->currentColumn(), 1);
    // The refused entry leaves the old value, 10 from the second row, in place.
    EXPECT_EQ(curve.table.GetFloatValue(1, 1), 10);
}

TEST_F(ChartWindowTest, EnterMovesDownAndThenToTheNextColumn)
{
    CurveTable curve(2);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    TableGrid& grid = *form->Grid;
    // Enter moves down a column; from the last row it goes to the top of the next column, and from
    // the last cell it goes back to the first, as the two presses below show.
    Press(grid, Qt::Key_Enter);
    EXPECT_EQ(grid.currentRow(), 1);
    Type(grid, "7");
    Press(grid, Qt::Key_Enter);
    EXPECT_EQ(curve.table.GetFloatValue(0, 1), 7);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 1);
    grid.setCurrentCell(1, 1);
    Press(grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 0);
}

TEST_F(ChartWindowTest, RowsInViewStopAtTheCap)
{
    struct Case {
        int rows;
        bool chart;
        int visible;
    };
    // With the chart shown at most 5 rows are in view, without it 10; a table of fewer rows, such
    // as 3, shows all of them.
    for (const Case c : {Case{12, true, 5}, Case{12, false, 10}, Case{3, true, 3}}) {
        CurveTable curve(c.rows);
        curve.table.VisibleChart = c.chart;
        curve.table.Show();
        EXPECT_EQ(FormOf(curve.table)->RowsVisible(), c.visible) << c.rows << " rows, chart " << c.chart;
    }
}

TEST_F(ChartWindowTest, AddingRowsShowsThemUpToTheCap)
{
    CurveTable curve(4);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    QTest::mouseClick(form->BtnAdd, Qt::LeftButton);
    EXPECT_EQ(curve.table.RowCount(), 5);
    EXPECT_EQ(form->RowsVisible(), 5);
    QTest::mouseClick(form->BtnAdd, Qt::LeftButton);
    EXPECT_EQ(curve.table.RowCount(), 6);
    // The sixth row is past the cap of 5, so it is scrolled into view instead: 6 rows less 5 in
    // view puts row 1 at the top.
    EXPECT_EQ(form->RowsVisible(), 5);
    // The new last row is scrolled into view.
    EXPECT_EQ(form->TopRowIndex(), 1);
    EXPECT_EQ(form->Grid->rowCount(), 6);
}

TEST_F(ChartWindowTest, RowButtonsFollowTheRowLimits)
{
    CurveTable curve(2);
    curve.table.SetMaxRows(3);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    EXPECT_TRUE(form->BtnAdd->isVisible());
    // Two rows is the table's minimum, so Delete starts disabled; the third row reaches the
    // maximum of 3, disabling Add and Insert.
    EXPECT_FALSE(form->BtnDel->isEnabled());
    QTest::mouseClick(form->BtnAdd, Qt::LeftButton);
    EXPECT_FALSE(form->BtnAdd->isEnabled());
    EXPECT_FALSE(form->BtnIns->isEnabled());
    EXPECT_TRUE(form->BtnDel->isEnabled());
    form->Grid->setCurrentCell(0, 0);
    QTest::mouseClick(form->BtnDel, Qt::LeftButton);
    EXPECT_EQ(curve.table.RowCount(), 2);
    // Deleting row 0 moves the old second row up: its Load of 10 is now at row 0.
    EXPECT_EQ(curve.table.GetFloatValue(1, 0), 10);

    CurveTable fixed(2);
    fixed.table.SetMaxRows(2);
    fixed.table.Show();
    // When the minimum and maximum are both 2, the row count can never change, so the row buttons
    // are hidden rather than disabled.
    EXPECT_FALSE(FormOf(fixed.table)->BtnAdd->isVisible());
    EXPECT_FALSE(FormOf(fixed.table)->BtnDel->isVisible());
}

TEST_F(ChartWindowTest, RowLabelsAreSharedWithinARowGroup)
{
    CurveTable curve(0);
    curve.table.SetRowGroup(2);
    curve.table.SetRowCount(4);
    curve.table.Show();
    QTableWidget& grid = *FormOf(curve.table)->Grid;
    QStringList labels;
    for (int r = 0; r < grid.rowCount(); ++r)
        labels << grid.verticalHeaderItem(r)->text();
    // A row group of 2 gives four rows the labels 1, 1, 2, 2.
    EXPECT_EQ(labels, (QStringList{"1", "1", "2", "2"}));
}

TEST_F(ChartWindowTest, InsertingBeforeTheSelectedRow)
{
    CurveTable curve(3);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    form->Grid->setCurrentCell(1, 0);
    QTest::mouseClick(form->BtnIns, Qt::LeftButton);
    EXPECT_EQ(curve.table.RowCount(), 4);
    // The new row goes in before row 1 with zeros, and the old row 1 with Load 10 moves to row 2
    // in both the table and the grid.
    EXPECT_EQ(curve.table.GetFloatValue(1, 1), 0);
    EXPECT_EQ(curve.table.GetFloatValue(1, 2), 10);
    EXPECT_EQ(form->Grid->CellText(2, 1), "10");
    EXPECT_EQ(form->RowsVisible(), 4);
}

// A text through the clipboard fills one row a line, its last line also without a line end: the
// clipboard holds the whole text. The table ends with the filled rows, and lines that fill no row
// are told with their reason.
TEST_F(ChartWindowTest, PastedLinesFillRowsAndTheOthersAreTold)
{
    const QString anotherCount = "they do not hold exactly 2 numbers, one for each column.";
    struct Case {
        QString text;
        int rows;
        QStringList messages;
    };
    // The fifth text shows how lines are counted: the heading line and the line of three numbers
    // are not taken, the empty line is not counted at all, leaving 2 rows filled and 2 lines
    // reported.
    const std::vector<Case> cases = {
        {"1,2\n3,4", 2, {}},
        {"1,2\n3,4\n", 2, {}},
        {"1,2\r\n3,4\r\n5,6", 3, {}},
        {"1,2\r3,4\r5,6\r7,8\r9,10", 5, {}},
        {"1,2\r\nDepth,Load\r\n3,4\r\n\r\n5,6,7", 2,
         {"2 rows were filled.\n2 lines were not taken: " + anotherCount}},
        {"1,2\nx\n", 1, {"1 row was filled.\n1 line was not taken: it does not hold exactly 2 numbers, one for each column."}},
        {"1,2,3\n4,5,6\n", 3, {"No rows were filled.\n2 lines were not taken: " + anotherCount}},
        {" \n\t\n", 3, {"No rows were filled.\nThe Clipboard holds no lines of numbers."}},
    };
    for (const Case& c : cases) {
        CurveTable curve(3);
        curve.table.Show();
        QApplication::clipboard()->setText(c.text);
        QTest::mouseClick(FormOf(curve.table)->BtnClip, Qt::LeftButton);
        const std::string what = c.text.toStdString();
        ASSERT_EQ(curve.table.RowCount(), c.rows) << what;
        EXPECT_EQ(prompts->messages, c.messages) << what;
        // When no row is filled the table keeps its three rows, so the last Load is still 20;
        // otherwise the rows run 1,2 / 3,4 / ..., and the last Load is twice the row count, 6 for
        // three rows.
        if (!c.messages.isEmpty() && c.messages.front().startsWith("No rows")) {
            EXPECT_EQ(curve.table.GetFloatValue(1, 2), 20) << what;
        } else {
            EXPECT_EQ(curve.table.GetFloatValue(0, 0), 1) << what;
            EXPECT_EQ(curve.table.GetFloatValue(1, 0), 2) << what;
            EXPECT_EQ(curve.table.GetFloatValue(1, c.rows - 1), 2 * c.rows) << what;
        }
        prompts->messages.clear();
        curve.table.Hide();
    }
}

// Lines after the last row the table can hold are not taken, and the user hears of them.
TEST_F(ChartWindowTest, PasteBeyondTheRowLimitIsTold)
{
    CurveTable curve(2);
    curve.table.SetMaxRows(3);
    curve.table.Show();
    QApplication::clipboard()->setText("1,2\n3,4\n5,6\n7,8\n");
    QTest::mouseClick(FormOf(curve.table)->BtnClip, Qt::LeftButton);
    // Four lines arrive but the maximum is 3, so the fourth is dropped and reported.
    EXPECT_EQ(curve.table.RowCount(), 3);
    EXPECT_EQ(prompts->messages,
              QStringList{"3 rows were filled.\nThe table holds at most 3 rows: the lines after them were not taken."});
}

TEST_F(ChartWindowTest, PasteWithoutTextSaysSo)
{
    CurveTable curve(2);
    curve.table.Show();
    QApplication::clipboard()->clear();
    QTest::mouseClick(FormOf(curve.table)->BtnClip, Qt::LeftButton);
    EXPECT_EQ(prompts->messages, QStringList{"There is no text on the Clipboard"});
    EXPECT_EQ(curve.table.RowCount(), 2);
}

TEST_F(ChartWindowTest, CopiedTableIsCommaSeparatedWithLineEnds)
{
    CurveTable curve(2);
    curve.table.SetFloatValue(1, 1, 2.5L);
    curve.table.Show();
    QTest::mouseClick(FormOf(curve.table)->BtnCpy, Qt::LeftButton);
    // Each row ends in CR LF, the last one too, and 2.5 is written with a decimal point.
    EXPECT_EQ(QApplication::clipboard()->text(), "0,0\r\n1,2.5\r\n");
    EXPECT_EQ(prompts->messages, QStringList{"Data was copied to the Clipboard"});
}

// The copy button names the character that separates the copied cells.
TEST_F(ChartWindowTest, CopyButtonNamesTheSeparatorOfTheCopiedCells)
{
    struct Case {
        bool commaLocale;
        QString caption;
        QString copied;
    };
    for (const Case& c : {Case{false, "Copy values to Clipboard (comma separated)", "0,0\r\n1,2.5\r\n"},
                          Case{true, "Copy values to Clipboard (tab separated)", "0\t0\r\n1\t2,5\r\n"}}) {
        // The locale is held in an optional so it applies only in the comma case and ends with
        // each loop pass, before the next case builds its table.
        std::optional<ScopedCommaNumericLocale> locale;
        if (c.commaLocale)
            locale.emplace();
        CurveTable curve(2);
        curve.table.SetFloatValue(1, 1, 2.5L);
        curve.table.Show();
        TTableChartForm* form = FormOf(curve.table);
        EXPECT_EQ(form->BtnCpy->text(), c.caption);
        QTest::mouseClick(form->BtnCpy, Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(), c.copied);
        curve.table.Hide();
    }
}

// Where the decimal separator is a comma, copied cells are joined by tabs, so that pasting the
// text back gives the same values.
TEST_F(ChartWindowTest, CopyThenPasteRoundTripsWithADecimalComma)
{
    // Under a decimal comma, 1.25 is written as "1,25" and the cells are joined by tabs, so the
    // comma inside a number cannot be read as a separator.
    SetDecimalSeparator(',');
    CurveTable curve(3);
    curve.table.SetFloatValue(0, 1, 1.25L);
    curve.table.SetFloatValue(1, 2, -1234.5L);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    QTest::mouseClick(form->BtnCpy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "0\t0\r\n1,25\t10\r\n2\t-1234,5\r\n");

    CurveTable other(2);
    other.table.Show();
    QTest::mouseClick(FormOf(other.table)->BtnClip, Qt::LeftButton);
    // The pasted table, started with 2 rows, grows to the 3 copied rows with the same values.
    ASSERT_EQ(other.table.RowCount(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(other.table.GetFloatValue(c, r), curve.table.GetFloatValue(c, r)) << c << ", " << r;
}

TEST_F(ChartWindowTest, ReadingAFileTakesTheLinesWithTheRightCountOfNumbers)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("curve.txt");
    ASSERT_TRUE(WriteFile(name, "1,2\nx\n3 4\n5,6,7\n"));

    CurveTable curve(2);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    // The read button stays disabled until the name points to a file that exists.
    EXPECT_FALSE(form->BtnRead->isEnabled());
    form->FileNameEdit->setText(name);
    ASSERT_TRUE(form->BtnRead->isEnabled());
    QTest::mouseClick(form->BtnRead, Qt::LeftButton);
    // Only "1,2" and "3 4" hold two numbers; a space separates them as well as a comma, while "x"
    // and "5,6,7" are counted as not taken.
    ASSERT_EQ(curve.table.RowCount(), 2);
    EXPECT_EQ(curve.table.GetFloatValue(0, 1), 3);
    EXPECT_EQ(curve.table.GetFloatValue(1, 1), 4);
    EXPECT_EQ(form->Grid->CellText(1, 1), "4");
    EXPECT_EQ(prompts->messages,
              QStringList{"2 rows were filled.\n2 lines were not taken: they do not hold exactly 2 numbers, one for "
                          "each column."});
}

// A spreadsheet under a locale with a decimal comma writes its cells separated by semicolons: a
// semicolon is never part of a number, so such a file reads the same whatever the user's own
// decimal separator.
TEST_F(ChartWindowTest, ReadingASemicolonSeparatedFileWithDecimalCommas)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("curve.csv");
    // Each line holds two numbers split by a semicolon, with a comma inside the numbers, such as
    // 1,5 and 2,5 giving 1.5 and 2.5.
    ASSERT_TRUE(WriteFile(name, "1,5;2,5\r\n3;-4,25\r\n0,125;1000\r\n"));
    // The same file is read under both locales and must give the same values and no messages.
    for (const bool commaLocale : {false, true}) {
        std::optional<ScopedCommaNumericLocale> locale;
        if (commaLocale)
            locale.emplace();
        CurveTable curve(2);
        curve.table.Show();
        TTableChartForm* form = FormOf(curve.table);
        form->FileNameEdit->setText(name);
        QTest::mouseClick(form->BtnRead, Qt::LeftButton);
        ASSERT_EQ(curve.table.RowCount(), 3) << "comma locale " << commaLocale;
        EXPECT_EQ(curve.table.GetFloatValue(0, 0), 1.5L);
        EXPECT_EQ(curve.table.GetFloatValue(1, 0), 2.5L);
        EXPECT_EQ(curve.table.GetFloatValue(1, 1), -4.25L);
        EXPECT_EQ(curve.table.GetFloatValue(0, 2), 0.125L);
        EXPECT_EQ(curve.table.GetFloatValue(1, 2), 1000);
        EXPECT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join('\n').toStdString();
        curve.table.Hide();
    }
}

// A file that fills no row says why; the table keeps its rows.
TEST_F(ChartWindowTest, AFileThatFillsNothingSaysWhy)
{
    struct Case {
        QByteArray text;
        QString message;
    };
    const std::vector<Case> cases = {
        {"", "No rows were filled.\nThe file holds no lines of numbers."},
        {"\r\n \r\n\t\r\n", "No rows were filled.\nThe file holds no lines of numbers."},
        {"1,2\r\n", "No rows were filled.\nThe file holds a single line: a table is read from files of two lines or "
                     "more."},
        {"Depth;Load;Angle\n1;2;3\n", "No rows were filled.\n2 lines were not taken: they do not hold exactly 2 "
                                       "numbers, one for each column."},
    };
    QTemporaryDir folder;
    const QString name = folder.filePath("nothing.txt");
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFile(name, c.text));
        CurveTable curve(3);
        curve.table.Show();
        TTableChartForm* form = FormOf(curve.table);
        form->FileNameEdit->setText(name);
        QTest::mouseClick(form->BtnRead, Qt::LeftButton);
        EXPECT_EQ(prompts->messages, QStringList{c.message}) << c.text.toStdString();
        // Every case leaves the three rows untouched, so the last Load stays 20.
        EXPECT_EQ(curve.table.RowCount(), 3);
        EXPECT_EQ(curve.table.GetFloatValue(1, 2), 20);
        prompts->messages.clear();
        curve.table.Hide();
    }
}

TEST_F(ChartWindowTest, ReadingAFileTakesItsLastLineAlsoWithoutALineEnd)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("unterminated.txt");
    ASSERT_TRUE(WriteFile(name, "1,2\n3,4\n5,6"));

    CurveTable curve(4);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    form->FileNameEdit->setText(name);
    QTest::mouseClick(form->BtnRead, Qt::LeftButton);
    // The three lines replace the four rows, and the last line, though it has no line end, fills
    // row 2 with 5 and 6.
    ASSERT_EQ(curve.table.RowCount(), 3);
    EXPECT_EQ(curve.table.GetFloatValue(0, 2), 5);
    EXPECT_EQ(curve.table.GetFloatValue(1, 2), 6);
}

TEST_F(ChartWindowTest, AFileOfOneLineChangesNothing)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("single.txt");
    ASSERT_TRUE(WriteFile(name, "1,2\r\n"));
    CurveTable curve(3);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    form->FileNameEdit->setText(name);
    QTest::mouseClick(form->BtnRead, Qt::LeftButton);
    EXPECT_EQ(curve.table.RowCount(), 3);
    // A single line is refused as a whole, so row 0 keeps its Load of 0 instead of taking 2.
    EXPECT_EQ(curve.table.GetFloatValue(1, 0), 0);
}

TEST_F(ChartWindowTest, AFileThatCannotBeOpenedIsReported)
{
    CurveTable curve(2);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    QTemporaryDir folder;
    form->FileNameEdit->setText(folder.filePath("gone.txt"));
    // The button is disabled for a missing file; a file that goes between the check and the
    // read is reported as the handler's failure.
    EXPECT_FALSE(form->BtnRead->isEnabled());
    // The handler is called directly because the disabled button would ignore a click; RunGuarded
    // turns its failure into the message checked below.
    RunGuarded([form] { form->BtnReadClick(); });
    ASSERT_EQ(prompts->messages.size(), 1);
    EXPECT_TRUE(prompts->messages.front().startsWith(folder.filePath("gone.txt") + ": "));
    EXPECT_EQ(curve.table.RowCount(), 2);
}

TEST_F(ChartWindowTest, ReadingStopsAtMaxRows)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("long.dat");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 150 lines of i and 2i, more than the table's maximum of 100 rows.
    for (int i = 0; i < 150; ++i)
        file.write(QByteArray::number(i) + " " + QByteArray::number(i * 2) + "\r\n");
    file.close();

    CurveTable curve(2);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    form->FileNameEdit->setText(name);
    QTest::mouseClick(form->BtnRead, Qt::LeftButton);
    ASSERT_EQ(curve.table.RowCount(), 100);
    // Row 99 holds 99 and 198, the last line the table takes; the cap of 5 rows in view still
    // holds after the read.
    EXPECT_EQ(curve.table.GetFloatValue(1, 99), 198);
    EXPECT_EQ(form->RowsVisible(), 5);
    EXPECT_EQ(prompts->messages,
              QStringList{"100 rows were filled.\nThe table holds at most 100 rows: the lines after them were not "
                          "taken."});
}

// A file is read only as far as the table can take rows from it: the rows are followed here by
// more data than the machine could hold, as a sparse file that takes no room on disk.
TEST_F(ChartWindowTest, ReadingEndsWhereTheTableIsFull)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("huge.dat");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 150; ++i)
        file.write(QByteArray::number(i) + " " + QByteArray::number(i * 2) + "\r\n");
    // The file is grown far past its rows without writing, so it takes no disk space; reading it
    // whole would fail, so the check is that reading stops once 100 rows are filled.
    ASSERT_TRUE(file.resize(qint64{1} << 40));
    file.close();

    CurveTable curve(2);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    form->FileNameEdit->setText(name);
    QTest::mouseClick(form->BtnRead, Qt::LeftButton);
    EXPECT_EQ(prompts->messages,
              QStringList{"100 rows were filled.\nThe table holds at most 100 rows: the lines after them were not "
                          "taken."});
    ASSERT_EQ(curve.table.RowCount(), 100);
    EXPECT_EQ(curve.table.GetFloatValue(1, 99), 198);
}

// A large file without rows, such as a disk image chosen by mistake, is read only as far as rows
// could still be apart, in small pieces, and the user hears why nothing was filled.
TEST_F(ChartWindowTest, ReadingAFileWithoutRowsStopsEarly)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("image.dat");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A sparse file of zero bytes with no line ends: the whole of it is a single line that can
    // never be a row.
    ASSERT_TRUE(file.resize(qint64{10} << 30));
    file.close();

    CurveTable curve(3);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    form->FileNameEdit->setText(name);
    {
        // The limit is held only while the click runs; its scope ends before the assertions, so
        // they are not bound by it.
        const AllocationLimit limit(1 << 20);
        QTest::mouseClick(form->BtnRead, Qt::LeftButton);
    }
    EXPECT_EQ(prompts->messages,
              QStringList{"No rows were filled.\n1 line was not taken: it is too long for a row of the table.\nNo row "
                          "was found in 1 MB of the file: the rest of it was not read."});
    EXPECT_EQ(curve.table.RowCount(), 3);
}

TEST_F(ChartWindowTest, BrowseTakesTheChosenFile)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("chosen.txt");
    // An empty file is enough, since the test only needs a name that exists.
    ASSERT_TRUE(WriteFile(name, {}));
    CurveTable curve(2);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    // The fixture's prompts answer the file dialog with this name instead of asking the user.
    prompts->nextFileName = name;
    QTest::mouseClick(form->BtnBrowse, Qt::LeftButton);
    EXPECT_EQ(form->FileNameEdit->text(), name);
    EXPECT_TRUE(form->BtnEdit->isEnabled());
}

TEST_F(ChartWindowTest, EditorThatCannotStartIsReported)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("data.txt");
    ASSERT_TRUE(WriteFile(name, {}));
    SetTextEditorProgram(folder.filePath("no-such-editor"));
    CurveTable curve(2);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    form->FileNameEdit->setText(name);
    QTest::mouseClick(form->BtnEdit, Qt::LeftButton);
    // The editor setting is reset before the assertions, so a failed assertion cannot leave the
    // missing program set for the tests that follow.
    SetTextEditorProgram(QString());
    ASSERT_EQ(prompts->messages.size(), 1);
    EXPECT_TRUE(prompts->messages[0].startsWith("An error occurred in running the Word Processor\n"));
    EXPECT_TRUE(prompts->messages[0].contains(folder.filePath("no-such-editor")));
}

// With no editor set, a data file that the desktop has no program for is shown by the program.
TEST_F(ChartWindowTest, WithoutEditorTheDataFileIsShownInTheProgram)
{
    // The desktop in this test has no program for the file and records the names it was asked to
    // open.
    DesktopWithoutPrograms desktop;
    QTemporaryDir folder;
    const QString name = folder.filePath("data.txt");
    ASSERT_TRUE(WriteFile(name, "1, 2\r\n3, 4\r\n"));
    CurveTable curve(2);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    form->FileNameEdit->setText(name);
    QTest::mouseClick(form->BtnEdit, Qt::LeftButton);
    EXPECT_EQ(desktop.asked, QStringList{name});
    const auto viewers = [] {
        QList<TTextFileViewer*> found;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* viewer = dynamic_cast<TTextFileViewer*>(window))
                found << viewer;
        return found;
    }();
    ASSERT_EQ(viewers.size(), 1);
    // The viewer shows the text with its CR LF line ends turned into plain line ends, and does not
    // let it be edited.
    EXPECT_EQ(viewers[0]->Text->toPlainText(), "1, 2\n3, 4\n");
    EXPECT_TRUE(viewers[0]->Text->isReadOnly());
    EXPECT_TRUE(prompts->messages.isEmpty());
    // The viewer is a top-level window of its own, so it is deleted here to keep it out of later
    // tests.
    delete viewers[0];
}

TEST_F(ChartWindowTest, ClosingCommitsTheEditedCellOrStaysOpen)
{
    CurveTable curve(2);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    Type(*form->Grid, "x");
    // Closing commits the entry first; "x" is refused, so the window stays open and the user is
    // told once.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(curve.table.Form(), form);
    EXPECT_EQ(prompts->messages.size(), 1);
    Type(*form->Grid, "7");
    EXPECT_TRUE(form->close());
    EXPECT_EQ(curve.table.GetFloatValue(0, 0), 7);
    // After a successful close the table no longer holds a form.
    EXPECT_EQ(curve.table.Form(), nullptr);
}

TEST_F(ChartWindowTest, ChartShowsTheTwoColumnsWithTheirHeadings)
{
    CurveTable curve(3);
    curve.table.InvertedYAxis = true;
    curve.table.Show();
    const PreviewChartContent& chart = FormOf(curve.table)->Chart1->content();
    // Points are (Load, Depth), so Depth, the Y column, is the left axis, which the table's
    // InvertedYAxis turns over.
    EXPECT_EQ(chart.series1.points, (std::vector<ChartPoint>{{0, 0}, {10, 1}, {20, 2}}));
    EXPECT_EQ(chart.bottom.title, "Load");
    EXPECT_EQ(chart.left.title, "Depth");
    EXPECT_TRUE(chart.left.inverted);
    EXPECT_TRUE(FormOf(curve.table)->Chart1->isVisible());
    // The grid stands under the chart.
    EXPECT_GT(FormOf(curve.table)->Grid->y(), FormOf(curve.table)->Chart1->geometry().bottom());
}

// Whatever fills the rows, a file, the clipboard or a row button, the chart shows the table's
// points at once, without a click in the grid first.
TEST_F(ChartWindowTest, ChartFollowsTheRowsWhateverChangedThem)
{
    QTemporaryDir folder;
    struct Case {
        const char* what;
        int rowsBefore;
        std::function<void(TTableChartForm&)> change;
        std::vector<ChartPoint> points;
    };
    // Each helper returns the action for a case: readFile writes the text to a file in the shared
    // folder and reads it, paste puts it on the clipboard and clicks paste.
    const auto readFile = [&folder](const QByteArray& text) {
        return [&folder, text](TTableChartForm& form) {
            const QString name = folder.filePath("curve.txt");
            // An assertion inside the action returns only from the action, not from the test.
            ASSERT_TRUE(WriteFile(name, text));
            form.FileNameEdit->setText(name);
            QTest::mouseClick(form.BtnRead, Qt::LeftButton);
        };
    };
    const auto paste = [](const QString& text) {
        return [text](TTableChartForm& form) {
            QApplication::clipboard()->setText(text);
            QTest::mouseClick(form.BtnClip, Qt::LeftButton);
        };
    };
    const std::vector<Case> cases = {
        {"file of as many rows", 3, readFile("5,50\n6,60\n7,70\n"), {{50, 5}, {60, 6}, {70, 7}}},
        {"file of more rows", 2, readFile("5,50\n6,60\n7,70\n"), {{50, 5}, {60, 6}, {70, 7}}},
        {"file of fewer rows", 4, readFile("5,50\n6,60\n"), {{50, 5}, {60, 6}}},
        {"paste", 3, paste("5,50\n6,60\n7,70\n"), {{50, 5}, {60, 6}, {70, 7}}},
        {"add row", 2, [](TTableChartForm& form) { QTest::mouseClick(form.BtnAdd, Qt::LeftButton); },
         {{0, 0}, {10, 1}, {0, 0}}},
    };
    for (const Case& c : cases) {
        CurveTable curve(c.rowsBefore);
        curve.table.Show();
        TTableChartForm* form = FormOf(curve.table);
        c.change(*form);
        EXPECT_EQ(form->Chart1->content().series1.points, c.points) << c.what;
        curve.table.Hide();
    }
}

TEST_F(ChartWindowTest, ResizeSnapsToWholeRows)
{
    CurveTable curve(12);
    curve.table.VisibleChart = false;
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    ASSERT_EQ(form->RowsVisible(), 10);
    const QSize before = form->size();
    const int row = form->Grid->verticalHeader()->defaultSectionSize();
    // Room for more rows than the table has: all rows, and the window ends after the last.
    form->resize(before.width(), before.height() + 10 * row);
    form->ResizeEnded();
    EXPECT_EQ(form->RowsVisible(), 12);
    EXPECT_EQ(form->height(), before.height() + 2 * row);
    // Less room: fewer rows, the window no higher than asked.
    const int requested = before.height() - 3 * row;
    form->resize(before.width(), requested);
    form->ResizeEnded();
    EXPECT_LT(form->RowsVisible(), 10);
    EXPECT_GE(form->RowsVisible(), 5);
    EXPECT_LE(form->height(), requested);
    // The rows in view still end within the 12 rows of the table after the window shrinks.
    EXPECT_EQ(form->TopRowIndex() + form->RowsVisible() <= 12, true);
}

// A table of soil layers: column 0 chooses clay or sand, column 1 holds each layer's own table.
struct LayerTables {
    LayerTables()
    {
        clay.Caption = "Clay Layer Data";
        clay.SetMinRows(2);
        clay.SetMaxRows(2);
        clay.AddColumn<TFloatColumnChart>().Heading() = {"Depth"};
        sand.Caption = "Sand Layer Data";
        sand.SetMinRows(2);
        sand.SetMaxRows(2);
        sand.AddColumn<TFloatColumnChart>().Heading() = {"Depth"};
        sand.AddColumn<TFloatColumnChart>().Heading() = {"Angle"};
        layers.Caption = "Soil Layers";
        layers.SetMaxRows(30);
        auto& kinds = layers.AddColumn<TEnumColumnChart>();
        kinds.Heading() = {"Soil"};
        kinds.SetNames({"Clay", "Sand"});
        auto& nested = layers.AddColumn<TTableColumnChart>();
        nested.Heading() = {"Data"};
        // The kind's template index is 0 for clay and 1 for sand; the rows start at the first
        // kind.
        nested.Templates().SetElements(0, &clay);
        nested.Templates().SetElements(1, &sand);
        layers.AddColumn<TFloatColumnChart>().Heading() = {"Thickness"};
        layers.SetRowCount(2);
    }
    TGridTableChart clay;
    TGridTableChart sand;
    TGridTableChart layers;
};

TEST_F(ChartWindowTest, KindChosenInTheDropDownRebuildsTheRowsTable)
{
    LayerTables tables;
    tables.layers.Show();
    TTableChartForm* form = FormOf(tables.layers);
    auto* box = qobject_cast<QComboBox*>(ControlWidget(tables.layers.GetColumn(0), 1));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->currentIndex(), 0);
    // Down moves the box from index 0 to index 1; the table stores 2 for it, and the row's nested
    // table is rebuilt from the sand template with its two columns.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(tables.layers.GetIntValue(0, 1), 2);
    TGridTableChart* layer = tables.layers.GetDataValue(1, 1);
    EXPECT_EQ(layer->Caption, "Sand Layer Data");
    EXPECT_EQ(layer->ColCount(), 2);
    auto* button = qobject_cast<QPushButton*>(ControlWidget(tables.layers.GetColumn(1), 1));
    // The row button shows the row number, 2, and the caption of the row's table.
    EXPECT_EQ(button->text(), "2: Sand Layer Data");
    EXPECT_EQ(form->Grid->CellText(1, 0), "2");
    // Only the row whose box changed is affected: row 0 keeps the value 1.
    EXPECT_EQ(tables.layers.GetIntValue(0, 0), 1);
}

TEST_F(ChartWindowTest, RowButtonOpensTheRowsTableWithItsTitle)
{
    LayerTables tables;
    tables.layers.Show();
    auto* button = qobject_cast<QPushButton*>(ControlWidget(tables.layers.GetColumn(1), 1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "2: Clay Layer Data");
    QTest::mouseClick(button, Qt::LeftButton);
    TGridTableChart* layer = tables.layers.GetDataValue(1, 1);
    ASSERT_TRUE(layer->FormVisible());
    // The nested window's title is the caption followed by the row number.
    EXPECT_EQ(FormOf(*layer)->windowTitle(), "Clay Layer Data  2");
    EXPECT_TRUE(FormOf(*layer)->isVisible());
    // The button's cell is selected in the outer grid.
    EXPECT_EQ(FormOf(tables.layers)->Grid->currentRow(), 1);
    EXPECT_EQ(FormOf(tables.layers)->Grid->currentColumn(), 1);
}

TEST_F(ChartWindowTest, ControlsCoverTheirCells)
{
    LayerTables tables;
    tables.layers.Show();
    TTableChartForm* form = FormOf(tables.layers);
    QWidget* box = ControlWidget(tables.layers.GetColumn(0), 0);
    QRect cell = form->Grid->visualRect(form->Grid->model()->index(0, 0));
    // visualRect is in the viewport's coordinates, so the cell is mapped into the form's, the
    // coordinates of the control's geometry.
    cell.moveTopLeft(form->Grid->viewport()->mapTo(form, cell.topLeft()));
    EXPECT_EQ(box->geometry(), cell);
}

TEST_F(ChartWindowTest, HidingTheTableClosesItsWindowWithoutCommitting)
{
    CurveTable curve(2);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    Type(*form->Grid, "x");
    // Hide drops the pending "x" instead of committing it: no message, and row 0 keeps 0.
    curve.table.Hide();
    EXPECT_FALSE(curve.table.FormVisible());
    EXPECT_TRUE(prompts->messages.isEmpty());
    EXPECT_EQ(curve.table.GetFloatValue(0, 0), 0);
}

}  // namespace

namespace {

TEST_F(ChartWindowTest, DeactivationCommitsThePendingEntry)
{
    CurveTable curve(2);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    Type(*form->Grid, "4/2");
    form->FormDeactivate();
    EXPECT_EQ(curve.table.GetFloatValue(0, 0), 2);
    // Deactivation commits "4/2" as 2 and leaves the window with no focused widget.
    EXPECT_EQ(form->focusWidget(), nullptr);
    form->Grid->setCurrentCell(1, 1);
    Type(*form->Grid, "4/");
    form->FormDeactivate();
    // "4/" is incomplete, so deactivating reports it once and row 1 keeps its Load of 10.
    EXPECT_EQ(prompts->messages.size(), 1);
    EXPECT_EQ(curve.table.GetFloatValue(1, 1), 10);
}

TEST_F(ChartWindowTest, LeavingTheGridForAButtonCommitsTheEntry)
{
    CurveTable curve(2);
    curve.table.Show();
    TTableChartForm* form = FormOf(curve.table);
    // The window has to be active for the focus changes below to reach the grid and the button.
    QApplication::setActiveWindow(form);
    form->Grid->setFocus();
    Type(*form->Grid, "3+4");
    form->BtnCpy->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form->BtnCpy);
    // Moving the focus to the copy button commits "3+4" as 7 in both the table and the grid.
    EXPECT_EQ(curve.table.GetFloatValue(0, 0), 7);
    EXPECT_EQ(form->Grid->CellText(0, 0), "7");
    // Tab leaves the grid too.
    form->Grid->setFocus();
    form->Grid->setCurrentCell(1, 1);
    Type(*form->Grid, "5*5");
    Press(*form->Grid, Qt::Key_Tab);
    EXPECT_FALSE(form->Grid->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(curve.table.GetFloatValue(1, 1), 25);
}

TEST_F(ChartWindowTest, ARefusedEntryBlocksTheButtonsAndKeepsItsTextAndFocus)
{
    struct Case {
        const char* name;
        QPushButton* (*button)(TTableChartForm&);
        void (*press)(QPushButton&);
        int rowsAfterAction;
    };
    const auto click = [](QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); };
    // Each case names the button and how it is pressed, and the rows expected once the corrected
    // entry lets it act: add and insert give 4, delete 2, and paste 2 from the two clipboard
    // lines.
    const Case cases[] = {
        {"add", [](TTableChartForm& f) { return f.BtnAdd; }, click, 4},
        {"insert", [](TTableChartForm& f) { return f.BtnIns; }, click, 4},
        {"delete", [](TTableChartForm& f) { return f.BtnDel; }, click, 2},
        {"paste", [](TTableChartForm& f) { return f.BtnClip; }, click, 2},
        // As by a shortcut that leaves the focus where it is.
        {"add while the focus stays in the grid", [](TTableChartForm& f) { return f.BtnAdd; },
         [](QPushButton& button) { button.click(); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clipboard is filled first so that the paste case has two lines to take once the
        // entry is corrected.
        QApplication::clipboard()->setText("7,8\r\n9,10\r\n");
        CurveTable curve(3);
        curve.table.Show();
        TTableChartForm* form = FormOf(curve.table);
        QApplication::setActiveWindow(form);
        form->Grid->setFocus();
        form->Grid->setCurrentCell(1, 0);
        // The entry goes into row 1 of Depth, which holds 1; "4/" cannot be evaluated.
        Type(*form->Grid, "4/");
        c.press(*c.button(*form));

        EXPECT_EQ(prompts->messages.size(), 1);
        EXPECT_EQ(curve.table.RowCount(), 3);
        EXPECT_EQ(curve.table.GetFloatValue(0, 1), 1);
        EXPECT_EQ(curve.table.GetFloatValue(0, 0), 0);
        EXPECT_EQ(form->Grid->currentRow(), 1);
        EXPECT_EQ(form->Grid->CurrentText(), "4/");
        // The focus stays in the grid or in its editor, so the user can correct the text at once.
        EXPECT_TRUE(QApplication::focusWidget() == form->Grid || form->Grid->isAncestorOf(QApplication::focusWidget()));

        // A click that comes without the focus leaving the grid meets the refusal too.
        c.button(*form)->click();
        EXPECT_EQ(prompts->messages.size(), 2);
        EXPECT_EQ(curve.table.RowCount(), 3);
        EXPECT_EQ(form->Grid->CurrentText(), "4/");

        // Once corrected, the entry is stored and the button acts.
        Type(*form->Grid, "4/2");
        // "4/2" is stored as 2 before the button acts, and no further message is added.
        c.press(*c.button(*form));
        EXPECT_EQ(prompts->messages.size(), 2);
        EXPECT_EQ(curve.table.RowCount(), c.rowsAfterAction);
        prompts->messages.clear();
        curve.table.Hide();
    }
}

TEST_F(ChartWindowTest, ModalWindowReturnsWhenClosed)
{
    CurveTable curve(2);
    // A zero-delay timer runs inside the modal window's event loop, after ShowModal has opened the
    // window; the assertion in it returns only from the lambda.
    QTimer::singleShot(0, [&] {
        TTableChartForm* form = FormOf(curve.table);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->IsModal());
        Type(*form->Grid, "9");
        form->close();
    });
    // ShowModal returns only once the window is closed, and the close commits the typed 9 to row
    // 0.
    curve.table.ShowModal();
    EXPECT_FALSE(curve.table.FormVisible());
    EXPECT_EQ(curve.table.GetFloatValue(0, 0), 9);
}

}  // namespace
