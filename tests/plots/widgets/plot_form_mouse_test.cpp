#include <QRubberBand>

#include "plot_legend.h"
#include "plot_window_fixture.h"

namespace {

void ExpectRange(const TFloatRect& actual, const TFloatRect& expected)
{
    EXPECT_NEAR(static_cast<double>(actual.Left), static_cast<double>(expected.Left), 1e-12);
    EXPECT_NEAR(static_cast<double>(actual.Right), static_cast<double>(expected.Right), 1e-12);
    EXPECT_NEAR(static_cast<double>(actual.Top), static_cast<double>(expected.Top), 1e-12);
    EXPECT_NEAR(static_cast<double>(actual.Bottom), static_cast<double>(expected.Bottom), 1e-12);
}

using PlotZoomTest = PlotWindowFixture;

}  // namespace

TEST_F(PlotZoomTest, ATenthOfTheWidthZoomsToTheBandsCorners)
{
    Open();
    const QPoint from = PixelOf(2, 3);
    const QPoint to = PixelOf(2.8L, 4.3L);
    Press(from);
    Move(to, Qt::LeftButton);
    const QRubberBand* band = form->PaintBox->findChild<QRubberBand*>();
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->isVisible());
    EXPECT_EQ(band->geometry(), QRect(from, to));
    Release(to);
    EXPECT_FALSE(band->isVisible());
    EXPECT_FALSE(form->Zooming);
    const TFloatPoint a = ScreenToLogic(Graph(), form->MaxLogicBounds, true, {from.x(), from.y()});
    const TFloatPoint b = ScreenToLogic(Graph(), form->MaxLogicBounds, true, {to.x(), to.y()});
    ExpectRange(form->LogicBounds, {a.x, b.x, a.y, b.y});
    EXPECT_NEAR(static_cast<double>(form->LogicBounds.Right - form->LogicBounds.Left), 0.8, 0.02);
}

TEST_F(PlotZoomTest, AHundredthOfTheWidthZoomsToATwentiethCentredOnTheBand)
{
    Open();
    const QPoint from = PixelOf(4, 6);
    const QPoint to = PixelOf(4.08L, 6.13L);
    const long double centreX = (LogicOf(from).x + LogicOf(to).x) / 2;
    const long double centreY = (LogicOf(from).y + LogicOf(to).y) / 2;
    Drag(to, from);  // from the lower right corner
    ExpectRange(form->LogicBounds, {centreX - 0.2L, centreX + 0.2L, centreY - 0.325L, centreY + 0.325L});
}

TEST_F(PlotZoomTest, AThinBandNearTheLeftLimitStartsAtTheUnzoomedLeft)
{
    Open();
    const QPoint from(Graph().Left + 1, PixelOf(0, 5).y());
    Drag(from, from + QPoint(3, 40));
    EXPECT_EQ(form->LogicBounds.Left, 0);
    EXPECT_NEAR(static_cast<double>(form->LogicBounds.Right), 0.4, 1e-15);
}

TEST_F(PlotZoomTest, RightClickZoomsOutAroundTheClickInsideTheUnzoomedRange)
{
    Open();
    struct Case {
        long double left, right;    // zoomed x range; y stays unzoomed
        long double click;
        long double newLeft, newRight;
    };
    const Case cases[] = {
        {0, 1, 0.5L, 0, 2},         // near 0: shifted to 0 .. 2
        {4, 5, 4.5L, 3.5L, 5.5L},   // centred on the click
        {7, 8, 7.75L, 6, 8},
    };
    for (const Case& c : cases) {
        form->LogicBounds = {c.left, c.right, 0, 13};
        const QPoint at = PixelOf(c.click, 6);
        const long double clicked = LogicOf(at).x;
        Press(at, Qt::RightButton);
        Release(at, Qt::RightButton);
        const long double left = std::clamp(clicked, 1.0L, 7.0L) - 1;
        EXPECT_NEAR(static_cast<double>(form->LogicBounds.Left), static_cast<double>(left), 1e-12);
        EXPECT_NEAR(static_cast<double>(form->LogicBounds.Right - form->LogicBounds.Left), 2, 1e-12);
        EXPECT_NEAR(static_cast<double>(form->LogicBounds.Left), static_cast<double>(c.newLeft), 0.02);
        EXPECT_EQ(form->LogicBounds.Top, 0);
        EXPECT_EQ(form->LogicBounds.Bottom, 13);
    }
    form->LogicBounds = form->MaxLogicBounds;
    Press(PixelOf(1, 1), Qt::RightButton);
    EXPECT_EQ(form->LogicBounds, form->MaxLogicBounds) << "an unzoomed graph stays";
    Release(PixelOf(1, 1), Qt::RightButton);  // no button left held for the tests after this one
}

