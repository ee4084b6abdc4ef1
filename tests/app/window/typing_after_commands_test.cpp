// Keys typed right after a command of the main window: a command that leaves the table window the
// user works in at the front leaves its keys going into the grid's current cell; a command that
// opens another window leaves them going there.
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "data_edit_field.h"
#include "main_window_fixture.h"
#include "pile_properties_dialog.h"
#include "table_chart_form.h"
#include "table_form.h"

namespace {

namespace fs = std::filesystem;

// One of the project's table windows: a project that saves its table, the command that shows
// it, its grid, and the stored value of a cell of the column the test types into.
struct TableWindow {
    const char* name;
    fs::path project;
    std::function<QAction*(const TMainMenus&)> command;
    std::function<TableGrid*(TMainForm&)> grid;
    std::function<long double(TMainForm&, int row)> value;
    int column;  // of the grid
    int firstRow;
};

const TableWindow HeadLoads{
    "HeadLoads",
    fs::path(QUARVO_SOURCE_DIR) / "examples" / "head_loads_si.qv4d",
    [](const TMainMenus& m) { return m.Topload1; },
    [](TMainForm& w) -> TableGrid* {
        auto* form = dynamic_cast<TTableForm*>(w.Tables().TblTopload.Form());
        return form != nullptr ? form->Grid : nullptr;
    },
    [](TMainForm& w, int row) { return w.Tables().TblTopload.GetFloatValue(0, row); }, 0, 1};

const TableWindow SoilLayers{
    "SoilLayers",
    fs::path(QUARVO_SOURCE_DIR) / "examples" / "head_loads_si.qv4d",
    [](const TMainMenus& m) { return m.SoilLayerCoordinates1; },
    [](TMainForm& w) -> TableGrid* {
        auto* form = dynamic_cast<TTableChartForm*>(w.Tables().D2.Form());
        return form != nullptr ? form->Grid : nullptr;
    },
    [](TMainForm& w, int row) { return w.Tables().D2.GetFloatValue(1, row); }, 1, 0};

const TableWindow TipMovements{
    "TipMovements",
    fs::path(QUARVO_TEST_DATA_DIR) / "golden_tip_movements.qv4d",
    [](const TMainMenus& m) { return m.TipMovement1; },
    [](TMainForm& w) -> TableGrid* {
        auto* form = dynamic_cast<TTableForm*>(w.Tables().TblTipMove.Form());
        return form != nullptr ? form->Grid : nullptr;
    },
    [](TMainForm& w, int row) { return w.Tables().TblTipMove.GetFloatValue(0, row); }, 0, 1};

class TypingAfterCommandsTest : public MainWindowTest {
protected:
    // A copy of the project, opened as the user opens it, in a main window that has the
    // activation.
    TMainForm& StartActive(const fs::path& project = HeadLoads.project)
    {
        fPile = Project("pile.qv4d");
        fs::copy_file(project, fPile, fs::copy_options::overwrite_existing);
        TMainForm& window = Start({QString::fromStdString(fPile)});
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        Settle();
        return window;
    }

    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Keys as the keyboard sends them: through the main window, to whatever has the focus there
    // (or to the menu that is open).
    void UserTypes(const QString& keys) const
    {
        for (const QChar key : keys)
            QTest::keyClick(fWindow->windowHandle(), key.toLatin1());
    }
    void UserPresses(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(fWindow->windowHandle(), key, modifiers);
    }

    static void ClickFileMenuTitle(TMainForm& window)
    {
        QMenuBar* bar = window.menuBar();
        const QRect title = bar->actionGeometry(window.Menus().FileMenu->menuAction());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title.center());
    }
    static void OpenFileMenuWithTheMouse(TMainForm& window)
    {
        ClickFileMenuTitle(window);
        ASSERT_EQ(QApplication::activePopupWidget(), window.Menus().FileMenu);
    }

    static void ClickCell(TableGrid& grid, int row, int column)
    {
        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    std::string fPile;
};

struct SaveCase {
    TableWindow table;
    const char* gesture;  // how the user gives the Save command
};

void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << c.table.name << c.gesture;
}

