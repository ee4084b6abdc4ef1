/*
 * Tests that PlanPlotWorkbook turns a list of plots into a workbook plan without any spreadsheet.
 * The plan has a Legend sheet with one row per plot. Each plot gets a data sheet Page_n and, when
 * any of its curves has points, a chart Plot_n whose series point at the data sheet's columns. The
 * helpers look cells up by row and column in a sheet's cell list, and columnNumber and
 * rangeColumnAndEnd read series formulas back into numbers. The limits tested are MaxChartSeries
 * series per chart and MaxSheetColumns columns per sheet, with AxisTitle building the axis titles.
 */
#include "plot_workbook.h"

#include "exceptions.h"
#include "excel_column.h"
#include "graph_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <utility>

namespace {

// A plot with one curve per entry of pointCounts; point j of curve i is (10 i + j, -j).
std::unique_ptr<TGraphPlot> makePlot(const std::string& caption, const std::vector<int>& pointCounts)
{
    // The units codes F1 and L2 show up as kips and ft in the titles the tests expect.
    auto plot = std::make_unique<TGraphPlot>();
    plot->Caption = caption;
    plot->XCaption = "Total Capacity ";
    plot->XUnits = "F1";
    plot->YCaption = "Depth ";
    plot->YUnits = "L2";
    plot->SetLineCount(static_cast<int>(pointCounts.size()));
    for (int i = 0; i < plot->LineCount(); ++i) {
        TLine& curve = *plot->GetLines(i);
        curve.SetCount(pointCounts[static_cast<std::size_t>(i)]);
        for (int j = 0; j < curve.Count(); ++j)
            curve.GetPoint(j) = TFloatPoint{10.0L * i + j, -1.0L * j};
    }
    return plot;
}

// Linear search that returns the first cell at (row, column), or nullptr when the plan has none
// there; a cell missing from the plan is an empty cell.
const WorkbookCell* findCell(const WorksheetPlan& sheet, int row, int column)
{
    for (const WorkbookCell& cell : sheet.cells)
        if (cell.row == row && cell.column == column)
            return &cell;
    return nullptr;
}

std::string textAt(const WorksheetPlan& sheet, int row, int column)
{
    const WorkbookCell* cell = findCell(sheet, row, column);
    if (!cell)
        return "<none>";
    const std::string* text = std::get_if<std::string>(&cell->value);
    return text ? *text : "<number>";
}

// Returns nullopt both when the cell is absent and when it holds text.
std::optional<long double> numberAt(const WorksheetPlan& sheet, int row, int column)
{
    const WorkbookCell* cell = findCell(sheet, row, column);
    if (!cell || !std::holds_alternative<long double>(cell->value))
        return std::nullopt;
    return std::get<long double>(cell->value);
}

// The highest column used by any cell, or 0 for a sheet without cells; the tests treat it as the
// sheet's width.
int widestColumn(const WorksheetPlan& sheet)
{
    int widest = 0;
    for (const WorkbookCell& cell : sheet.cells)
        widest = std::max(widest, cell.column);
    return widest;
}

TEST(PlotWorkbookTest, PlotsAreNumberedOverTheExportedOnesInOrder)
{
    // The rows of the load, displacement and load-settlement plots, with the downdrag row left out.
    const auto load = makePlot("Load Distribution", {3});
    const auto displacement = makePlot("Displacement Distribution", {3});
    const auto settlement = makePlot("Axial Load vs Settlement", {4});
    // Plots are numbered by their position in the list given, so the third becomes Page_3 and
    // Plot_3.
    const WorkbookPlan plan = PlanPlotWorkbook({load.get(), displacement.get(), settlement.get()});

    EXPECT_EQ(plan.legend.name, "Legend");
    ASSERT_EQ(plan.plots.size(), 3u);
    EXPECT_EQ(plan.plots[2].data.name, "Page_3");
    ASSERT_TRUE(plan.plots[2].chart);
    EXPECT_EQ(plan.plots[2].chart->name, "Plot_3");

    // Legend rows start at 3, so the third plot sits in row 5. Columns 2 to 6 hold its number,
    // caption, sheet name linked to that sheet's A1, chart name and status.
    EXPECT_EQ(numberAt(plan.legend, 5, 2), 3.0L);
    EXPECT_EQ(textAt(plan.legend, 5, 3), "Axial Load vs Settlement");
    EXPECT_EQ(textAt(plan.legend, 5, 4), "Page_3");
    EXPECT_EQ(findCell(plan.legend, 5, 4)->linkTarget, "Page_3!A1");
    EXPECT_EQ(textAt(plan.legend, 5, 5), "Plot_3");
    EXPECT_EQ(textAt(plan.legend, 5, 6), "Complete");
    // Nothing is written below the last plot's row.
    EXPECT_EQ(findCell(plan.legend, 6, 2), nullptr);
}

TEST(PlotWorkbookTest, LegendHeadersAreBoldAndSizeTheirColumns)
{
    const auto load = makePlot("Load Distribution", {2});
    const WorkbookPlan plan = PlanPlotWorkbook({load.get()});

    // The header texts are padded with spaces to 10, 67, 14, 14 and 26 characters, which is the
    // order of the column widths checked below.
    const std::vector<std::string> headers = {
        "     N    ",
        std::string(29, ' ') + "Plot Name" + std::string(29, ' '),
        "  Sheet Name  ",
        "  Chart Name  ",
        std::string(10, ' ') + "Status" + std::string(10, ' '),
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(textAt(plan.legend, 2, 2 + i), headers[static_cast<std::size_t>(i)]);
        EXPECT_EQ(findCell(plan.legend, 2, 2 + i)->style, CellStyle::Header);
    }
    // Only the header row is bold; plot rows use the plain style.
    EXPECT_EQ(findCell(plan.legend, 3, 3)->style, CellStyle::Plain);

    ASSERT_EQ(plan.legend.columnWidths.size(), 5u);
    std::map<int, double> width;
    for (const ColumnWidth& column : plan.legend.columnWidths)
        width[column.column] = column.width;
    EXPECT_GT(width[3], width[6]);  // the plot name is the widest header
    EXPECT_GT(width[6], width[4]);
    EXPECT_EQ(width[4], width[5]);
    EXPECT_GT(width[4], width[2]);
    EXPECT_GT(width[2], 1.0);
}

TEST(PlotWorkbookTest, DataSheetHoldsTitlesNamesAndPointsAsNumbers)
{
    auto load = makePlot("Load Distribution", {3, 2});
    load->GetLines(1)->SetLineName("Soil Settl.");
    const WorkbookPlan plan = PlanPlotWorkbook({load.get()});
    // Data sheet layout: row 1 holds the caption, rows 2 and 3 the axis letters with their titles,
    // row 4 the curve names and row 5 the X and Y headings. Points start at row 6, and curve i
    // fills columns 2i + 1 and 2i + 2.
    const WorksheetPlan& data = plan.plots[0].data;

    EXPECT_EQ(textAt(data, 1, 1), "Load Distribution");
    EXPECT_EQ(textAt(data, 2, 1), "X");
    EXPECT_EQ(textAt(data, 2, 2), "Total Capacity  (kips)");
    EXPECT_EQ(textAt(data, 3, 1), "Y");
    EXPECT_EQ(textAt(data, 3, 2), "Depth  (ft)");
    // A curve with no name of its own is listed by its 1-based number.
    EXPECT_EQ(textAt(data, 4, 1), "Curve #1");
    EXPECT_EQ(textAt(data, 4, 3), "Soil Settl.");
    for (int column : {1, 3}) {
        EXPECT_EQ(textAt(data, 5, column), "X");
        EXPECT_EQ(textAt(data, 5, column + 1), "Y");
    }
    EXPECT_EQ(numberAt(data, 6, 1), 0.0L);
    EXPECT_EQ(numberAt(data, 8, 1), 2.0L);
    EXPECT_EQ(numberAt(data, 8, 2), -2.0L);
    // Row 7, column 3 is point 1 of curve 1: 10 * 1 + 1 = 11.
    EXPECT_EQ(numberAt(data, 7, 3), 11.0L);
    // The shorter second curve leaves its cells below its last point empty.
    EXPECT_EQ(findCell(data, 8, 3), nullptr);
    EXPECT_EQ(findCell(data, 9, 1), nullptr);
}

TEST(PlotWorkbookTest, FourteenCurvesFillColumnsAToAB)
{
    const auto plot = makePlot("t-z Curves", std::vector<int>(14, 5));
    const WorkbookPlan plan = PlanPlotWorkbook({plot.get()});
    const PlotSheetsPlan& sheets = plan.plots[0];

    // Two columns per curve means 14 curves use 28 columns, ending at AB.
    EXPECT_EQ(widestColumn(sheets.data), 28);
    EXPECT_EQ(GetExcelCol(widestColumn(sheets.data)), "AB");
    ASSERT_TRUE(sheets.chart);
    ASSERT_EQ(sheets.chart->series.size(), 14u);
    const ChartSeriesPlan& first = sheets.chart->series.front();
    // Each range names the data sheet and runs from row 6 to 6 + 5 - 1 = 10.
    EXPECT_EQ(first.xValues, "=Page_1!$A$6:$A10");
    EXPECT_EQ(first.yValues, "=Page_1!$B$6:$B10");
    const ChartSeriesPlan& last = sheets.chart->series.back();
    EXPECT_EQ(last.xValues, "=Page_1!$AA$6:$AA10");
    EXPECT_EQ(last.yValues, "=Page_1!$AB$6:$AB10");
    // A series' name cell is its curve's name in row 4, in the curve's X column, so curve 13 is at
    // column 27.
    EXPECT_EQ(last.nameCell.sheet, "Page_1");
    EXPECT_EQ(last.nameCell.row, 4);
    EXPECT_EQ(last.nameCell.column, 27);
}

TEST(PlotWorkbookTest, EverySeriesEndsAtItsOwnCurvesLastPoint)
{
    // Curve 0 is the longest; curve 2 has no points and draws no series.
    const auto plot = makePlot("Displacement/Soil Settlement", {6, 3, 0, 8});
    const WorkbookPlan plan = PlanPlotWorkbook({plot.get()});
    const ChartSheetPlan& chart = *plan.plots[0].chart;

    // Only three curves have points, so there are three series. Series 2 belongs to curve 3, in
    // columns G and H, rows 6 to 6 + 8 - 1 = 13, and its name cell is column 7.
    ASSERT_EQ(chart.series.size(), 3u);
    EXPECT_EQ(chart.series[0].yValues, "=Page_1!$B$6:$B11");
    EXPECT_EQ(chart.series[1].xValues, "=Page_1!$C$6:$C8");
    EXPECT_EQ(chart.series[2].xValues, "=Page_1!$G$6:$G13");
    EXPECT_EQ(chart.series[2].nameCell.column, 7);
}

TEST(PlotWorkbookTest, PlotWithoutPointsGetsItsDataSheetButNoChart)
{
    const auto empty = makePlot("Tip Resistance Curve", {});
    const auto emptyCurves = makePlot("Axial Load vs Settlement", {0, 0});
    const auto load = makePlot("Load Distribution", {2});
    // A plot with no curves and one whose curves have no points both get data sheets with titles
    // but no chart. The third plot's chart keeps the number 3, so chart numbers follow the plot's
    // place in the list, not a count of charts made.
    const WorkbookPlan plan = PlanPlotWorkbook({empty.get(), emptyCurves.get(), load.get()});

    ASSERT_EQ(plan.plots.size(), 3u);
    for (int k : {0, 1}) {
        const PlotSheetsPlan& sheets = plan.plots[static_cast<std::size_t>(k)];
        EXPECT_FALSE(sheets.chart);
        EXPECT_EQ(sheets.data.name, "Page_" + std::to_string(k + 1));
        EXPECT_EQ(textAt(sheets.data, 2, 2), "Total Capacity  (kips)");
        EXPECT_EQ(textAt(plan.legend, 3 + k, 4), sheets.data.name);
        // With no chart, the legend leaves the chart name cell empty while the status still reads
        // Complete.
        EXPECT_EQ(findCell(plan.legend, 3 + k, 5), nullptr);  // no chart to name
        EXPECT_EQ(textAt(plan.legend, 3 + k, 6), "Complete");
    }
    // Empty curves are still named on the data sheet.
    EXPECT_EQ(textAt(plan.plots[1].data, 4, 3), "Curve #2");
    ASSERT_TRUE(plan.plots[2].chart);
    EXPECT_EQ(plan.plots[2].chart->name, "Plot_3");
}

TEST(PlotWorkbookTest, ChartsStopAtTheSpreadsheetsSeriesLimit)
{
    const auto plot = makePlot("t-z Curves", std::vector<int>(MaxChartSeries + 5, 2));
    const WorkbookPlan plan = PlanPlotWorkbook({plot.get()});

    // The chart takes the first MaxChartSeries curves, while the data sheet keeps every curve's
    // columns.
    EXPECT_EQ(plan.plots[0].chart->series.size(), static_cast<std::size_t>(MaxChartSeries));
    EXPECT_EQ(widestColumn(plan.plots[0].data), 2 * (MaxChartSeries + 5));
    // SP is column 19 * 26 + 16 = 510, which is 2 * 254 + 2, the Y column of curve 254. That curve
    // is the last charted one when the limit is 255, as the status text below gives.
    EXPECT_EQ(plan.plots[0].chart->series.back().yValues, "=Page_1!$SP$6:$SP7");
}

// A column's number from its letters, 0 for anything that is not a column of a sheet.
int columnNumber(const std::string& letters)
{
    // Letters are read in base 26 with A as 1 and no zero digit, so "AB" is 1 * 26 + 2 = 28 and
    // "ADT" is 676 + 4 * 26 + 20 = 800. More than three letters, or a result past MaxSheetColumns,
    // gives 0.
    if (letters.empty() || letters.size() > 3)
        return 0;
    int number = 0;
    for (char letter : letters) {
        if (letter < 'A' || letter > 'Z')
            return 0;
        number = number * 26 + (letter - 'A' + 1);
    }
    return number <= MaxSheetColumns ? number : 0;
}

// The column and last row of a one-column range "=Page_1!$OK$6:$OK7"; column 0 when it is not one.
std::pair<int, int> rangeColumnAndEnd(const std::string& formula)
{
    std::smatch parts;
    // Both ends must name the same column and the range must start at row 6 of Page_1. Anything
    // else gives {0, 0}, which never equals an expected pair.
    if (!std::regex_match(formula, parts, std::regex(R"(=Page_1!\$([A-Z]+)\$6:\$([A-Z]+)([0-9]+))")) || parts[1] != parts[2])
        return {0, 0};
    return {columnNumber(parts[1]), std::stoi(parts[3])};
}

TEST(PlotWorkbookTest, CurvesPastColumnZZAreChartedFromTheirOwnColumns)
{
    // There are 400 curves of 2 points with the first 200 emptied. The 200 series therefore all
    // come from curves 200 to 399, whose columns run from 401 to 800, past ZZ (702) into three
    // letters.
    std::vector<int> pointCounts(400, 2);
    std::fill(pointCounts.begin(), pointCounts.begin() + 200, 0);
    const auto plot = makePlot("t-z Curves", pointCounts);
    const WorkbookPlan plan = PlanPlotWorkbook({plot.get()});

    ASSERT_TRUE(plan.plots[0].chart);
    const std::vector<ChartSeriesPlan>& series = plan.plots[0].chart->series;
    ASSERT_EQ(series.size(), 200u);
    for (std::size_t s = 0; s < series.size(); ++s) {
        const int curve = 200 + static_cast<int>(s);
        // Series s must chart curve 200 + s from that curve's own columns, ending at row 7, not
        // from columns set by its position among the series.
        EXPECT_EQ(rangeColumnAndEnd(series[s].xValues), std::make_pair(2 * curve + 1, 7)) << series[s].xValues;
        EXPECT_EQ(rangeColumnAndEnd(series[s].yValues), std::make_pair(2 * curve + 2, 7)) << series[s].yValues;
        EXPECT_EQ(series[s].nameCell.column, 2 * curve + 1);
    }
    EXPECT_EQ(series.back().yValues, "=Page_1!$ADT$6:$ADT7");
    // 200 series fit under the limit, so the status reports no curves left out.
    EXPECT_EQ(textAt(plan.legend, 3, 6), "Complete");
}

TEST(PlotWorkbookTest, CurvesLeftOutOfAFullChartAreSaidInTheStatus)
{
    const auto plot = makePlot("t-z Curves", std::vector<int>(MaxChartSeries + 5, 2));
    const WorkbookPlan plan = PlanPlotWorkbook({plot.get()});
    // The status gives how many curves fell past the limit and the limit itself.
    EXPECT_EQ(textAt(plan.legend, 3, 6), "Complete, 5 curves not charted (255 series at most)");
}

TEST(PlotWorkbookTest, APlotWiderThanASheetIsRefusedBeforeItsCellsAreMade)
{
    // Two columns per curve: 8192 curves fill a sheet's 16384 columns.
    const auto fits = makePlot("t-z Curves", std::vector<int>(MaxSheetColumns / 2, 0));
    // 8192 curves with no points still reach exactly MaxSheetColumns, because the heading rows
    // fill both columns of each curve.
    EXPECT_EQ(widestColumn(PlanPlotWorkbook({fits.get()}).plots[0].data), MaxSheetColumns);

    const auto wide = makePlot("t-z Curves", std::vector<int>(MaxSheetColumns / 2 + 1, 0));
    try {
        // The wide plot comes second and the whole call throws, so the plot that fits yields no
        // partial plan.
        PlanPlotWorkbook({fits.get(), wide.get()});
        FAIL() << "no refusal";
    } catch (const ERangeError& refusal) {
        // The message gives the caption, the curve count and the largest count a sheet holds,
        // MaxSheetColumns / 2.
        EXPECT_STREQ(refusal.what(), "The plot \"t-z Curves\" has 8193 curves; a sheet holds the columns of 8192 at most.");
    }
}

TEST(PlotWorkbookTest, DepthPlotsReverseTheirYAxis)
{
    auto depth = makePlot("Load Distribution", {2});
    auto curves = makePlot("t-z Curves", {2});
    curves->XOnTop = false;
    const WorkbookPlan plan = PlanPlotWorkbook({depth.get(), curves.get()});

    // The first plot keeps XOnTop as makePlot leaves it, and its chart reverses y. Setting XOnTop
    // to false gives a y axis that is not reversed. The x axis is not reversed in either case.
    EXPECT_TRUE(plan.plots[0].chart->yAxis.reversed);
    EXPECT_FALSE(plan.plots[0].chart->xAxis.reversed);
    EXPECT_FALSE(plan.plots[1].chart->yAxis.reversed);
    EXPECT_EQ(plan.plots[0].chart->xAxis.title, "Total Capacity  (kips)");
    EXPECT_EQ(plan.plots[0].chart->yAxis.title, "Depth  (ft)");
}

// AxisTitle inputs: caption, units code and unit system, with the title expected from them.
struct TitleCase {
    const char* caption;
    const char* units;
    int system;
    const char* title;
};

class AxisTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(AxisTitleTest, JoinsCaptionAndUnitLabel)
{
    // The title is the caption, a space and the units label in brackets. A caption ending in a
    // space keeps that space, giving two spaces before the bracket. Empty units give the caption
    // alone, and system 3 keeps the code itself.
    EXPECT_EQ(AxisTitle(GetParam().caption, GetParam().units, GetParam().system), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    ResultAxes, AxisTitleTest,
    testing::Values(TitleCase{"Total Capacity ", "F1", 1, "Total Capacity  (kips)"},
                    TitleCase{"Total Capacity ", "F1", 2, "Total Capacity  (kN)"},
                    TitleCase{"Axial Displacement", "L1", 2, "Axial Displacement (mm)"},
                    TitleCase{"Unit Load Transfer, t", "F/L^2", 1, "Unit Load Transfer, t (lbs/in^2)"},
                    TitleCase{"Unit Load Transfer, t", "F/L^2", 2, "Unit Load Transfer, t (kN/m^2)"},
                    TitleCase{"w", "L", 3, "w (L)"},
                    TitleCase{"Depth", "", 1, "Depth"}));

}  // namespace
