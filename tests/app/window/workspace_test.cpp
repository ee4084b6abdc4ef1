// The project's table windows as child windows of the main window's workspace.
#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <vector>

#include "main_window_fixture.h"
#include "modal_prompter.h"
#include "program_data.h"
#include "table_chart_form.h"
#include "table_form.h"

namespace {

class WorkspaceTest : public MainWindowTest {
protected:
    QList<QMdiSubWindow*> Children() const
    {
        return fWindow->Workspace().subWindowList(QMdiArea::CreationOrder);
    }
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Types text into the current cell of a table window's grid, without leaving the cell.
    static void Type(TableGrid& grid, const QString& text)
    {
        grid.edit(grid.currentIndex());
        QLineEdit* editor = grid.Editor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
};

TEST_F(WorkspaceTest, ADataCommandShowsItsTableInAChildWindow)
{
    TMainForm& window = StartWithEmptyWorkspace();
    window.Menus().SoilLayerCoordinates1->trigger();
    ASSERT_EQ(Children().size(), 1);
    QMdiSubWindow* frame = Children()[0];
    auto* form = dynamic_cast<TTableChartForm*>(window.Tables().D2.Form());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(frame->widget(), form);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->windowTitle().startsWith("Soil Layers"));
    // The frame sits around the window's own size.
    EXPECT_EQ(frame->contentsRect().size(), form->size());

    // Asked again, the window comes to the front instead of a second one.
    window.Menus().TipMovement1->trigger();
    EXPECT_EQ(window.Workspace().activeSubWindow(), Children()[1]);
    window.Menus().SpeedButton7->trigger();
    EXPECT_EQ(Children().size(), 2);
    EXPECT_EQ(window.Workspace().activeSubWindow(), frame);
}

TEST_F(WorkspaceTest, ClosingTheFrameClosesTheTableWindow)
{
    TMainForm& window = StartWithEmptyWorkspace();
    window.Menus().TipMovement1->trigger();
    ASSERT_EQ(Children().size(), 1);
    Children()[0]->close();
    Settle();
    EXPECT_TRUE(Children().isEmpty());
    EXPECT_EQ(window.Tables().TblTipMove.Form(), nullptr);
    // It opens again afterwards.
    window.Menus().TipMovement1->trigger();
    EXPECT_EQ(Children().size(), 1);
}

TEST_F(WorkspaceTest, AWindowThatClosesItselfTakesItsFrameAlong)
{
    TMainForm& window = StartWithEmptyWorkspace();
    window.Menus().Settlements1->trigger();
    window.Tables().TblSettlement2.Hide();
    Settle();
    EXPECT_TRUE(Children().isEmpty());
}

TEST_F(WorkspaceTest, NewProjectClosesTheChildWindows)
{
    TMainForm& window = StartWithEmptyWorkspace();
    window.Menus().SoilLayerCoordinates1->trigger();
    window.Menus().TipMovement1->trigger();
    window.FileNewClick();
    Settle();
    EXPECT_TRUE(Children().isEmpty());
}

TEST_F(WorkspaceTest, LeavingAChildCommitsItsEntry)
{
    TMainForm& window = StartWithEmptyWorkspace();
    window.Menus().TipMovement1->trigger();
    auto* tips = dynamic_cast<TTableForm*>(window.Tables().TblTipMove.Form());
    ASSERT_NE(tips, nullptr);
    Type(*tips->Grid, "0.25");
    EXPECT_EQ(window.Tables().TblTipMove.GetFloatValue(0, 0), 0);
    window.Menus().Topload1->trigger();
    EXPECT_EQ(window.Tables().TblTipMove.GetFloatValue(0, 0), 0.25L);
    EXPECT_TRUE(window.DataChanged());
}

TEST_F(WorkspaceTest, MenusCommitTheActiveChildsEntryFirst)
{
    TMainForm& window = StartWithEmptyWorkspace();
    window.Menus().Topload1->trigger();
    auto* loads = dynamic_cast<TTableForm*>(window.Tables().TblTopload.Form());
    ASSERT_NE(loads, nullptr);
    Type(*loads->Grid, "2*50");
    emit window.Menus().FileMenu->aboutToShow();
    EXPECT_EQ(window.Tables().TblTopload.GetFloatValue(0, 0), 100.0L);

    // A toolbar command does the same.
    Type(*loads->Grid, "7");
    fPrompter->nextAnswer = Prompter::Answer::Cancel;
    window.Menus().SpeedButton2->trigger();
    EXPECT_EQ(window.Tables().TblTopload.GetFloatValue(0, 0), 7.0L);
    EXPECT_EQ(fPrompter->messages, QStringList{"Do you want to save any changes?"});
}

TEST_F(WorkspaceTest, AnEntryThatIsRefusedKeepsItsChildActive)
{
    TMainForm& window = StartWithEmptyWorkspace();
    window.Menus().TipMovement1->trigger();
    auto* tips = dynamic_cast<TTableForm*>(window.Tables().TblTipMove.Form());
    ASSERT_NE(tips, nullptr);
    QMdiSubWindow* tipsFrame = Children()[0];
    Type(*tips->Grid, "abc");
    window.Menus().Topload1->trigger();
    EXPECT_EQ(fPrompter->messages.size(), 1) << fPrompter->messages.join("|").toStdString();
    EXPECT_EQ(window.Workspace().activeSubWindow(), tipsFrame);
}

// Another program taking the activation (here a window of its own, as the platform sees any
// other program's) is no leaving of a table window: the entry being typed in a cell is neither
// refused over that program nor stored.
TEST_F(WorkspaceTest, ActivatingAnotherProgramLeavesACellEntryPending)
{
    ScopedModalPrompter modal;
    TMainForm& window = StartWithEmptyWorkspace();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Menus().TipMovement1->trigger();
    auto* tips = dynamic_cast<TTableForm*>(window.Tables().TblTipMove.Form());
    ASSERT_NE(tips, nullptr);
    Type(*tips->Grid, "abc");

    QWidget otherProgram;
    otherProgram.show();
    otherProgram.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherProgram));
    QCoreApplication::processEvents();
    EXPECT_TRUE(modal->messages.isEmpty()) << modal->messages.join("|").toStdString();
    EXPECT_FALSE(window.DataChanged());

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_FALSE(window.DeactivateActiveChild());
    EXPECT_EQ(modal->messages.size(), 1) << modal->messages.join("|").toStdString();
}

