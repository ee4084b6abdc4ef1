/*
 * Tests of the side view, which draws a project's soil layers and pile to scale with hatching,
 * band labels and a depth caption, plus its buttons and closing. Each test sets layers and a pile
 * through the fixture, then opens the view. The helpers grab the view as an RGB32 image and map a
 * world depth to a screen row through the view's geometry. They then count or compare pixels in
 * bands placed between the drawn boundaries.
 */
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

#include "side_view_fixture.h"

namespace {

// Compared for exact equality with pixels of the RGB32 image; qRgb sets full alpha, as RGB32
// pixels have.
const QRgb Silver = qRgb(0xC0, 0xC0, 0xC0);
const QRgb Olive = qRgb(0x80, 0x80, 0x00);
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);

QImage Picture(TDlgSideView* view)
{
    return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int ScreenDepth(const TDlgSideView* view, long double depth)
{
    // Only the screen row is used; the horizontal world coordinate 0 does not affect it.
    return view->Geometry().WorldToScreen(0, depth)->Y;
}

int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& wanted)
{
    int count = 0;
    // QRect's bottom and right are inclusive, so both loop ends are inclusive and every pixel of
    // the rectangle is visited once.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += wanted(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Pixels left of the pile and below the labels, away from the buttons on the right.
QRect InsideBand(const TDlgSideView* view, long double top, long double bottom)
{
    const int upper = ScreenDepth(view, top);
    const int lower = ScreenDepth(view, bottom);
    // Starting halfway down skips the band's label near its top, and ending 4 rows above the lower
    // boundary skips that line. With upper 100 and lower 200 the rows are 150 to 196, columns 40
    // to 200.
    return QRect(QPoint(40, (upper + lower) / 2), QPoint(200, lower - 4));
}

void MovePointer(TDlgSideView* view, QPoint position)
{
    QMouseEvent move(QEvent::MouseMove, position, view->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the event at once, so the caption is already updated when this returns.
    QApplication::sendEvent(view, &move);
}

TEST_F(SideViewTest, ShowsTheProjectInTrueProportion)
{
    SetLayers({{1, 10}, {4, 25}});
    SetPile(2, 30, 0);
    TDlgSideView* view = OpenView();

    ASSERT_EQ(view->size(), QSize(632, 422));
    const TWorldRect shown = view->Geometry().Shown();
    // 31.5 is 1.05 times the pile's 30 depth.
    EXPECT_NEAR(static_cast<double>(shown.Bottom), 31.5, 1e-12);
    // Equal world units per pixel across and down: the shown width divided by 632 columns must
    // match 31.5 divided by 422 rows.
    EXPECT_NEAR(static_cast<double>((shown.Right - shown.Left) / 632), static_cast<double>(31.5L / 422), 1e-12);
}

TEST_F(SideViewTest, ReadsTheProjectAfreshWhenItBecomesActive)
{
    SetLayers({{1, 10}, {4, 25}});
    SetPile(2, 30, 0);
    TDlgSideView* view = OpenView();
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    other->show();
    area.setActiveSubWindow(other);

    SetLayers({{1, 10}, {4, 40}});
    SetPile(3, 30, -2);
    // While another subwindow is active, the changed project is not read: the extent still ends at
    // 31.5.
    EXPECT_NEAR(static_cast<double>(view->Geometry().Extent().Bottom), 31.5, 1e-12);
    area.setActiveSubWindow(FrameOf(view));

    const TWorldRect extent = view->Geometry().Extent();
    // 42 and -2.1 are 1.05 times the new deepest layer at 40 and the pile head at -2.
    EXPECT_NEAR(static_cast<double>(extent.Bottom), 42, 1e-12);
    EXPECT_NEAR(static_cast<double>(extent.Top), -2.1, 1e-12);
    EXPECT_NEAR(static_cast<double>(extent.Right), 2.3625, 1e-12);
}

TEST_F(SideViewTest, CaptionShowsTheDepthUnderThePointer)
{
    SetLayers({{1, 10}, {4, 25}});
    SetPile(2, 30, 0);
    TDlgSideView* view = OpenView();
    ASSERT_EQ(view->height(), 422);

    // Row 211 is half of 422 rows, so the depth is 31.5 / 2 = 15.75, shown as 15.8.
    MovePointer(view, QPoint(20, 211));
    EXPECT_EQ(view->windowTitle(), "  Depth: 15.8");
    EXPECT_EQ(FrameOf(view)->windowTitle(), "  Depth: 15.8");

    MovePointer(view, QPoint(20, 0));
    EXPECT_EQ(view->windowTitle(), "  Depth: 0.0");
}

TEST_F(SideViewTest, SandIsHatchedWithVerticalSilverLinesAndClayWithOliveBackDiagonals)
{
    SetLayers({{1, 10}, {4, 25}});
    SetPile(2, 30, 0);
    TDlgSideView* view = OpenView();
    const QImage image = Picture(view);

    const QRect sand = InsideBand(view, 10, 25);
    int silver = 0;
    for (int y = sand.top(); y <= sand.bottom(); ++y)
        for (int x = sand.left(); x <= sand.right(); ++x)
            if (image.pixel(x, y) == Silver) {
                ++silver;
                // A silver pixel continuing downward with white to its right means the hatch lines
                // are vertical and one pixel wide.
                EXPECT_EQ(image.pixel(x, y + 1), Silver) << x << "," << y;
                EXPECT_EQ(image.pixel(x + 1, y), White) << x << "," << y;
            }
    // Requires at least one pixel in sixteen to be hatch, so an unhatched band fails.
    EXPECT_GT(silver, sand.width() * sand.height() / 16);
    EXPECT_EQ(CountPixels(image, sand, [](QRgb c) { return c != Silver && c != White; }), 0);

    const QRect clay = InsideBand(view, 0, 10);
    int olive = 0;
    for (int y = clay.top(); y <= clay.bottom(); ++y)
        for (int x = clay.left(); x <= clay.right(); ++x)
            if (image.pixel(x, y) == Olive) {
                ++olive;
                // The next olive pixel one right and one down gives lines running from top left to
                // bottom right.
                EXPECT_EQ(image.pixel(x + 1, y + 1), Olive) << x << "," << y;
            }
    EXPECT_GT(olive, clay.width() * clay.height() / 16);
}

TEST_F(SideViewTest, OmitHatchesTurnsEveryBandSolidWhite)
{
    SetLayers({{1, 10}, {4, 25}});
    SetPile(2, 30, 0);
    TDlgSideView* view = OpenView();

    view->OmitHatchCheckBox->click();
    const QImage image = Picture(view);

    for (const QRect& band : {InsideBand(view, 0, 10), InsideBand(view, 10, 25)})
        EXPECT_EQ(CountPixels(image, band, [](QRgb c) { return c != White; }), 0);
}

TEST_F(SideViewTest, BandsAreLabelledOnlyWhileTheSoilLayerMethodIsInUse)
{
    SetLayers({{1, 10}, {4, 25}});
    SetPile(2, 30, 0);
    for (const bool circPile : {true, false}) {
        SCOPED_TRACE(circPile);
        ProgramData->CircPile = circPile;
        TDlgSideView* view = OpenView();
        view->OmitHatchCheckBox->click();
        const QImage image = Picture(view);

        const int textHeight = view->fontMetrics().height();
        const int top = ScreenDepth(view, 10);
        // One text line tall, placed one text height below the boundary at depth 10, where the
        // band's label is drawn.
        const QRect label(QPoint(1, top + textHeight), QPoint(150, top + 2 * textHeight));
        // Dark pixels count as label ink.
        const int ink = CountPixels(image, label, [](QRgb c) { return qGray(c) < 128; });
        if (circPile)
            EXPECT_GT(ink, 20);
        else
            EXPECT_EQ(ink, 0);
        // Closed so the next pass opens a new view that reads CircPile afresh.
        FrameOf(view)->close();
    }
}

TEST_F(SideViewTest, TheGroundLineLiesBelowAPileHeadAboveGround)
{
    SetLayers({{1, 10}, {4, 25}});
    SetPile(2, 30, -2);
    TDlgSideView* view = OpenView();
    const QImage image = Picture(view);

    const int ground = ScreenDepth(view, 0);
    EXPECT_GT(ground, 10);
    // Column 10 lies left of the pile, so a black pixel there is the ground line itself.
    EXPECT_EQ(image.pixel(10, ground), qRgb(0, 0, 0));
    // The pile stands out of the ground; beside it there is nothing above the ground.
    const TScreenPoint head = *view->Geometry().WorldToScreen(0, -2);
    EXPECT_EQ(image.pixel(head.X, head.Y + 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(head.X, ground - 3), qRgb(0, 0, 0));
    // 40 pixels right of the head there is no pile, and above the ground the view stays white.
    EXPECT_EQ(image.pixel(head.X + 40, ground - 3), White);
}

TEST_F(SideViewTest, ANewProjectShowsAnEmptyWhiteViewWithTheGroundLine)
{
    TDlgSideView* view = OpenView();
    const QImage image = Picture(view);

    EXPECT_FALSE(view->Geometry().HasDepthScale());
    const int ground = ScreenDepth(view, 0);
    EXPECT_EQ(image.pixel(300, ground), qRgb(0, 0, 0));
    // Leaves out a strip of two 75-pixel widths plus 10 pixels on the right for the buttons, and 8
    // rows under the ground line.
    const QRect below(QPoint(0, ground + 8), QPoint(view->width() - 2 * 75 - 10, view->height() - 1));
    EXPECT_EQ(CountPixels(image, below, [](QRgb c) { return c != White; }), 0);
    MovePointer(view, QPoint(20, 211));
    // Without a depth scale only the caption's prefix is checked.
    EXPECT_TRUE(view->windowTitle().startsWith("  Depth: "));
}

TEST_F(SideViewTest, APileOfNoDiameterStillShowsTheLayers)
{
    SetLayers({{1, 10}, {4, 25}});
    SetPile(0, 30, 0);
    TDlgSideView* view = OpenView();
    const QImage image = Picture(view);

    EXPECT_GT(CountPixels(image, InsideBand(view, 10, 25), [](QRgb c) { return c == Silver; }), 0);
    EXPECT_EQ(image.pixel(10, ScreenDepth(view, 25)), qRgb(0, 0, 0));
}

TEST_F(SideViewTest, TheButtonsFollowTheRightEdge)
{
    TDlgSideView* view = OpenView();
    const int labelLeft = view->Label1->x();
    FrameOf(view)->resize(FrameOf(view)->size() + QSize(100, 0));

    // Buttons keep a gap of one button width from the right edge.
    EXPECT_EQ(view->Button1->x(), view->width() - 2 * view->Button1->width());
    EXPECT_EQ(view->OK_Button->x(), view->Button1->x());
    EXPECT_EQ(view->OmitHatchCheckBox->x(), view->Button1->x());
    EXPECT_EQ(view->Label1->x(), labelLeft);
}

TEST_F(SideViewTest, CloseFreesTheViewAndTellsTheMainWindow)
{
    TDlgSideView* view = OpenView();
    QPointer<TDlgSideView> watched(view);

    view->OK_Button->click();
    // Flushes the deferred deletion so that QPointer sees the view destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

}  // namespace
