/*
 * Turns the values read from a table into a PreviewChartContent without drawing anything.
 * BuildPreviewChart first decides whether there is a second series and whether the left-axis
 * values vary. It then fills the points of both series and finally sets the axis titles,
 * inversion, ranges and label formats. The helpers answer those two questions and collect one
 * coordinate from every point of both series for the automatic ranges.
 */
#include "preview_chart_content.h"

#include <algorithm>

namespace {

// A second series exists only with exactly three data columns and X and Y on columns 0 and 1 in
// either order; column2 then holds the remaining column.
bool HasSecondSeries(const PreviewChartData& data)
{
    return data.dataColumns == 3 && ((data.xColumn == 0 && data.yColumn == 1) || (data.xColumn == 1 && data.yColumn == 0));
}

// Whether the values on the left axis change from row to row; a single row counts as varying.
bool DataVary(const PreviewChartData& data, bool secondSeries)
{
    // An empty table also counts as varying, which keeps BuildPreviewChart from reading
    // data.y.front() on an empty vector.
    if (data.y.size() <= 1)
        return true;
    const long double y0 = data.y.front();
    // Column 2 is compared against the first Y value too, so Y = {5, 5} with column 2 = {5, 6}
    // still varies when there is a second series.
    const auto differs = [y0](long double value) { return value != y0; };
    return std::any_of(data.y.begin(), data.y.end(), differs) ||
           (secondSeries && std::any_of(data.column2.begin(), data.column2.end(), differs));
}

// The member pointer picks x or y; series 2's points follow series 1's, so one range covers both
// series.
std::vector<long double> Coordinates(const PreviewChartContent& content, long double ChartPoint::*coordinate)
{
    std::vector<long double> values;
    for (const ChartPoint& point : content.series1.points)
        values.push_back(point.*coordinate);
    if (content.series2)
        for (const ChartPoint& point : content.series2->points)
            values.push_back(point.*coordinate);
    return values;
}

}  // namespace

PreviewChartContent BuildPreviewChart(const PreviewChartData& data)
{
    PreviewChartContent content;
    const bool oneColumn = data.dataColumns == 1;
    const bool secondSeries = HasSecondSeries(data);
    const bool vary = DataVary(data, secondSeries);
    const std::size_t rows = data.y.size();

    if (secondSeries) {
        content.series2.emplace();
        content.legendVisible = true;
        content.series1.title = data.column1Heading;
        content.series2->title = data.column2Heading;
    }
    for (std::size_t r = 0; r < rows; ++r) {
        // With one data column X is the row index 0, 1, 2, ... and data.x is never read.
        const long double x = oneColumn ? static_cast<long double>(r) : data.x[r];
        // Data that do not vary would give the axis no range; the second point is lifted a little.
        const long double y = !vary && r == 1 ? data.y[r] * 1.001L : data.y[r];
        content.series1.points.push_back({x, y});
        if (secondSeries) {
            // With X on column 0, column 2 is plotted against the same X; with X on column 1 (so Y
            // on column 0), column 2 becomes the X of each point against the same Y.
            if (data.xColumn == 0)
                content.series2->points.push_back({x, data.column2[r]});
            else
                content.series2->points.push_back({data.column2[r], data.y[r]});
        }
    }

    content.bottom.title = oneColumn ? "N" : data.xHeading;
    content.left.title = data.yHeading;
    content.series1.pointsVisible = !oneColumn;
    content.bottom.inverted = data.invertedX;
    content.left.inverted = data.invertedY;

    // The left range is computed from the stored points, lifted value included, and its label
    // format is taken from that range even when the constant-data range replaces it.
    const AxisRange leftData = AutomaticRange(Coordinates(content, &ChartPoint::y));
    content.left.format = ChooseAxisLabelFormat(leftData);
    content.left.range = vary ? leftData : ConstantDataRange(data.y.front());
    content.bottom.range = AutomaticRange(Coordinates(content, &ChartPoint::x));
    // Row numbers get integer labels; otherwise the format follows the computed bottom range.
    content.bottom.format = oneColumn ? AxisLabelFormat::Integer : ChooseAxisLabelFormat(content.bottom.range);
    content.bottom.integerLabels = oneColumn;
    return content;
}
