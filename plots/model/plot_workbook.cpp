#include "plot_workbook.h"

#include "excel_column.h"
#include "exceptions.h"
#include "graph_plot.h"
#include "plot_units_label.h"

#include <algorithm>

namespace {

constexpr int HeaderRow = 2;
constexpr int FirstHeaderColumn = 2;  // B
// Wide headers, padded with blanks, set the widths of the index columns.
const std::vector<std::string> LegendHeaders = {
    "     N    ",
    "                             Plot Name                             ",
    "  Sheet Name  ",
    "  Chart Name  ",
    "          Status          ",
};
const std::string StatusComplete = "Complete";

// Data sheet rows: the curve names, the "X"/"Y" headings, then one row per point.
constexpr int CurveNameRow = 4;
constexpr int CurveHeadingRow = 5;
constexpr int FirstPointRow = 6;

std::string numbered(const std::string& prefix, int k) { return prefix + std::to_string(k); }

// A column fitted to its texts, as a spreadsheet's own fitting would size it: widths count in
// digits of the default font, in which a blank is less than half a digit wide and the bold
// letters of the headers a little more than one; one digit more leaves a margin.
double fittedWidth(const std::vector<std::string>& texts)
{
    double widest = 0;
    for (const std::string& text : texts) {
        const auto blanks = std::count(text.begin(), text.end(), ' ');
        const auto others = static_cast<std::ptrdiff_t>(text.size()) - blanks;
        widest = std::max(widest, 0.45 * static_cast<double>(blanks) + 1.1 * static_cast<double>(others));
    }
    return widest + 1.0;
}

WorkbookCell textCell(int row, int column, std::string text, CellStyle style = CellStyle::Plain)
{
    return WorkbookCell{row, column, std::move(text), style, {}};
}

WorkbookCell numberCell(int row, int column, long double value) { return WorkbookCell{row, column, value, CellStyle::Plain, {}}; }

WorksheetPlan dataSheet(const TGraphPlot& plot, const std::string& name, const std::string& xTitle, const std::string& yTitle)
{
    WorksheetPlan sheet{name, {}, {}};
    sheet.cells.push_back(textCell(1, 1, plot.Caption));
    sheet.cells.push_back(textCell(2, 1, "X"));
    sheet.cells.push_back(textCell(2, 2, xTitle));
    sheet.cells.push_back(textCell(3, 1, "Y"));
    sheet.cells.push_back(textCell(3, 2, yTitle));
    for (int i = 0; i < plot.LineCount(); ++i) {
        const TLine& curve = *plot.GetLines(i);
        const int xColumn = 2 * i + 1;
        sheet.cells.push_back(textCell(CurveNameRow, xColumn, curve.LineName()));
        sheet.cells.push_back(textCell(CurveHeadingRow, xColumn, "X"));
        sheet.cells.push_back(textCell(CurveHeadingRow, xColumn + 1, "Y"));
        for (int j = 0; j < curve.Count(); ++j) {
            const TFloatPoint& point = curve.GetPoint(j);
            sheet.cells.push_back(numberCell(FirstPointRow + j, xColumn, point.x));
            sheet.cells.push_back(numberCell(FirstPointRow + j, xColumn + 1, point.y));
        }
    }
    return sheet;
}

// "=Page_1!$A$6:$A15": one column of a curve's points, down to its own last point.
std::string columnRange(const std::string& sheetName, int column, int pointCount)
{
    const std::string letters = GetExcelCol(column);
    return "=" + sheetName + "!$" + letters + "$" + std::to_string(FirstPointRow) + ":$" + letters +
           std::to_string(FirstPointRow - 1 + pointCount);
}

std::optional<ChartSheetPlan> chartSheet(const TGraphPlot& plot, const std::string& name, const std::string& dataName,
                                         const std::string& xTitle, const std::string& yTitle)
{
    ChartSheetPlan chart{name, {}, {xTitle, false}, {yTitle, plot.XOnTop}};
    for (int i = 0; i < plot.LineCount(); ++i) {
        // A curve draws its own points only; a shorter curve never takes in the empty cells below it.
        const int points = plot.GetLines(i)->Count();
        if (points == 0)
            continue;
        if (static_cast<int>(chart.series.size()) == MaxChartSeries) {
            ++chart.curvesLeftOut;
            continue;
        }
        const int xColumn = 2 * i + 1;
        chart.series.push_back(ChartSeriesPlan{CellReference{dataName, CurveNameRow, xColumn},
                                               columnRange(dataName, xColumn, points),
                                               columnRange(dataName, xColumn + 1, points)});
    }
    if (chart.series.empty())
        return std::nullopt;
    return chart;
}

void addLegendRow(WorksheetPlan& legend, int k, const TGraphPlot& plot, const PlotSheetsPlan& sheets)
{
    const int row = HeaderRow + k;
    legend.cells.push_back(numberCell(row, 2, k));
    legend.cells.push_back(textCell(row, 3, plot.Caption));
    WorkbookCell link = textCell(row, 4, sheets.data.name);
    link.linkTarget = sheets.data.name + "!A1";
    legend.cells.push_back(std::move(link));
    if (sheets.chart)
        legend.cells.push_back(textCell(row, 5, sheets.chart->name));
    std::string status = StatusComplete;
    if (sheets.chart && sheets.chart->curvesLeftOut > 0)
        status += ", " + std::to_string(sheets.chart->curvesLeftOut) + " curves not charted (" +
                  std::to_string(MaxChartSeries) + " series at most)";
    legend.cells.push_back(textCell(row, 6, status));
}

// Every curve takes two columns of its plot's data sheet; a plot that needs more than a sheet has
// is refused before any of its cells is made.
void checkFitsASheet(const TGraphPlot& plot)
{
    constexpr int mostCurves = MaxSheetColumns / 2;
    if (plot.LineCount() > mostCurves)
        throw ERangeError("The plot \"" + plot.Caption + "\" has " + std::to_string(plot.LineCount()) +
                          " curves; a sheet holds the columns of " + std::to_string(mostCurves) + " at most.");
}

void fitLegendColumns(WorksheetPlan& legend)
{
    for (int column = FirstHeaderColumn; column < FirstHeaderColumn + static_cast<int>(LegendHeaders.size()); ++column) {
        std::vector<std::string> texts;
        for (const WorkbookCell& cell : legend.cells)
            if (cell.column == column)
                if (const std::string* text = std::get_if<std::string>(&cell.value))
                    texts.push_back(*text);
        legend.columnWidths.push_back(ColumnWidth{column, fittedWidth(texts)});
    }
}

}  // namespace

