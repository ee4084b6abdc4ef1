// The zoom band on a screen scaled by 1.5, as the window shows it: there a pixel of the window is
// one and a half pixels of the screen, and the band's edges fall between whole screen pixels
// wherever its corners lie on odd pixels of the window.

#include <QPixmap>
#include <QScreen>

#include <cmath>

#include "plot_window_fixture.h"

namespace {

class ScaledZoomBandTest : public PlotWindowFixture {
protected:
    // The window as the screen shows it, in screen pixels. The offscreen screen shows as many of
    // them as the window has pixels of its own (its top left two thirds each way): the band is
    // dragged there.
    QImage OnScreen() const
    {
        QApplication::processEvents();
        return form->screen()
            ->grabWindow(form->winId(), 0, 0, form->width(), form->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Whether the pixel at (x, y) of during is that of before inverted.
    static bool Inverted(const QImage& before, const QImage& during, int x, int y)
    {
        return during.pixel(x, y) == (0xFF000000u | ~before.pixel(x, y));
    }

    // How many of the screen pixels along a row (or a column) from a to b are inverted.
    static int InvertedAlong(const QImage& before, const QImage& during, bool column, int at, int a, int b)
    {
        int count = 0;
        for (int k = a; k <= b; ++k)
            count += column ? Inverted(before, during, at, k) : Inverted(before, during, k, at);
        return count;
    }

    // Whether one of the rows (or columns) within a pixel of the screen position at is inverted
    // from a to b all along: an edge of the band.
    static bool EdgeNear(const QImage& before, const QImage& during, bool column, double at, int a, int b)
    {
        for (int line = static_cast<int>(std::floor(at)) - 1; line <= static_cast<int>(std::ceil(at)); ++line)
            if (InvertedAlong(before, during, column, line, a, b) == b - a + 1)
                return true;
        return false;
    }
};

}  // namespace

TEST_F(ScaledZoomBandTest, AllFourEdgesShowWhereverTheCornersLie)
{
    Open();
    ASSERT_EQ(form->devicePixelRatioF(), 1.5);
    const QImage before = OnScreen();
    const QPoint offset = form->PaintBox->mapTo(form, QPoint(0, 0));
    for (const QPoint shift : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const QPoint from = PixelOf(0.7L, 1.3L) + shift;
        Press(from);
        for (const QPoint stretch : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
            const QPoint to = PixelOf(3.1L, 5.2L) + stretch;
            SCOPED_TRACE(testing::Message() << "from " << from.x() << ", " << from.y() << " to " << to.x() << ", "
                                            << to.y());
            Move(to, Qt::LeftButton);
            const QImage during = OnScreen();
            // The band's sides on the screen: its rectangle's edges, the right and bottom ones
            // one window pixel in.
            const QRect band = QRect(from, to).normalized().translated(offset);
            ASSERT_LT(band.right() * 1.5 + 3, during.width()) << "within what the grab shows";
            ASSERT_LT(band.bottom() * 1.5 + 3, during.height());
            const double left = band.left() * 1.5;
            const double top = band.top() * 1.5;
            const double right = band.right() * 1.5;
            const double bottom = band.bottom() * 1.5;
            const int x0 = static_cast<int>(left) + 3;
            const int x1 = static_cast<int>(right) - 2;
            const int y0 = static_cast<int>(top) + 3;
            const int y1 = static_cast<int>(bottom) - 2;
            EXPECT_TRUE(EdgeNear(before, during, false, top, x0, x1)) << "top edge";
            EXPECT_TRUE(EdgeNear(before, during, false, bottom, x0, x1)) << "bottom edge";
            EXPECT_TRUE(EdgeNear(before, during, true, left, y0, y1)) << "left edge";
            EXPECT_TRUE(EdgeNear(before, during, true, right, y0, y1)) << "right edge";
            // Inside the outline the picture shows unchanged.
            int changedInside = 0;
            for (int y = y0 + 1; y < y1; ++y)
                for (int x = x0 + 1; x < x1; ++x)
                    changedInside += during.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
            EXPECT_EQ(changedInside, 0);
        }
        Release(from);  // on the press's own pixel: no zoom
        ASSERT_EQ(form->LogicBounds, form->MaxLogicBounds);
        EXPECT_EQ(OnScreen(), before) << "the band leaves nothing behind";
    }
}