TEST_F(PlotZoomTest, ReleasesOnThePressesRowOrColumnDoNotZoom)
{
    Open();
    const QPoint at = PixelOf(3, 5);
    for (const QPoint release : {at, at + QPoint(0, 50), at + QPoint(50, 0)}) {
        Drag(at, release);
        EXPECT_FALSE(form->Zooming);
        EXPECT_EQ(form->LogicBounds, form->MaxLogicBounds);
    }
}

TEST_F(PlotZoomTest, PressesOutsideTheGraphAreIgnored)
{
    Open();
    Press(QPoint(Graph().Left - 1, Graph().Top + 50));
    EXPECT_FALSE(form->Zooming);
    Release(PixelOf(4, 4));
    Press(QPoint(Graph().Left, Graph().Top));  // the edges count
    EXPECT_TRUE(form->Zooming);
    Release(QPoint(Graph().Left, Graph().Top));
}

TEST_F(PlotZoomTest, ReleaseBeyondTheGraphIsHeldToItsEdge)
{
    Open();
    Drag(PixelOf(6, 10), QPoint(Graph().Right + 200, Graph().Bottom + 200));
    EXPECT_EQ(form->LogicBounds.Right, 8);
    EXPECT_EQ(form->LogicBounds.Bottom, 13);
}

TEST_F(PlotZoomTest, ThreeGraphLayoutHasNoRubberBand)
{
    plot.ShowThree = true;
    Open();
    Drag(PixelOf(1, 1), PixelOf(2, 3));
    EXPECT_FALSE(form->Zooming);
    EXPECT_EQ(form->LogicBounds, form->MaxLogicBounds);
}

TEST_F(PlotZoomTest, ReadOutShowsTheEdgeValueAtAndBeyondTheEdge)
{
    Open();
    const int y = PixelOf(0, 6.5L).y();
    const QString title = "Load Distribution X: 0 Y: " + QString::number(static_cast<double>(LogicOf({Graph().Left, y}).y), 'g', 5);
    Move(QPoint(Graph().Left, y));
    EXPECT_EQ(form->windowTitle(), title);
    Move(QPoint(Graph().Left - 30, y));
    EXPECT_EQ(form->windowTitle(), title);
    Move(QPoint(Graph().Right + 30, Graph().Bottom + 30));
    EXPECT_EQ(form->windowTitle(), "Load Distribution X: 8 Y: 13");
}

