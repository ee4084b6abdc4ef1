#include "layer_bands.h"

#include <cmath>

#include "graph_plot.h"
#include "plot_transform.h"

namespace {

int PatternOf(const TFloatPoint& point)
{
    const long double code = std::nearbyint(point.x);
    return code >= 0 && code <= 12 ? static_cast<int>(code) : 0;
}

// The point j of layer line i, or null when the line is missing or shorter.
const TFloatPoint* LayerPoint(const TGraphPlot& plot, int i, int j)
{
    if (i < 0 || i >= plot.LayerLineCount())
        return nullptr;
    const TLine* line = plot.GetLayerLines(i);
    return j < line->Count() ? &line->GetPoint(j) : nullptr;
}

// Bands stacked from LayersTop down, each band's name in it. The last line's bands end on their
// bottom row; the others reach one row further, so that neighbouring bands share a row.
void SoilBands(const TGraphPlot& plot, const TDrawArea& area, const TGraphTransform& depths, int lines,
               std::vector<TLayerBand>& bands)
{
    const TPixelRect& strip = area.LayersArea;
    int previous = depths(0, plot.LayersTop).y;
    for (int i = 0; i < lines; ++i) {
        const TLine* line = plot.GetLayerLines(i);
        const std::string name = line->LineName();
        for (const TFloatPoint& point : line->Points()) {
            const int bottom = depths(point).y;
            bands.push_back({{strip.Left, previous, strip.Right - 1, i == lines - 1 ? bottom : bottom + 1},
                             PatternOf(point), false, name, bottom});
            previous = bottom;
        }
    }
}

// The wall down the middle fifth of the strip, the soil left of it down to each band's depth and,
// below the reference depth, right of it as well.
void WallBands(const TGraphPlot& plot, const TDrawArea& area, const TGraphTransform& depths, int lines,
               std::vector<TLayerBand>& bands)
{
    const TPixelRect& strip = area.LayersArea;
    const int wall = plot.WallLineCount;
    const int width = strip.Right - strip.Left;
    const int wallLeft = strip.Left + 2 * width / 5;
    const int wallRight = strip.Left + 3 * width / 5;
    for (int i = 0; i < lines; ++i) {
        for (int j = 0; j < plot.GetLayerLines(i)->Count(); ++j) {
            const TFloatPoint& point = plot.GetLayerData(i, j);
            const TFloatPoint* reference = LayerPoint(plot, wall + 1, j);
            const TFloatPoint* above = LayerPoint(plot, i - 1, j);
            if (reference == nullptr || (i > 0 && above == nullptr))
                continue;
            const int row = depths(point).y;
            const int referenceRow = depths(*reference).y;
            const int bottom = i == lines - 2 ? row : row + 1;
            const int pattern = PatternOf(point);
            if (i == wall) {
                bands.push_back({{wallLeft, strip.Top, wallRight - 1, row}, 0, true, {}});
            } else if (point.y < reference->y) {
                const int top = i == 0 ? strip.Top : depths(*above).y;
                bands.push_back({{strip.Left, top, wallLeft + 1, bottom}, pattern, false, {}});
            } else if (i > 0 && above->y < reference->y) {
                bands.push_back({{strip.Left, depths(*above).y, wallLeft + 1, bottom}, pattern, false, {}});
                bands.push_back({{wallRight, referenceRow, strip.Right, bottom}, pattern, false, {}});
            } else if (i > 0) {
                bands.push_back({{strip.Left, depths(*above).y, strip.Right - 1, bottom}, pattern, false, {}});
            } else {
                bands.push_back({{strip.Left, strip.Top, wallLeft + 1, bottom}, pattern, false, {}});
                bands.push_back({{wallRight, referenceRow, strip.Right - 1, bottom}, pattern, false, {}});
            }
        }
    }
}

}  // namespace

std::vector<TLayerBand> LayerBands(const TGraphPlot& plot, const TDrawArea& area, const TGraphTransform& depths)
{
    std::vector<TLayerBand> bands;
    if (plot.LayerLineCount() == 0 || plot.GetLayerLines(0)->Count() == 0)
        return bands;
    int lines = plot.LayerLineCount();
    if (plot.WallLineCount > 0)
        lines -= plot.ShowWall ? 1 : 2;
    if (lines < 0)
        lines = 0;
    if (plot.ShowWall && plot.WallLineCount > 0)
        WallBands(plot, area, depths, lines, bands);
    else
        SoilBands(plot, area, depths, lines, bands);
    return bands;
}
