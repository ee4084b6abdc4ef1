/*
 * Builds sample projects by filling a TProgramData and its TInputTables in place.
 * RoundTripProjects lists named fillers. Each of these, except the empty new project, starts from
 * FillPile and then adds soil layers, user t-z or Q-w curves, a loading table, settlements or
 * modification factors, or SI units. FillMinimalClay fills a small single-layer clay pile instead.
 * The values carry more digits than the file keeps, mixing notations and signs.
 */
#include "sample_projects.h"

#include "input_tables.h"
#include "program_data.h"

namespace {

// Values with more digits than the file keeps, both notations and both signs.
long double Value(int i)
{
    // Cycles through nine values, and each further round scales them by one more. For example,
    // Value(1) is 0.00001 and Value(10) is 0.00002.
    static const long double values[] = {1.0L / 3, 0.00001L, 123456789, -2.5L, 17, 0.5L, 1e-7L, 4e9L, 0.25L};
    return values[i % 9] * (1 + i / 9);
}

void FillPile(TProgramData& data, TInputTables& tables)
{
    data.Title = "Pile with every kind of data";
    data.NINC = 40;
    data.PLength = 600;
    data.HeadCoord = -12;
    data.OD = 18;
    data.Tiparea = 254.46900494L;
    data.Tolerance = 0.0001L;
    tables.TblAE2.SetRowCount(3);
    // Row r gets the value 300r against 4.5e9/(r+1): 0, 300 and 600 against 4.5e9, 2.25e9 and
    // 1.5e9.
    for (int row = 0; row < 3; ++row) {
        tables.TblAE2.SetFloatValue(0, row, 300 * row);
        tables.TblAE2.SetFloatValue(1, row, 4.5e9L / (row + 1));
    }
}

// Only what a user can enter: the columns the layer's window shows.
void FillLayers(TInputTables& tables, std::initializer_list<int> soilTypes)
{
    // One D2 row per soil type. Column 0 takes the type, column 1 takes 120.5, 241 and so on, and
    // column 2 holds the layer's own table.
    tables.D2.SetRowCount(static_cast<int>(soilTypes.size()));
    int row = 0;
    // serial runs on across all layers, so each layer continues the Value sequence where the
    // previous layer stopped.
    int serial = 0;
    for (int soilType : soilTypes) {
        tables.D2.SetIntValue(0, row, soilType);
        tables.D2.SetFloatValue(1, row, 120.5L * (row + 1));
        TGridTableChart& layer = *tables.D2.GetDataValue(2, row);
        // Only the visible columns get values, two rows each. Hidden columns keep whatever the
        // layer table starts with.
        for (int column = 0; column < layer.ColCount(); ++column)
            if (layer.GetColumn(column).Visible)
                for (int layerRow = 0; layerRow < 2; ++layerRow)
                    layer.SetFloatValue(column, layerRow, Value(serial++));
        ++row;
    }
}

void FillTZCurves(TProgramData& data, TInputTables& tables)
{
    data.UserTz = true;
    tables.TblTZDepth2.SetRowCount(3);
    for (int row = 0; row < 3; ++row) {
        tables.TblTZDepth2.SetFloatValue(0, row, 100 * row);
        TGridTableChart& curve = *tables.TblTZDepth2.GetDataValue(1, row);
        // Curve r gets r+2 points, so the three curves have 2, 3 and 4 points. Each curve starts
        // at (0, 0).
        curve.SetRowCount(row + 2);
        for (int point = 0; point < curve.RowCount(); ++point) {
            curve.SetFloatValue(0, point, 0.7L * point * (row + 1));
            curve.SetFloatValue(1, point, 0.05L * point);
        }
    }
}

void FillQwCurve(TProgramData& data, TInputTables& tables)
{
    data.UserQw = true;
    tables.TblQwcurve2.SetRowCount(4);
    for (int row = 0; row < 4; ++row) {
        // The four rows run from 0 to 75.375 in steps of 25.125, against 0 to 0.3 in steps of 0.1.
        tables.TblQwcurve2.SetFloatValue(0, row, 25.125L * row);
        tables.TblQwcurve2.SetFloatValue(1, row, 0.1L * row);
    }
}

void EachSoilType(TProgramData& data, TInputTables& tables)
{
    FillPile(data, tables);
    FillLayers(tables, {1, 2, 3, 4, 5, 6});
}

void UserCurves(TProgramData& data, TInputTables& tables)
{
    FillPile(data, tables);
    FillTZCurves(data, tables);
    FillQwCurve(data, tables);
}

void UserTZCurvesOnly(TProgramData& data, TInputTables& tables)
{
    FillPile(data, tables);
    FillTZCurves(data, tables);
    FillLayers(tables, {4});
}

void UserQwCurveOnly(TProgramData& data, TInputTables& tables)
{
    FillPile(data, tables);
    FillQwCurve(data, tables);
    FillLayers(tables, {5, 2});
}

void TipMovements(TProgramData& data, TInputTables& tables)
{
    FillPile(data, tables);
    FillLayers(tables, {1});
    // Nloadmethod is set to 1 here and to 2 in PileHeadLoads, and each of the two fills its own
    // table.
    data.Nloadmethod = 1;
    tables.TblTipMove.SetRowCount(5);
    for (int row = 0; row < 5; ++row)
        tables.TblTipMove.SetFloatValue(0, row, 0.02L * (row + 1));
}

void PileHeadLoads(TProgramData& data, TInputTables& tables)
{
    FillPile(data, tables);
    FillLayers(tables, {2});
    data.Nloadmethod = 2;
    tables.TblTopload.SetRowCount(3);
    for (int row = 0; row < 3; ++row)
        tables.TblTopload.SetFloatValue(0, row, row == 2 ? -50 : 100.0L * (row + 1));
}

void Downdrag(TProgramData& data, TInputTables& tables)
{
    FillPile(data, tables);
    FillLayers(tables, {3, 4});
    data.downdrag = 1;
    tables.TblSettlement2.SetRowCount(3);
    for (int row = 0; row < 3; ++row) {
        tables.TblSettlement2.SetFloatValue(0, row, 120 * row);
        tables.TblSettlement2.SetFloatValue(1, row, 1.2L / (row + 1));
    }
}

void ModificationFactors(TProgramData& data, TInputTables& tables)
{
    FillPile(data, tables);
    FillLayers(tables, {6});
    data.ModTZ = 1;
    tables.TblTZFactors2.SetRowCount(3);
    for (int row = 0; row < 3; ++row) {
        tables.TblTZFactors2.SetFloatValue(0, row, 200 * row);
        tables.TblTZFactors2.SetFloatValue(1, row, 0.8L + 0.1L * row);
    }
    data.ModQw = 1;
    data.QFactor = 1.2L;
    data.wFactor = 0.75L;
}

void SIUnits(TProgramData& data, TInputTables& tables)
{
    // SetUnits(2) runs before FillPile, so the pile values are set with units already at 2.
    data.SetUnits(2);
    FillPile(data, tables);
    FillLayers(tables, {5, 6});
    data.Nloadmethod = 1;
    // Rows 0 and 1 are written without SetRowCount, so this relies on the table's starting size.
    tables.TblTipMove.SetFloatValue(0, 0, 0.001L);
    tables.TblTipMove.SetFloatValue(0, 1, 0.01L);
}

}  // namespace