// The desktop's window list names the plot: its caption from the opening on, the read-out while
// the pointer is over the picture, the caption again once it has left.
TEST_F(PlotZoomTest, TitleIsTheCaptionWhileThePointerIsElsewhere)
{
    Open();
    const auto readOut = [this](QPoint p) {
        const TFloatPoint q = LogicOf(p);
        return "Load Distribution X: " + QString::number(static_cast<double>(q.x), 'g', 5) +
               " Y: " + QString::number(static_cast<double>(q.y), 'g', 5);
    };
    EXPECT_EQ(form->windowTitle(), "Load Distribution");
    Move(PixelOf(4, 6.5L));
    EXPECT_EQ(form->windowTitle(), readOut(PixelOf(4, 6.5L)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form->PaintBox, &leave);
    EXPECT_EQ(form->windowTitle(), "Load Distribution");
    Move(PixelOf(2, 3));
    EXPECT_EQ(form->windowTitle(), readOut(PixelOf(2, 3)));
}

// The legend list hides the picture under it: with the pointer over the list the title is the
// caption, as when the pointer has left the picture, also while it moves over the list; back on
// the picture the read-out returns.
TEST_F(PlotZoomTest, OverTheLegendListTheTitleIsTheCaption)
{
    Open();
    ASSERT_TRUE(form->Legend->isVisible());
    // The pointer moved over the window to p of widget, delivered to the widget under it as the
    // desktop's moves are.
    const auto pointTo = [this](QWidget* widget, QPoint p) {
        QTest::mouseMove(form->windowHandle(), widget->mapTo(form, p));
    };
    const auto readOut = [this](QPoint p) {
        const TFloatPoint q = LogicOf(p);
        return "Load Distribution X: " + QString::number(static_cast<double>(q.x), 'g', 5) +
               " Y: " + QString::number(static_cast<double>(q.y), 'g', 5);
    };
    pointTo(form->PaintBox, PixelOf(4, 6.5L));
    ASSERT_EQ(form->windowTitle(), readOut(PixelOf(4, 6.5L)));
    const QPoint onLegend = form->Legend->rect().center();
    pointTo(form->Legend, onLegend);
    EXPECT_EQ(form->windowTitle(), "Load Distribution");
    pointTo(form->Legend, onLegend + QPoint(3, 2));
    EXPECT_EQ(form->windowTitle(), "Load Distribution") << "moving over the list";
    pointTo(form->PaintBox, PixelOf(2, 3));
    EXPECT_EQ(form->windowTitle(), readOut(PixelOf(2, 3)));
}

// The rubber band and the legend list move over the picture as it was drawn: a drag step draws
// none of it again. A zoom, a resize and a change of the plot's options draw it anew, once.
TEST_F(PlotZoomTest, DraggingDrawsOverTheKeptPicture)
{
    Open();
    const auto draws = [this] {
        QApplication::processEvents();
        form->PaintBox->grab();
        return form->PictureDraws;
    };
    const int opened = draws();
    ASSERT_GE(opened, 1);

    const QPoint from = PixelOf(2, 3);
    Press(from);
    for (int step = 1; step <= 10; ++step) {
        Move(PixelOf(2 + 0.2L * step, 3 + 0.5L * step), Qt::LeftButton);
        EXPECT_EQ(draws(), opened) << "band step " << step;
    }
    Release(QPoint(PixelOf(4, 8).x(), from.y()));  // on the press's row: no zoom

    const QPoint grab(form->Legend->width() / 2, 5);
    QTest::mousePress(form->Legend, Qt::LeftButton, {}, grab);
    for (int step = 1; step <= 10; ++step) {
        MoveOver(form->Legend, grab - QPoint(20 * step, 15 * step), Qt::LeftButton);
        EXPECT_EQ(draws(), opened) << "legend step " << step;
    }
    QTest::mouseRelease(form->Legend, Qt::LeftButton, {}, grab);
    EXPECT_EQ(draws(), opened);

    Drag(PixelOf(2, 3), PixelOf(4, 7));
    EXPECT_EQ(draws(), opened + 1) << "zoomed";
    form->resize(900, 650);
    EXPECT_EQ(draws(), opened + 2) << "resized";
    plot.WidthLine = 2;
    form->Repaint();
    EXPECT_EQ(draws(), opened + 3) << "wider lines";
}

// The band's outline inverts the picture under it (white paper turns black, a black frame white);
// inside it the picture shows unchanged.
TEST_F(PlotZoomTest, ZoomBandOutlineInvertsThePicture)
{
    Open();
    const QImage before = form->PaintBox->grab().toImage();
    const QPoint from(Graph().Left, PixelOf(0, 3).y());
    const QPoint to = PixelOf(5, 9.3L);
    Press(from);
    Move(to, Qt::LeftButton);
    const QImage during = form->PaintBox->grab().toImage();
    const QPoint onPaper(PixelOf(2.6L, 0).x(), to.y());
    const QPoint onFrame(Graph().Left, (from.y() + to.y()) / 2 + 1);
    ASSERT_EQ(before.pixelColor(onPaper), QColor(Qt::white));
    ASSERT_EQ(before.pixelColor(onFrame), QColor(Qt::black));
    EXPECT_EQ(during.pixelColor(onPaper), QColor(Qt::black));
    EXPECT_EQ(during.pixelColor(onFrame), QColor(Qt::white));
    const QRect inside = QRect(from, to).adjusted(1, 1, -1, -1);
    EXPECT_EQ(during.copy(inside), before.copy(inside));
    Release(to);
}

TEST_F(PlotZoomTest, ZoomedRangesAreDrawn)
{
    Open();
    Drag(PixelOf(2, 3), PixelOf(4, 7));
    const QImage zoomed = form->PaintBox->grab().toImage();
    form->LogicBounds = form->MaxLogicBounds;
    form->Repaint();
    const QImage unzoomed = form->PaintBox->grab().toImage();
    EXPECT_NE(zoomed, unzoomed);
}
