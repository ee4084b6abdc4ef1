/*
 * Declares the chart-family table, which holds the settings of its preview chart and window,
 * copied and streamed through three member functions. It also gives short names to the chart
 * family's column, data and list types.
 */
#pragma once
// The table with preview chart: every tabular input of the main window but two.

#include <cstdint>

#include "basic_grid_table.h"
#include "column_types.h"

class TGridTableChart : public BasicGridTable<ChartFamily> {
public:
    explicit TGridTableChart(TGridTableChart* owner = nullptr) : BasicGridTable(owner) {}
    ~TGridTableChart() override { Destroy(); }

    bool VisibleChart = false;
    bool RowsOption = false;  // the segment view instead of the chart
    // Column numbers the chart plots; they are streamed as 32-bit integers.
    std::int32_t Xcolumn = 0;
    std::int32_t Ycolumn = 0;
    std::int32_t X2column = 0;
    std::int32_t Y2column = 0;
    // Window flags: CopyWindowSettings copies them, but they are not streamed.
    bool GetDataFromFile = false;
    bool OKCancelButtons = false;
    bool InvertedXAxis = false;
    bool InvertedYAxis = false;

    void CopyWindowSettings(const TGridTableChart& source);
    void WriteChartSettings(ValueWriter& writer) const;
    void ReadChartSettings(ValueReader& reader);
};

using TColumnChart = BasicColumn<ChartFamily>;
using TEnumColumnChart = BasicEnumColumn<ChartFamily>;
using TIntColumnChart = BasicIntColumn<ChartFamily>;
using TFloatColumnChart = BasicFloatColumn<ChartFamily>;
using TTableColumnChart = BasicTableColumn<ChartFamily>;
using TStringColumnChart = BasicStringColumn<ChartFamily>;
using TDataChart = BasicData<ChartFamily>;
using TGridTableListChart = BasicGridTableList<ChartFamily>;
