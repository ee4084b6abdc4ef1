/*
 * Checks how BuildPreviewChart turns a PreviewChartData table into PreviewChartContent. The tests
 * cover which columns become the points of one or two series and how axis ranges, titles,
 * inversion and label formats follow from the data. They also cover how a series that never varies
 * gets a widened range and a raised middle point. Helpers build two- and three-column tables whose
 * values make each point's source column easy to tell.
 */
#include "preview_chart_content.h"

#include <gtest/gtest.h>

namespace {

// A two-column table drawn with the second column (X 1) against the first (Y 0).
PreviewChartData TwoColumns(std::vector<long double> y)
{
    PreviewChartData data;
    data.dataColumns = 2;
    data.xColumn = 1;
    data.yColumn = 0;
    for (std::size_t r = 0; r < y.size(); ++r)
        data.x.push_back(static_cast<long double>(r) * 10);
    data.y = std::move(y);
    data.xHeading = "t";
    data.yHeading = "z";
    return data;
}

TEST(PreviewChartTest, ConstantDataGetATenPercentRangeAndALiftedSecondPoint)
{
    const PreviewChartContent chart = BuildPreviewChart(TwoColumns({5, 5, 5}));
    // A constant value of 5 gets 10 percent of that value on each side, so the range is 4.5 to 5.5
    // rather than zero width.
    EXPECT_DOUBLE_EQ(static_cast<double>(chart.left.range.minimum), 4.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(chart.left.range.maximum), 5.5);
    ASSERT_EQ(chart.series1.points.size(), 3u);
    EXPECT_EQ(chart.series1.points[0].y, 5);
    // Only the middle point is raised, by 0.1 percent of 5, which is 0.005. The first and last
    // points keep their value.
    EXPECT_DOUBLE_EQ(static_cast<double>(chart.series1.points[1].y), 5.005);
    EXPECT_EQ(chart.series1.points[2].y, 5);
    EXPECT_EQ(chart.left.format, AxisLabelFormat::Grouped);
}

TEST(PreviewChartTest, AllZeroDataGetANonEmptyRange)
{
    const PreviewChartContent chart = BuildPreviewChart(TwoColumns({0, 0, 0}));
    // Ten percent of zero is zero, yet the range must still not collapse to a single value.
    EXPECT_LT(chart.left.range.minimum, chart.left.range.maximum);
    EXPECT_EQ(chart.left.format, AxisLabelFormat::Grouped);
}

TEST(PreviewChartTest, VaryingDataKeepTheirValuesAndAutomaticRange)
{
    const PreviewChartContent chart = BuildPreviewChart(TwoColumns({1, 3, 2}));
    EXPECT_EQ(chart.series1.points[1], (ChartPoint{10, 3}));
    // With varying data the left range is just the minimum and maximum of y, 1 to 3. The bottom
    // range is the x span, 0 to 20.
    EXPECT_EQ(chart.left.range, (AxisRange{1, 3}));
    EXPECT_EQ(chart.bottom.range, (AxisRange{0, 20}));
    EXPECT_EQ(chart.bottom.title, "t");
    EXPECT_EQ(chart.left.title, "z");
    EXPECT_FALSE(chart.series2);
    EXPECT_FALSE(chart.legendVisible);
    EXPECT_TRUE(chart.series1.pointsVisible);
}

TEST(PreviewChartTest, LargeAndTinyValuesAreLabelledScientific)
{
    EXPECT_EQ(BuildPreviewChart(TwoColumns({0, 200000})).left.format, AxisLabelFormat::Scientific);
    EXPECT_EQ(BuildPreviewChart(TwoColumns({-0.0005L, 0.0005L, 0.0001L})).left.format, AxisLabelFormat::Scientific);
}

TEST(PreviewChartTest, OneDataColumnIsDrawnAgainstTheRowNumber)
{
    PreviewChartData data;
    data.dataColumns = 1;
    data.y = {4, 8, 6};
    data.yHeading = "Load";
    const PreviewChartContent chart = BuildPreviewChart(data);
    // With no x column, the row indexes 0, 1, 2 become x, and the bottom axis is titled N with
    // integer labels.
    EXPECT_EQ(chart.series1.points, (std::vector<ChartPoint>{{0, 4}, {1, 8}, {2, 6}}));
    EXPECT_EQ(chart.bottom.title, "N");
    EXPECT_EQ(chart.bottom.format, AxisLabelFormat::Integer);
    EXPECT_TRUE(chart.bottom.integerLabels);
    EXPECT_FALSE(chart.series1.pointsVisible);
}

PreviewChartData ThreeColumns(int xColumn, int yColumn)
{
    PreviewChartData data;
    data.dataColumns = 3;
    data.xColumn = xColumn;
    data.yColumn = yColumn;
    const std::vector<long double> columns[3] = {{1, 2, 3}, {10, 20, 30}, {100, 200, 300}};
    // Column 0 holds units, column 1 tens and column 2 hundreds, so each value in the checks below
    // shows which column it came from.
    data.x = columns[xColumn];
    data.y = columns[yColumn];
    data.column2 = columns[2];
    data.column1Heading = "f1";
    data.column2Heading = "f2";
    data.invertedX = true;
    data.invertedY = true;
    return data;
}

TEST(PreviewChartTest, ThirdColumnAgainstTheFirstIsASecondSeries)
{
    const PreviewChartContent chart = BuildPreviewChart(ThreeColumns(0, 1));
    ASSERT_TRUE(chart.series2);
    EXPECT_TRUE(chart.legendVisible);
    EXPECT_EQ(chart.series1.title, "f1");
    EXPECT_EQ(chart.series2->title, "f2");
    // With x from column 0 and y from column 1, the third column is drawn as series2 against the
    // same x. The left range, 10 to 300, spans both series.
    EXPECT_EQ(chart.series1.points[2], (ChartPoint{3, 30}));
    EXPECT_EQ(chart.series2->points[2], (ChartPoint{3, 300}));
    EXPECT_EQ(chart.left.range, (AxisRange{10, 300}));
    EXPECT_TRUE(chart.bottom.inverted);
    EXPECT_TRUE(chart.left.inverted);
}

TEST(PreviewChartTest, ThirdColumnAgainstTheFirstOnTheLeftAxis)
{
    const PreviewChartContent chart = BuildPreviewChart(ThreeColumns(1, 0));
    ASSERT_TRUE(chart.series2);
    EXPECT_EQ(chart.series1.points[0], (ChartPoint{10, 1}));
    // With the roles swapped, series2 uses the third column as x against column 0 as y, so the
    // bottom range, 10 to 300, spans both series.
    EXPECT_EQ(chart.series2->points[0], (ChartPoint{100, 1}));
    EXPECT_EQ(chart.bottom.range, (AxisRange{10, 300}));
}

TEST(PreviewChartTest, OtherColumnPairsOfThreeColumnsDrawOneSeries)
{
    EXPECT_FALSE(BuildPreviewChart(ThreeColumns(0, 2)).series2);
}

TEST(PreviewChartTest, AVaryingThirdColumnCountsAsVaryingData)
{
    PreviewChartData data = ThreeColumns(0, 1);
    data.y = {7, 7, 7};
    const PreviewChartContent chart = BuildPreviewChart(data);
    EXPECT_EQ(chart.series1.points[1].y, 7);
    // series1 alone is constant at 7, but together with series2's 100 to 300 the data vary. So 7
    // is not lifted and the range is not widened around it.
    EXPECT_EQ(chart.left.range, (AxisRange{7, 300}));
}

}  // namespace
