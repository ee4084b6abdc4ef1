// Times one redraw of a plot window's whole picture into a 1600 by 1000 image, what every paint
// of a maximized window costs: 100 curves of 500 points with a marker at every point (the plots'
// setting) and without markers, and a run's usual 9 curves of 100 points.
#include <QGuiApplication>
#include <QImage>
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

namespace {

void Redraw(benchmark::State& state)
{
    const int curves = static_cast<int>(state.range(0));
    const int points = static_cast<int>(state.range(1));
    TGraphPlot plot;
    plot.XCaption = "Total Capacity ";
    plot.XUnits = "F1";
    plot.YCaption = "Depth ";
    plot.YUnits = "L2";
    plot.LimitActive = false;
    plot.Markers = static_cast<int>(state.range(2));
    plot.SetLineCount(curves);
    plot.SetCount(points);
    for (int i = 0; i < curves; ++i)
        for (int j = 0; j < points; ++j)
            plot.GetData(i, j) = {(i + 1) * 10.0L * std::cos(j / (2.0L * points)), j * 0.25L};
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

BENCHMARK(Redraw)->Args({100, 500, 1})->Args({100, 500, 0})->Args({9, 100, 1})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