TEST_F(WorkspaceTest, TheWindowMenuListsTheChildren)
{
    TMainForm& window = StartWithEmptyWorkspace();
    emit window.Menus().WindowMenu->aboutToShow();
    EXPECT_FALSE(window.Menus().WindowListSeparator->isVisible());
    EXPECT_FALSE(window.Menus().WindowList[0]->isVisible());

    window.Menus().SoilLayerCoordinates1->trigger();
    window.Menus().TipMovement1->trigger();
    emit window.Menus().WindowMenu->aboutToShow();
    EXPECT_TRUE(window.Menus().WindowListSeparator->isVisible());
    EXPECT_TRUE(window.Menus().WindowList[0]->text().startsWith("Soil Layers"));
    EXPECT_TRUE(window.Menus().WindowList[1]->text().startsWith("Tip Movements"));
    EXPECT_TRUE(window.Menus().WindowList[1]->isChecked());
    EXPECT_FALSE(window.Menus().WindowList[2]->isVisible());

    window.Menus().WindowList[0]->trigger();
    EXPECT_EQ(window.Workspace().activeSubWindow(), Children()[0]);
}

TEST_F(WorkspaceTest, ArrangeIconsLinesUpMinimizedChildrenAtTheBottom)
{
    TMainForm& window = StartWithEmptyWorkspace();
    window.Menus().SoilLayerCoordinates1->trigger();
    window.Menus().TipMovement1->trigger();
    for (QMdiSubWindow* child : Children())
        child->showMinimized();
    window.Menus().ArrangeIcons->trigger();
    const int bottom = window.Workspace().viewport()->rect().bottom();
    for (QMdiSubWindow* child : Children())
        EXPECT_EQ(child->geometry().bottom(), bottom);
    EXPECT_LE(Children()[0]->geometry().right(), Children()[1]->geometry().left());
}

// Runs what the event loop has pending, and paints what waits to be painted as the desktop's next
// frame would.
void PaintPending(QWidget& window)
{
    QCoreApplication::processEvents();
    QEvent paint(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &paint);
}

// Opens the soil-layer window and the layer-data window of each soil type, one layer a type.
std::vector<TTableChartForm*> ShowLayerWindows(TMainForm& window)
{
    TGridTableChart& layers = window.Tables().D2;
    layers.SetRowCount(6);
    for (int row = 0; row < 6; ++row)
        layers.SetIntValue(0, row, row + 1);
    // Each window shows, and is painted, before the next one opens, as when the user opens them.
    window.Menus().SoilLayerCoordinates1->trigger();
    PaintPending(window);
    std::vector<TTableChartForm*> forms{dynamic_cast<TTableChartForm*>(layers.Form())};
    for (int row = 0; row < 6; ++row) {
        TGridTableChart* data = layers.GetDataValue(2, row);
        data->Show();
        PaintPending(window);
        forms.push_back(dynamic_cast<TTableChartForm*>(data->Form()));
    }
    return forms;
}

