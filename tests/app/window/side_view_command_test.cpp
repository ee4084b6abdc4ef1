/*
 * Tests the command that opens the soil-pile elevation view in the fixture's MDI area and records
 * whether a view it opened is still open. The fixture adds a second, plain sub-window so that the
 * tests can see which window a click activates. The view made at program start is shown but not
 * recorded. A click with nothing recorded adds a new view and sets the record. Closing, closing
 * all or deleting any view clears the record, and a view can still close after the command itself
 * is destroyed.
 */
#include "side_view_command.h"

#include <QPointer>

#include "side_view_fixture.h"

namespace {

class SideViewCommandTest : public SideViewTest {
protected:
    SideViewCommandTest()
    {
        // The extra sub-window lets a test make something other than the view active and then
        // check whether a click moves the focus back.
        other = area.addSubWindow(new QWidget);
        other->show();
    }

    QMdiSubWindow* other;
    TSideViewCommand command{area, tables};
};

TEST_F(SideViewCommandTest, TheViewOfProgramStartIsNotRecordedAsOpen)
{
    TDlgSideView* view = command.CreateAtStart();

    EXPECT_TRUE(FrameOf(view)->isVisible());
    EXPECT_FALSE(command.SideExists());
    EXPECT_EQ(command.DlgSideView(), nullptr);
}

TEST_F(SideViewCommandTest, WithTheFlagClearANewViewAppearsAndTheFlagIsSet)
{
    // Both method values are tried, so that creating a view does not depend on the project's
    // method.
    for (const int method : {2, 1}) {
        SCOPED_TRACE(method);
        ProgramData->METHOD = method;
        const auto before = area.subWindowList().size();

        command.ViewSoilLayerCoordinatesClick();

        ASSERT_NE(command.DlgSideView(), nullptr);
        EXPECT_EQ(area.subWindowList().size(), before + 1);
        EXPECT_TRUE(FrameOf(command.DlgSideView())->isVisible());
        EXPECT_TRUE(command.SideExists());
        FrameOf(command.DlgSideView())->close();
        EXPECT_FALSE(command.SideExists());
    }
}

TEST_F(SideViewCommandTest, AnOpenViewComesToTheFrontOnlyForASoilLayerProject)
{
    command.ViewSoilLayerCoordinatesClick();
    QPointer<TDlgSideView> view = command.DlgSideView();
    const auto windows = area.subWindowList().size();

    // With METHOD 1 the click leaves the other window active even though a view is already open.
    ProgramData->METHOD = 1;
    area.setActiveSubWindow(other);
    command.ViewSoilLayerCoordinatesClick();
    EXPECT_EQ(area.activeSubWindow(), other);

    // With METHOD 2 the same view is activated: the window count stays the same, so no second view
    // is made.
    ProgramData->METHOD = 2;
    command.ViewSoilLayerCoordinatesClick();
    EXPECT_EQ(area.activeSubWindow(), FrameOf(view));
    EXPECT_EQ(command.DlgSideView(), view);
    EXPECT_EQ(area.subWindowList().size(), windows);
}

TEST_F(SideViewCommandTest, ClosingAnyViewClearsTheFlag)
{
    TDlgSideView* first = command.CreateAtStart();
    command.ViewSoilLayerCoordinatesClick();
    ASSERT_TRUE(command.SideExists());

    // Closing the view made at start clears the record, even though it was never recorded as open.
    FrameOf(first)->close();
    EXPECT_FALSE(command.SideExists());
    // The three windows are the plain one, the second view and a new one: with the record cleared,
    // the click opens another view while one is still showing.
    command.ViewSoilLayerCoordinatesClick();
    EXPECT_EQ(area.subWindowList().size(), 3);
}

TEST_F(SideViewCommandTest, ClosingAllChildWindowsClearsTheFlag)
{
    command.ViewSoilLayerCoordinatesClick();
    area.closeAllSubWindows();
    EXPECT_FALSE(command.SideExists());
}

TEST_F(SideViewCommandTest, AViewDeletedWithoutClosingCountsAsClosed)
{
    command.ViewSoilLayerCoordinatesClick();
    delete FrameOf(command.DlgSideView());

    // Deleting the frame counts as closing it, so the click builds a new view, and the list holds
    // only the plain window and that view.
    command.ViewSoilLayerCoordinatesClick();
    ASSERT_NE(command.DlgSideView(), nullptr);
    EXPECT_EQ(area.subWindowList().size(), 2);
}

TEST_F(SideViewCommandTest, AViewMayCloseAfterTheCommandIsGone)
{
    auto shortLived = std::make_unique<TSideViewCommand>(area, tables);
    shortLived->ViewSoilLayerCoordinatesClick();
    QPointer<TDlgSideView> view = shortLived->DlgSideView();
    shortLived.reset();

    FrameOf(view)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}

}  // namespace
