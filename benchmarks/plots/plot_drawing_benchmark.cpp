// Times one redraw of a plot window's whole picture into a 1600 by 1000 image, what a paint of a
// maximized window costs after a change: 100 curves of 500 points with a marker at every point
// (the plots' setting) and without markers, and a run's usual 9 curves of 100 points. And one
// step of a drag over such a window, the legend list or the zoom rubber band moving a little,
// which the window paints from the picture it keeps.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "draw_layout.h"
#include "graph_plot.h"
#include "legend_rows.h"
#include "logic_bounds.h"
#include "plot_drawing.h"
#include "plot_fonts.h"
#include "plot_form.h"
#include "plot_legend.h"

namespace {

// A load distribution's axes with the given curves and points.
void Fill(TGraphPlot& plot, int curves, int points, int markers)
{
    plot.Caption = "Load Distribution";
    plot.XCaption = "Total Capacity ";
    plot.XUnits = "F1";
    plot.YCaption = "Depth ";
    plot.YUnits = "L2";
    plot.LimitActive = false;
    plot.Markers = markers;
    plot.SetLineCount(curves);
    plot.SetCount(points);
    for (int i = 0; i < curves; ++i)
        for (int j = 0; j < points; ++j)
            plot.GetData(i, j) = {(i + 1) * 10.0L * std::cos(j / (2.0L * points)), j * 0.25L};
}

void Redraw(benchmark::State& state)
{
    const int curves = static_cast<int>(state.range(0));
    const int points = static_cast<int>(state.range(1));
    TGraphPlot plot;
    Fill(plot, curves, points, static_cast<int>(state.range(2)));
    const std::vector<TLegendRow> rows = ActivateCurvesForWindow(plot);

    TPlotPass pass;
    pass.DrawWindow = ScreenLayout(plot, 1600, 1000, ScaledFontHeight(14, plot.SizeFont), {96, 96});
    pass.LogicBounds = GetLogicBounds(plot, 1);
    pass.LegendRows = rows;
    pass.BaseFontHeight = 14;
    QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);

    for (auto _ : state) {
        QPainter painter(&image);
        DrawPlot(painter, plot, pass);
    }
    state.SetItemsProcessed(state.iterations() * curves * points);
}

}  // namespace

// Sends a mouse event to a widget, the left button held.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint p)
{
    QMouseEvent event(type, p, widget->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(widget, &event);
}

// One drag step over a 1600 by 1000 window of 100 curves of 500 points, markers at every point:
// the pointer moves by a few pixels, back and forth, and the window paints what changed.
void Drag(benchmark::State& state, bool legend)
{
    TGraphPlot plot;
    Fill(plot, 100, 500, 1);
    TPlotForm form(plot);
    form.setWindowState(Qt::WindowNoState);
    form.resize(1600, 1000);
    form.show();
    QApplication::processEvents();
    form.PaintBox->repaint();

    QWidget* target = legend ? static_cast<QWidget*>(form.Legend) : form.PaintBox;
    const QPoint grab = legend ? QPoint(form.Legend->width() / 2, 5)
                               : QPoint(form.DrawWindow.GraphArea.Left + 200, form.DrawWindow.GraphArea.Top + 200);
    SendMouse(target, QEvent::MouseButtonPress, grab);
    int step = 0;
    for (auto _ : state) {
        const int offset = (++step % 2 == 0) ? 8 : -8;
        SendMouse(target, QEvent::MouseMove, grab + QPoint(legend ? offset : 300 + offset, legend ? offset : 200 + offset));
        QApplication::processEvents();
    }
    SendMouse(target, QEvent::MouseButtonRelease, grab);
    // How often the whole picture was drawn: once, at the opening.
    state.counters["PictureDraws"] = form.PictureDraws;
}

void DragLegend(benchmark::State& state)
{
    Drag(state, true);
}

void DragZoomBand(benchmark::State& state)
{
    Drag(state, false);
}

BENCHMARK(Redraw)->Args({100, 500, 1})->Args({100, 500, 0})->Args({9, 100, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(DragLegend)->Unit(benchmark::kMillisecond);
BENCHMARK(DragZoomBand)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
