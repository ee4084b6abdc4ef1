// Times what a plot window computes: on every redraw the layout of its areas, the ticks of its
// graph and every point of its curves turned into pixels; once, when it opens, the ranges of the
// graph from all points. Both for 100 curves of 500 points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <vector>

#include "draw_layout.h"
#include "graph_plot.h"
#include "logic_bounds.h"
#include "mark_spacing.h"
#include "plot_transform.h"

namespace {

// Curves like a long run's load distributions: load falling with depth, one curve per tip
// movement.
void FillCurves(TGraphPlot& plot, int curves, int points)
{
    plot.SetLineCount(curves);
    plot.SetCount(points);
    for (int i = 0; i < curves; ++i)
        for (int j = 0; j < points; ++j)
            plot.GetData(i, j) = {(i + 1) * 10.0L * std::cos(j / (2.0L * points)), j * 0.25L};
}

class ResultPlot : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State& state) override
    {
        plot.ShowLayers = true;
        FillCurves(plot, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    }

    TGraphPlot plot;
};

BENCHMARK_DEFINE_F(ResultPlot, LayoutAndTransform)(benchmark::State& state)
{
    const TFloatRect bounds = GetLogicBounds(plot, 1);
    std::vector<TPixelPoint> pixels(static_cast<std::size_t>(plot.LineCount()) * static_cast<std::size_t>(plot.Count()));
    for (auto _ : state) {
        const TDrawArea area = ScreenLayout(plot, 1600, 1000, 14, {96, 96});
        const std::optional<TMarkSpacing> ticks = GetMarkSpacing(area.GraphArea, bounds, 6 * 14, plot.Yreversed);
        benchmark::DoNotOptimize(ticks);
        const TGraphTransform toPixels(area.GraphArea, bounds, plot.XOnTop);
        std::size_t k = 0;
        for (int i = 0; i < plot.LineCount(); ++i)
            for (const TFloatPoint& point : plot.GetLines(i)->Points())
                pixels[k++] = toPixels(point);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pixels.size()));
}

BENCHMARK_DEFINE_F(ResultPlot, LogicBoundsOnOpen)(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GetLogicBounds(plot, 1));
}

}  // namespace

BENCHMARK_REGISTER_F(ResultPlot, LayoutAndTransform)->Args({100, 500})->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(ResultPlot, LogicBoundsOnOpen)->Args({100, 500})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
