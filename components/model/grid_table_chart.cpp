/*
 * Copies the chart table's window settings from another table, and writes or reads its chart
 * settings on a value stream.
 */
#include "grid_table_chart.h"

#include "value_stream.h"

void TGridTableChart::CopyWindowSettings(const TGridTableChart& source)
{
    VisibleChart = source.VisibleChart;
    GetDataFromFile = source.GetDataFromFile;
    OKCancelButtons = source.OKCancelButtons;
    InvertedXAxis = source.InvertedXAxis;
    InvertedYAxis = source.InvertedYAxis;
    RowsOption = source.RowsOption;
    Xcolumn = source.Xcolumn;
    Ycolumn = source.Ycolumn;
    X2column = source.X2column;
    Y2column = source.Y2column;
}

// Writes the visibility, the view choice and the four column numbers, in the same order
// ReadChartSettings reads them. The other window flags copied above are not stored.
void TGridTableChart::WriteChartSettings(ValueWriter& writer) const
{
    writer.WriteBoolean(VisibleChart);
    writer.WriteBoolean(RowsOption);
    writer.WriteInteger(Xcolumn);
    writer.WriteInteger(Ycolumn);
    writer.WriteInteger(X2column);
    writer.WriteInteger(Y2column);
}

void TGridTableChart::ReadChartSettings(ValueReader& reader)
{
    VisibleChart = reader.ReadBoolean();
    RowsOption = reader.ReadBoolean();
    Xcolumn = reader.ReadInteger();
    Ycolumn = reader.ReadInteger();
    X2column = reader.ReadInteger();
    Y2column = reader.ReadInteger();
}
