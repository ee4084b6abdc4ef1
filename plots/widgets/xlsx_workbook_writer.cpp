/*
 * Turns a workbook plan into an .xlsx file through the libxlsxwriter C library. WriteXlsxWorkbook
 * holds the C numeric locale on this thread for the whole write, builds every sheet through one
 * XlsxWorkbook, and closes it, which is when the library writes the file. XlsxWorkbook owns the
 * library's workbook handle until close and frees it if an exception comes first. Rows and columns
 * come one-based from the plan and are made zero-based for the library.
 */
#include "xlsx_workbook_writer.h"

#include <xlsxwriter.h>

#include "excel_column.h"

#include <cmath>
#include <locale.h>

namespace {

// The library prints numbers with the C runtime's printf, which follows the numeric locale that a
// Qt program takes from its user; a decimal comma would make every number of the file unreadable.
// The file is therefore written under the "C" numeric locale, for this thread only.
class CNumericLocale {
public:
    // The copy of the global locale keeps every category but the numeric one as the program has
    // it; on success newlocale takes over base, and on failure base is still ours to free.
    CNumericLocale()
    {
        locale_t base = duplocale(LC_GLOBAL_LOCALE);
        locale_ = base ? newlocale(LC_NUMERIC_MASK, "C", base) : nullptr;
        if (!locale_) {
            if (base)
                freelocale(base);
            throw WorkbookWriteError("the number format of the file could not be set");
        }
        // uselocale returns the locale the thread had before, which the destructor puts back.
        previous_ = uselocale(locale_);
    }
    ~CNumericLocale()
    {
        // The old locale goes back first, so the one freed next is no longer in use by the thread.
        uselocale(previous_);
        freelocale(locale_);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t locale_ = nullptr;
    locale_t previous_ = nullptr;
};

class XlsxWorkbook {
public:
    explicit XlsxWorkbook(const std::string& fileName) : workbook_(workbook_new(fileName.c_str()))
    {
        if (!workbook_)
            throw WorkbookWriteError("the workbook could not be created");
        // One bold, vertically centred format, shared by every header cell.
        header_ = workbook_add_format(workbook_);
        format_set_bold(header_);
        format_set_align(header_, LXW_ALIGN_VERTICAL_CENTER);
    }
    ~XlsxWorkbook()
    {
        // After close the handle is null and is not freed again; on an earlier throw the workbook
        // is dropped unwritten.
        if (workbook_)
            lxw_workbook_free(workbook_);
    }
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    void addWorksheet(const WorksheetPlan& plan)
    {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook_, plan.name.c_str());
        if (!sheet)
            throw WorkbookWriteError("the sheet \"" + plan.name + "\" could not be added");
        // The first refused cell throws, and the rest of the sheet is not written.
        for (const WorkbookCell& cell : plan.cells)
            check(writeCell(sheet, plan.name, cell), plan.name);
        for (const ColumnWidth& width : plan.columnWidths) {
            // The width is set as a range of one column, so plan column 1 becomes library column
            // 0.
            const auto column = static_cast<lxw_col_t>(width.column - 1);
            check(worksheet_set_column(sheet, column, column, width.width, nullptr), plan.name);
        }
    }

    void addChartSheet(const ChartSheetPlan& plan)
    {
        lxw_chart* chart = workbook_add_chart(workbook_, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS);
        if (!chart)
            throw WorkbookWriteError("the chart \"" + plan.name + "\" could not be added");
        for (const ChartSeriesPlan& series : plan.series) {
            // The x and y values are handed over as the range strings the plan formed.
            lxw_chart_series* added = chart_add_series(chart, series.xValues.c_str(), series.yValues.c_str());
            if (!added)
                throw WorkbookWriteError("a curve of the chart \"" + plan.name + "\" could not be added");
            // The name is taken from its cell, so that no curve name is ever read as a formula.
            chart_series_set_name_range(added, series.nameCell.sheet.c_str(), row(series.nameCell.row),
                                        column(series.nameCell.column));
        }
        chart_title_off(chart);
        setAxis(chart->x_axis, plan.xAxis);
        setAxis(chart->y_axis, plan.yAxis);

        lxw_chartsheet* sheet = workbook_add_chartsheet(workbook_, plan.name.c_str());
        if (!sheet)
            throw WorkbookWriteError("the chart sheet \"" + plan.name + "\" could not be added");
        // The chart is complete before it is placed on its own chart sheet.
        check(chartsheet_set_chart(sheet, chart), plan.name);
    }

