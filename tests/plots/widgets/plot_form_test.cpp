#include "plot_form.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "graph_plot.h"
#include "line_colors.h"
#include "marker_shapes.h"
#include "marker_stamp.h"
#include "plot_legend.h"
#include "plot_windows.h"
#include "result_plot_data.h"

namespace {

class PlotFormTest : public testing::Test {
protected:
    PlotFormTest() { InstallPlotWindows(nullptr); }
    ~PlotFormTest() override { InstallPlotWindowHost(nullptr); }

    static TPlotForm* FormOf(const TGraphPlot& plot) { return dynamic_cast<TPlotForm*>(plot.Form()); }

    // The pixels of curve's marker in colour, drawn whole at the resolution with the pen width.
    static int MarkerPixels(int curve, TPixelPoint pixelsPerInch, int penWidth, QRgb colour)
    {
        const TMarkerStamp stamp(MarkerOutline(curve, pixelsPerInch),
                                 QPen(QColor::fromRgb(colour), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QImage blank(64, 64, QImage::Format_RGB32);
        blank.fill(Qt::white);
        stamp.Apply(blank, {QPoint(32, 32)}, 1, colour, blank.rect());
        int pixels = 0;
        for (int y = 0; y < blank.height(); ++y)
            for (int x = 0; x < blank.width(); ++x)
                pixels += blank.pixel(x, y) == colour ? 1 : 0;
        return pixels;
    }

    // Lets a closed window be freed.
    static void FreeClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace

TEST_F(PlotFormTest, OneWindowPerPlotMadeAgainAfterClose)
{
    TGraphPlot plot;
    plot.Caption = "Load Distribution";
    FillLoadDistribution(plot, 3, 20);
    plot.Show();
    QPointer<TPlotForm> first = FormOf(plot);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "Load Distribution");
    plot.Show();
    EXPECT_EQ(FormOf(plot), first.data());

    first->close();
    EXPECT_FALSE(plot.FormExists()) << "at once, though the window is freed later";
    plot.Show();
    TPlotForm* second = FormOf(plot);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    FreeClosedWindows();
    EXPECT_FALSE(first);
    EXPECT_EQ(FormOf(plot), second) << "the old window's end leaves the new one";
    plot.Hide();
}

TEST_F(PlotFormTest, AMinimizedWindowIsRestored)
{
    TGraphPlot plot;
    FillLoadDistribution(plot, 2, 10);
    plot.Show();
    TPlotForm* form = FormOf(plot);
    form->showMinimized();
    ASSERT_TRUE(form->isMinimized());
    plot.Show();
    EXPECT_FALSE(form->isMinimized());
    plot.Hide();
}

TEST_F(PlotFormTest, ThePlotsEndFreesItsWindow)
{
    QPointer<TPlotForm> form;
    {
        TGraphPlot plot;
        plot.Show();
        form = FormOf(plot);
        ASSERT_TRUE(form);
    }
    EXPECT_FALSE(form);
}

TEST_F(PlotFormTest, LayoutAndLegendFollowTheWindowsSize)
{
    TGraphPlot plot;
    FillLoadDistribution(plot, 9, 100);
    TPlotForm form(plot);
    form.PaintBox->resize(900, 700);  // the client area below the menu bar
    form.FormResize(false);
    EXPECT_EQ(form.DrawWindow.Bounds, (TPixelRect{0, 0, 900, 700}));
    const TPixelRect& graph = form.DrawWindow.GraphArea;
    EXPECT_EQ(form.Legend->geometry().right() + 1, graph.Right);
    EXPECT_EQ(form.Legend->geometry().bottom() + 1, graph.Bottom);

    // Put elsewhere by the user, the list stays on a resize, moved back into the window.
    form.LegendInCorner = false;
    form.Legend->move(850, 20);
    form.PaintBox->resize(800, 700);
    form.FormResize(false);
    EXPECT_EQ(form.Legend->x(), 800 - form.Legend->width());
    EXPECT_EQ(form.Legend->y(), 20);
}

TEST_F(PlotFormTest, LegendListsTheActiveCurves)
{
    struct Case {
        int curves;
        bool limit;
        bool showLegend;
        int rows;
        bool visible;
    };
    const Case cases[] = {{9, true, true, 9, true}, {25, true, true, 20, true}, {25, false, true, 25, true},
                          {3, true, false, 3, false}, {0, true, true, 0, false}};
    for (const Case& c : cases) {
        TGraphPlot plot;
        FillLoadDistribution(plot, c.curves, 5);
        plot.LimitActive = c.limit;
        plot.ShowLegend = c.showLegend;
        TPlotForm form(plot);
        EXPECT_EQ(static_cast<int>(form.Legend->Rows().size()), c.rows) << c.curves;
        EXPECT_EQ(form.Legend->isVisibleTo(&form), c.visible) << c.curves;
        EXPECT_EQ(form.Legend->height(), c.rows * form.Legend->RowHeight() + 3);
        EXPECT_EQ(plot.LegendFont, 11);
    }
}

TEST_F(PlotFormTest, LegendRowsMarkShownCurves)
{
    TGraphPlot plot;
    FillLoadDistribution(plot, 2, 5);
    plot.GetLines(1)->SetLineName(" Soil Settl. ");
    plot.GetLines(0)->Visible = false;
    TPlotForm form(plot);
    EXPECT_EQ(form.Legend->RowText(0), "Curve #1");
    EXPECT_EQ(form.Legend->RowText(1), "Soil Settl. *");
    EXPECT_GT(form.Legend->width(), TPlotLegend::InitialWidth);
}

// A window as a user sees it after a run: nine load distributions of 100 rows each. With
// QUARVO_SCREENSHOT set, the picture is saved there for a person to look at.
TEST_F(PlotFormTest, ARealResultWindowIsDrawn)
{
    TGraphPlot plot;
    plot.Caption = "Load Distribution";
    plot.XCaption = "Total Capacity ";
    plot.XUnits = "F1";
    plot.YCaption = "Depth ";
    plot.YUnits = "L2";
    FillLoadDistribution(plot, 9, 100);
    plot.Show();
    TPlotForm* form = FormOf(plot);
    form->showNormal();
    form->resize(1200, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    const QImage picture = form->PaintBox->grab().toImage();
    if (const char* path = std::getenv("QUARVO_SCREENSHOT"))
        picture.save(QString::fromLocal8Bit(path));

    const TPixelRect& graph = form->DrawWindow.GraphArea;
    EXPECT_EQ(form->DrawWindow.Bounds, (TPixelRect{0, 0, form->PaintBox->width(), form->PaintBox->height()}));
    EXPECT_EQ(form->PaintBox->width(), 1200);
    EXPECT_EQ(picture.pixelColor(graph.Left, (graph.Top + graph.Bottom) / 2), QColor(Qt::black));
    EXPECT_TRUE(form->Legend->isVisible());
    int coloured = 0;  // pixels of the last curve's colour
    const QColor last = QColor::fromRgb(static_cast<QRgb>(LineColor(8)));
    for (int y = graph.Top; y < graph.Bottom; ++y)
        for (int x = graph.Left; x < graph.Right; ++x)
            coloured += picture.pixelColor(x, y) == last;
    EXPECT_GT(coloured, 100);
    plot.Hide();
}

// A curve of one point shows by its marker alone. On the ends of the ranges the frame cut it, in
// the graph's lower right corner to a quarter under the legend list: it shows whole, inside the
// graph and clear of the list, wherever the point lies.
TEST_F(PlotFormTest, ALonePointShowsItsWholeMarker)
{
    struct Case {
        bool xOnTop;
        TFloatPoint point;
    };
    const Case cases[] = {{true, {5, 10}}, {false, {5, -10}}, {false, {5, 10}}, {true, {-5, 10}}, {true, {2900, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.xOnTop ? "x on top, " : "x below, ") << static_cast<double>(c.point.x)
                                        << ", " << static_cast<double>(c.point.y));
        TGraphPlot plot;
        plot.XOnTop = c.xOnTop;
        plot.SetLineCount(2);
        plot.SetCount(1);
        plot.GetData(0, 0) = plot.GetData(1, 0) = c.point;
        // The first curve's colour is the frame's black: the second one, blue, is looked for.
        plot.GetLines(0)->Visible = false;
        plot.Show();
        TPlotForm* form = FormOf(plot);
        form->showNormal();
        form->resize(1000, 700);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        const QImage picture = form->PaintBox->grab().toImage();

        const QRgb blue = 0xFF000000u | LineColor(1);
        const QRect legend = form->Legend->geometry();
        const TPixelRect& graph = form->DrawWindow.GraphArea;
        int shown = 0;
        int outsideTheGraph = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != blue || legend.contains(x, y))
                    continue;  // the list's blue is the second row's name
                ++shown;
                outsideTheGraph += x < graph.Left || x > graph.Right || y < graph.Top || y > graph.Bottom ? 1 : 0;
            }
        const TPixelPoint pixelsPerInch = form->DrawWindow.PixelsPerInch;
        const int penWidth = static_cast<int>(std::nearbyint(pixelsPerInch.x / 300.0)) + 1;
        EXPECT_EQ(shown, MarkerPixels(1, pixelsPerInch, penWidth, blue));
        EXPECT_EQ(outsideTheGraph, 0);
        plot.Hide();
    }
}