class TypingAfterSave : public TypingAfterCommandsTest, public ::testing::WithParamInterface<SaveCase> {
protected:
    void Save(TMainForm& window)
    {
        const std::string gesture = GetParam().gesture;
        if (gesture == "Shortcut") {
            UserPresses(Qt::Key_S, Qt::ControlModifier);
        } else if (gesture == "FileMenuByKeys") {
            // Alt+F opens the File menu, S chooses "&Save".
            UserPresses(Qt::Key_F, Qt::AltModifier);
            ASSERT_EQ(QApplication::activePopupWidget(), window.Menus().FileMenu);
            UserPresses(Qt::Key_S);
        } else if (gesture == "FileMenuByMouse") {
            OpenFileMenuWithTheMouse(window);
            QMenu* menu = window.Menus().FileMenu;
            const QRect save = menu->actionGeometry(window.Menus().FileSave);
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, save.center());
        } else {
            QWidget* button = window.Menus().ToolBar->widgetForAction(window.Menus().SpeedButton3);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        Settle();
    }
};

TEST_P(TypingAfterSave, GoesIntoTheCurrentCell)
{
    const TableWindow& table = GetParam().table;
    TMainForm& window = StartActive(table.project);
    table.command(window.Menus())->trigger();
    Settle();
    TableGrid* grid = table.grid(window);
    ASSERT_NE(grid, nullptr);
    QMdiSubWindow* tableFrame = window.Workspace().activeSubWindow();
    const int row = table.firstRow;

    ClickCell(*grid, row, table.column);
    UserTypes("450");
    UserPresses(Qt::Key_Return);
    Save(window);
    UserTypes("470");
    UserPresses(Qt::Key_Return);
    Save(window);

    EXPECT_EQ(window.Workspace().activeSubWindow(), tableFrame);
    EXPECT_EQ(table.value(window, row), 450);
    EXPECT_EQ(table.value(window, row + 1), 470);
    EXPECT_FALSE(window.DataChanged());
    EXPECT_TRUE(fPrompter->messages.isEmpty()) << fPrompter->messages.join('|').toStdString();

    // The project file holds both entries.
    TMainForm& reopened = Start({QString::fromStdString(fPile)});
    EXPECT_EQ(table.value(reopened, row), 450);
    EXPECT_EQ(table.value(reopened, row + 1), 470);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, TypingAfterSave,
                         ::testing::Values(SaveCase{HeadLoads, "Shortcut"}, SaveCase{SoilLayers, "Shortcut"},
                                           SaveCase{TipMovements, "Shortcut"}, SaveCase{HeadLoads, "FileMenuByKeys"},
                                           SaveCase{HeadLoads, "FileMenuByMouse"},
                                           SaveCase{HeadLoads, "ToolbarButton"}),
                         [](const ::testing::TestParamInfo<SaveCase>& info) {
                             return std::string(info.param.table.name) + info.param.gesture;
                         });

// A menu opened and closed again without a command leaves the keys going into the grid as well.
TEST_F(TypingAfterCommandsTest, AMenuClosedWithoutACommandLeavesTheKeysInTheGrid)
{
    TMainForm& window = StartActive();
    window.Menus().Topload1->trigger();
    Settle();
    TableGrid* grid = HeadLoads.grid(window);
    ASSERT_NE(grid, nullptr);

    ClickCell(*grid, 1, 0);
    OpenFileMenuWithTheMouse(window);
    ClickFileMenuTitle(window);
    Settle();
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    UserTypes("450");
    UserPresses(Qt::Key_Return);

    EXPECT_EQ(HeadLoads.value(window, 1), 450);
}

// A command that opens a dialog leaves the keys to the dialog: the grid gets none of them.
TEST_F(TypingAfterCommandsTest, ACommandThatOpensADialogKeepsTheKeysThere)
{
    TMainForm& window = StartActive();
    window.Menus().Topload1->trigger();
    Settle();
    TableGrid* grid = HeadLoads.grid(window);
    ASSERT_NE(grid, nullptr);
    const long double before = HeadLoads.value(window, 1);

    ClickCell(*grid, 1, 0);
    // Alt+T opens the Data menu, P chooses "&Pile Properties".
    UserPresses(Qt::Key_T, Qt::AltModifier);
    UserPresses(Qt::Key_P);
    Settle();
    TfrmMaterial* pile = window.PilePropertiesDialog();
    ASSERT_NE(pile, nullptr);
    UserTypes("5");
    UserPresses(Qt::Key_Tab);

    EXPECT_EQ(window.Workspace().activeSubWindow(), pile->SubWindow());
    EXPECT_EQ(pile->DataPL->text(), "5");
    EXPECT_EQ(HeadLoads.value(window, 1), before);
    EXPECT_EQ(grid->Editor(), nullptr);
}

}  // namespace
