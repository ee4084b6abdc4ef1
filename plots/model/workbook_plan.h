#pragma once
// The spreadsheet export laid out cell by cell before any file is written: an index sheet
// "Legend", then per exported plot a data sheet "Page_k" and a chart sheet "Plot_k" drawn from it.
// A writer turns the plan into a workbook file; the plan itself knows no file format.

#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class CellStyle {
    Plain,
    Header,  // bold and vertically centred
};

struct WorkbookCell {
    int row = 1;     // 1-based, as the spreadsheet numbers rows
    int column = 1;  // 1-based: 1 is column A
    std::variant<std::string, long double> value;
    CellStyle style = CellStyle::Plain;
    std::string linkTarget;  // a place in the workbook, "Page_1!A1"; empty = no hyperlink
};

struct ColumnWidth {
    int column = 1;      // 1-based
    double width = 8.0;  // in characters of the default font's digit width
};

struct WorksheetPlan {
    std::string name;
    std::vector<WorkbookCell> cells;
    std::vector<ColumnWidth> columnWidths;
};

struct CellReference {
    std::string sheet;
    int row = 1;     // 1-based
    int column = 1;  // 1-based
};

// One curve of a chart: its name, taken from the cell that holds it, and its x and y ranges as
// formulas ("=Page_1!$A$6:$A$30").
struct ChartSeriesPlan {
    CellReference nameCell;
    std::string xValues;
    std::string yValues;
};

struct ChartAxisPlan {
    std::string title;
    bool reversed = false;
};

// An XY scatter chart with lines and markers, major gridlines on both axes and no chart title.
struct ChartSheetPlan {
    std::string name;
    std::vector<ChartSeriesPlan> series;
    ChartAxisPlan xAxis;
    ChartAxisPlan yAxis;
    int curvesLeftOut = 0;  // curves with points that the chart's series limit kept out
};

struct PlotSheetsPlan {
    WorksheetPlan data;
    std::optional<ChartSheetPlan> chart;  // none for a plot without a point to draw
};

// Sheets in workbook order: the legend, then each plot's data sheet followed by its chart sheet.
struct WorkbookPlan {
    WorksheetPlan legend;
    std::vector<PlotSheetsPlan> plots;
};