const std::vector<SampleProject>& RoundTripProjects()
{
    // A function-local static, built on the first call and shared after that. The first entry
    // changes nothing and leaves the project as constructed.
    static const std::vector<SampleProject> projects{
        {"new project", [](TProgramData&, TInputTables&) {}},
        {"each soil type", EachSoilType},
        {"user curves", UserCurves},
        {"user t-z curves only", UserTZCurvesOnly},
        {"user Q-w curve only", UserQwCurveOnly},
        {"tip movements", TipMovements},
        {"pile-head loads", PileHeadLoads},
        {"downdrag", Downdrag},
        {"modification factors", ModificationFactors},
        {"SI units", SIUnits},
    };
    return projects;
}

void FillMinimalClay(TProgramData& data, TInputTables& tables)
{
    data.Title = "Single driven pile in soft clay";
    data.NINC = 10;
    data.PLength = 480;
    data.OD = 12;
    data.Tiparea = 113.1L;
    // Writes to rows that already exist without resizing: D2 row 0, and TblAE2 rows 0 and 1.
    tables.D2.SetFloatValue(1, 0, 480);
    TGridTableChart& layer = *tables.D2.GetDataValue(2, 0);
    const long double rows[2][5] = {{0.04L, 5, 0.01L, 5, 45}, {0.04L, 8, 0.01L, 8, 72}};
    for (int row = 0; row < 2; ++row) {
        // The five values of each row go to columns 0, 1, 2, 7 and 8 in turn. The range-for's
        // initializer makes i count through the row.
        for (int i = 0; int column : {0, 1, 2, 7, 8})
            layer.SetFloatValue(column, row, rows[row][i++]);
    }
    tables.TblAE2.SetFloatValue(1, 0, 4e9L);
    tables.TblAE2.SetFloatValue(0, 1, 480);
    tables.TblAE2.SetFloatValue(1, 1, 4e9L);
}
