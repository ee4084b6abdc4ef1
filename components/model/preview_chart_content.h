#pragma once
// What the preview chart beside a table's grid shows: one series of a column against another (or
// against the row number when the table has one data column), a second series for a third data
// column, the axis titles and ranges and the label formats. Built from the table's values without
// any drawing, so that the rules can be checked on their own.

#include <optional>
#include <string>
#include <vector>

#include "chart_axis_labels.h"

// The values a preview chart needs, read from the table.
struct PreviewChartData {
    int dataColumns = 0;  // the grid's data columns
    int xColumn = 0;
    int yColumn = 0;
    std::vector<long double> x;        // column X per row (unused with one data column)
    std::vector<long double> y;        // column Y per row
    std::vector<long double> column2;  // column 2 per row, with three data columns
    std::string xHeading;              // first heading lines of columns X, Y, 1 and 2
    std::string yHeading;
    std::string column1Heading;
    std::string column2Heading;
    bool invertedX = false;
    bool invertedY = false;
};

struct ChartPoint {
    long double x = 0;
    long double y = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartSeries {
    std::vector<ChartPoint> points;
    std::string title;
    bool pointsVisible = true;
};

struct ChartAxis {
    std::string title;
    bool inverted = false;
    AxisRange range;
    AxisLabelFormat format = AxisLabelFormat::Grouped;
    bool integerLabels = false;
};

struct PreviewChartContent {
    ChartSeries series1;
    std::optional<ChartSeries> series2;  // active only for a second series
    bool legendVisible = false;
    ChartAxis bottom;
    ChartAxis left;
};

PreviewChartContent BuildPreviewChart(const PreviewChartData& data);