std::string AxisTitle(const std::string& caption, const std::string& unitsString, int units)
{
    if (unitsString.empty())
        return caption;
    return caption + " (" + PlotUnitsLabel(unitsString, units) + ")";
}

WorkbookPlan PlanPlotWorkbook(const std::vector<const TGraphPlot*>& plots)
{
    WorkbookPlan plan;
    plan.legend.name = "Legend";
    for (std::size_t i = 0; i < LegendHeaders.size(); ++i)
        plan.legend.cells.push_back(textCell(HeaderRow, FirstHeaderColumn + static_cast<int>(i), LegendHeaders[i], CellStyle::Header));

    for (const TGraphPlot* plot : plots)
        checkFitsASheet(*plot);
    int k = 0;
    for (const TGraphPlot* plot : plots) {
        ++k;
        const std::string xTitle = AxisTitle(plot->XCaption, plot->XUnits, plot->Units());
        const std::string yTitle = AxisTitle(plot->YCaption, plot->YUnits, plot->Units());
        const std::string dataName = numbered("Page_", k);
        PlotSheetsPlan sheets{dataSheet(*plot, dataName, xTitle, yTitle),
                              chartSheet(*plot, numbered("Plot_", k), dataName, xTitle, yTitle)};
        addLegendRow(plan.legend, k, *plot, sheets);
        plan.plots.push_back(std::move(sheets));
    }
    fitLegendColumns(plan.legend);
    return plan;
}