// In a small and in a large main window, every table window opens inside the visible part of the
// workspace; where there is room it shows all its columns.
TEST_F(WorkspaceTest, LayerWindowsOpenInsideTheWorkspace)
{
    for (const QSize size : {QSize(800, 600), QSize(1600, 1000)}) {
        TMainForm& window = StartWithEmptyWorkspace();
        window.resize(size);
        QCoreApplication::processEvents();
        const QRect visible = window.Workspace().viewport()->rect();
        for (TTableChartForm* form : ShowLayerWindows(window)) {
            ASSERT_NE(form, nullptr);
            const QWidget* frame = form->parentWidget();
            EXPECT_TRUE(visible.contains(frame->geometry()))
                << size.width() << " " << form->windowTitle().toStdString() << " " << frame->x() << "+"
                << frame->width();
            if (size.width() == 1600) {
                EXPECT_EQ(form->ColumnsVisible(), form->Data()->VisibleColCount()) << form->windowTitle().toStdString();
            }
        }
    }
}

// What the desktop shows of a widget: the window's pixels as last painted, not painted anew.
QImage OnScreen(const QWidget& widget)
{
    const QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height()).toImage();
}

// The headings of a layer window are painted whole the first time it shows: painting them once
// more changes nothing. Each soil type's window opens as the first one from the soil layers.
TEST_F(WorkspaceTest, LayerWindowHeadingsArePaintedWholeWhenTheyFirstShow)
{
    for (int soilType = 1; soilType <= 6; ++soilType) {
        TMainForm& window = StartWithEmptyWorkspace();
        window.resize(1600, 1000);
        PaintPending(window);
        TGridTableChart& layers = window.Tables().D2;
        layers.SetIntValue(0, 0, soilType);
        window.Menus().SoilLayerCoordinates1->trigger();
        PaintPending(window);
        TGridTableChart& layerData = *layers.GetDataValue(2, 0);
        layerData.Show();
        PaintPending(window);
        auto* form = dynamic_cast<TTableChartForm*>(layerData.Form());
        ASSERT_NE(form, nullptr);
        QWidget* headings = form->Grid->horizontalHeader()->viewport();
        const QImage first = OnScreen(*headings);
        headings->repaint();
        EXPECT_EQ(first, OnScreen(*headings)) << "soil type " << soilType;
    }
}

// The main window with a project open and its tables shown. With QUARVO_SCREENSHOT_DIR set, the
// picture is saved there to be looked at.
TEST_F(WorkspaceTest, AProjectWithItsTablesShown)
{
    const std::string pile = CopyFixture("golden_downdrag_si.qv4d", "downdrag.qv4d");
    TMainForm& window = StartWithEmptyWorkspace({QString::fromStdString(pile)});
    window.resize(1400, 900);
    for (QAction* command : {window.Menus().SoilLayerCoordinates1, window.Menus().Settlements1,
                             window.Menus().TipMovement1})
        command->trigger();
    QCoreApplication::processEvents();
    const QRect workspace = window.Workspace().viewport()->rect();
    ASSERT_EQ(Children().size(), 3);
    for (QMdiSubWindow* child : Children()) {
        EXPECT_TRUE(child->isVisible());
        EXPECT_TRUE(workspace.intersects(child->geometry()));
        EXPECT_GT(child->widget()->width(), 100);
    }
    const QImage picture = window.grab().toImage();
    EXPECT_EQ(picture.size(), window.size() * picture.devicePixelRatio());
    if (const char* folder = std::getenv("QUARVO_SCREENSHOT_DIR"))
        picture.save(QString::fromLocal8Bit(folder) + "/main_window_tables.png");
}

}  // namespace

namespace {

TEST_F(WorkspaceTest, ARefusedEntryKeepsTheProgramOpen)
{
    TMainForm& window = StartWithEmptyWorkspace();
    window.Menus().TipMovement1->trigger();
    auto* tips = dynamic_cast<TTableForm*>(window.Tables().TblTipMove.Form());
    ASSERT_NE(tips, nullptr);
    tips->Grid->edit(tips->Grid->currentIndex());
    tips->Grid->Editor()->selectAll();
    QTest::keyClicks(tips->Grid->Editor(), "abc");
    EXPECT_FALSE(window.close());
    ASSERT_EQ(fPrompter->messages.size(), 1);
    EXPECT_TRUE(fPrompter->messages[0].startsWith("Entry could not be evaluated"));
}

}  // namespace