    void close()
    {
        // The library writes the file only here, so file errors show up at this step.
        const lxw_error error = workbook_close(workbook_);
        workbook_ = nullptr;  // closed or not, the library has freed it
        if (error != LXW_NO_ERROR)
            throw WorkbookWriteError(lxw_strerror(error));
    }

private:
    // The plan counts from 1 and the library from 0: plan row 1 is library row 0.
    static lxw_row_t row(int oneBased) { return static_cast<lxw_row_t>(oneBased - 1); }
    static lxw_col_t column(int oneBased) { return static_cast<lxw_col_t>(oneBased - 1); }

    static void check(lxw_error error, const std::string& sheetName)
    {
        if (error != LXW_NO_ERROR)
            throw WorkbookWriteError("sheet \"" + sheetName + "\": " + lxw_strerror(error));
    }

    static void setAxis(lxw_chart_axis* axis, const ChartAxisPlan& plan)
    {
        // Every axis gets its title and major gridlines, and is reversed only where the plan says
        // so.
        chart_axis_set_name(axis, plan.title.c_str());
        chart_axis_major_gridlines_set_visible(axis, LXW_TRUE);
        if (plan.reversed)
            chart_axis_set_reverse(axis);
    }

    lxw_error writeCell(lxw_worksheet* sheet, const std::string& sheetName, const WorkbookCell& cell) const
    {
        lxw_format* format = cell.style == CellStyle::Header ? header_ : nullptr;
        // A cell with a link target becomes a link to that place inside the workbook; it shows the
        // cell's text when the value is text, and no text of its own when the value is a number.
        if (!cell.linkTarget.empty()) {
            const std::string url = "internal:" + cell.linkTarget;
            const std::string* text = std::get_if<std::string>(&cell.value);
            return worksheet_write_url_opt(sheet, row(cell.row), column(cell.column), url.c_str(), format,
                                           text ? text->c_str() : nullptr, nullptr);
        }
        if (const std::string* text = std::get_if<std::string>(&cell.value))
            return worksheet_write_string(sheet, row(cell.row), column(cell.column), text->c_str(), format);
        // The file holds doubles, and has no infinite or undefined number: a spreadsheet program
        // refuses the whole file for one such cell.
        const auto number = static_cast<double>(std::get<long double>(cell.value));
        // A NaN or infinity is refused, with the cell named by GetExcelCol of its column and its
        // one-based row.
        if (!std::isfinite(number))
            throw WorkbookWriteError("sheet \"" + sheetName + "\": the value of cell " + GetExcelCol(cell.column) +
                                     std::to_string(cell.row) + " is no finite number");
        return worksheet_write_number(sheet, row(cell.row), column(cell.column), number, format);
    }

    lxw_workbook* workbook_;
    lxw_format* header_ = nullptr;
};

}  // namespace

void WriteXlsxWorkbook(const WorkbookPlan& plan, const std::string& fileName)
{
    // The locale is set before the workbook exists; on a throw the locals unwind in reverse order,
    // so the workbook is freed before the locale is put back.
    const CNumericLocale numbers;
    XlsxWorkbook workbook(fileName);
    // The legend sheet comes first, then each plot's data sheet, with its chart sheet right after
    // it when it has one.
    workbook.addWorksheet(plan.legend);
    for (const PlotSheetsPlan& plot : plan.plots) {
        workbook.addWorksheet(plot.data);
        if (plot.chart)
            workbook.addChartSheet(*plot.chart);
    }
    workbook.close();
}
