// The readers of the project file: the current format and the two older ones, all through the
// word reader, so only the order of the words counts except where a line's word count tells two
// layouts apart.

#include <array>
#include <new>

#include "dax_const.h"
#include "in_out_error.h"
#include "input_tables.h"
#include "main_window_hooks.h"
#include "program_data.h"
#include "text_format.h"
#include "word_reader.h"

namespace {

const char* const SoilTypeExpected = "A soil type from 1 to 6 was expected but not found.";

// Where the fields of a layer-data line of the current format go, by soil type: the column of
// each of the nine fields (-1: read and dropped), the field that the earlier eight-field layout
// lacks, and the two columns that this soil type does not use.
struct LayerFields {
    std::array<int, 9> columns;
    int missingField;
    std::array<int, 2> unused;
};
constexpr LayerFields ClayFields{{0, 1, -1, 2, -1, -1, -1, 7, 8}, 5, {3, 4}};
constexpr LayerFields SandFields{{0, -1, 3, -1, 4, -1, -1, 7, 8}, 4, {1, 2}};
constexpr LayerFields ClayAPIFields{{0, 1, -1, 2, -1, 5, 6, 7, 8}, 5, {3, 4}};
// The sand API layers keep the residual ratio a file gives, although the writer writes it 0.
constexpr LayerFields SandAPIFields{{0, -1, 3, -1, 4, 5, 6, 7, 8}, 4, {1, 2}};

const LayerFields& FieldsOfSoilType(int soilType)
{
    static const std::array<const LayerFields*, 6> bySoilType{&ClayFields,    &SandFields,   &ClayFields,
                                                              &SandFields,    &ClayAPIFields, &SandAPIFields};
    return *bySoilType[soilType - 1];
}

bool IsClayType(int soilType)
{
    return soilType % 2 == 1;
}

// The older formats' six-value layer-data line: the column of each value (-1: dropped).
constexpr std::array<int, 6> OlderClayColumns{0, 1, -1, 2, 7, 8};
constexpr std::array<int, 6> OlderSandColumns{0, -1, 3, 4, 7, 8};

// A table that the file gives keeps the rows it has there: rows added only to reach its minimum
// are filler rows, which are written back only once the user fills them. A table that the file
// does not use (an option switched off, a curve source not chosen) is not padded here; it gets
// ordinary rows afterwards, as in a new project, so that switching its option on saves the rows
// its window shows. A count of 0 in the file would switch the option off again.
class ProjectFileReader {
public:
    ProjectFileReader(TProgramData& data, TInputTables& tables, TWordReader& words)
        : fData(data), fTables(tables), fWords(words)
    {
    }

    void ReadCurrentFormat()
    {
        ReadTitleAndSettings();
        fData.METHODTZ = fWords.ReadInteger();
        fData.METHODQW = fWords.ReadInteger();
        fData.UserTz = fData.METHODTZ == 2;
        fData.UserQw = fData.METHODQW == 2;
        fData.METHOD = fData.UserTz && fData.UserQw ? 1 : 2;
        fData.CircPile = fData.METHOD == 2;
        if (fData.METHODTZ == 2)
            ReadTZCurves();
        if (fData.METHODQW == 2)
            ReadQwCurve();
        if (fData.METHOD == 2)
            ReadSoilLayers(&ProjectFileReader::ReadLayerDataLine);
        ReadAxialStiffness();
        ReadPileAndLoads();
        ReadFactors();
    }

    // ".qv3d" (version 2) and ".qvd" (version 3, which ends before the modification factors).
    void ReadOlderFormat(int version)
    {
        ReadTitleAndSettings();
        fData.METHOD = fWords.ReadInteger();
        fData.CircPile = fData.METHOD == 2;
        if (fData.METHOD == 1) {
            fData.UserTz = true;
            fData.UserQw = true;
            ReadTZCurves();
        }
        if (fData.METHOD == 2)
            ReadSoilLayers(&ProjectFileReader::ReadOlderLayerDataLine);
        ReadAxialStiffness();
        if (fData.METHOD == 1)
            ReadQwCurve();
        ReadPileAndLoads();
        if (version == 2)
            ReadFactors();
    }

private:
    using LayerDataLineReader = void (ProjectFileReader::*)(TGridTableChart& layer, int row, int soilType);

    // A table takes no more rows from a file than the user can enter, which is what the
    // computation library takes too. A larger count is damage, refused before any row is made for
    // it: the rows of a table cost far more memory than the few characters a row needs in a file.
    template <class Table>
    int ReadCount(const Table& table)
    {
        const std::string expected = Format("A row count from 0 to %d was expected but not found.", table.MaxRows());
        return fWords.ReadIntegerInRange(0, table.MaxRows(), expected.c_str());
    }

    // Record 1 is the whole first line; the units come before any value they apply to, and the
    // tables are empty, so nothing is rescaled.
    void ReadTitleAndSettings()
    {
        fData.Title = fWords.ReadLine();
        fData.NINC = fWords.ReadInteger();
        fData.LSO = fWords.ReadInteger();
        fData.SetUnits(fWords.ReadInteger());
    }

    void ReadTZCurves()
    {
        TGridTableChart& depths = fTables.TblTZDepth2;
        depths.SetRowCount(ReadCount(depths));
        for (int row = 0; row < depths.RowCount(); ++row) {
            fWords.ReadInteger();  // the curve's number
            depths.SetFloatValue(0, row, fWords.ReadFloat());
            TGridTableChart& curve = Nested(depths, 1, row);
            curve.SetRowCount(ReadCount(curve));
            ReadRows(curve, {0, 1});
        }
        depths.PadToMinRows();
    }

    void ReadQwCurve()
    {
        fTables.TblQwcurve2.SetRowCount(ReadCount(fTables.TblQwcurve2));
        ReadRows(fTables.TblQwcurve2, {0, 1});
        fTables.TblQwcurve2.PadToMinRows();
    }

    // The layer lines, then the two layer-data lines of every layer.
    void ReadSoilLayers(LayerDataLineReader readLayerDataLine)
    {
        TGridTableChart& layers = fTables.D2;
        layers.SetRowCount(ReadCount(layers));
        for (int row = 0; row < layers.RowCount(); ++row) {
            const std::int32_t number = fWords.ReadInteger();
            // A changed soil type gives the layer a copy of that type's layer-data template.
            layers.SetIntValue(0, row, fWords.ReadIntegerInRange(1, 6, SoilTypeExpected));
            fWords.ReadFloat();  // the top, which is the bottom of the layer above
            layers.SetFloatValue(1, row, fWords.ReadFloat());
            TGridTableChart& layer = Nested(layers, 2, row);
            layer.SetID(number);
            layer.SetRowCount(layer.MinRows());
        }
        for (int row = 0; row < layers.RowCount(); ++row) {
            TGridTableChart& layer = Nested(layers, 2, row);
            const int soilType = layers.GetIntValue(0, row);
            for (int layerRow = 0; layerRow < 2; ++layerRow) {
                layer.SetFloatValue(5, layerRow, 0);
                layer.SetFloatValue(6, layerRow, 0);
                (this->*readLayerDataLine)(layer, layerRow, soilType);
            }
        }
        layers.PadToMinRows();
    }

    // Nine fields, or eight in the earlier layout, which lacks the blow count of clay types and
    // e50 of sand types; the word count of the line tells which.
    void ReadLayerDataLine(TGridTableChart& layer, int row, int soilType)
    {
        const LayerFields& fields = FieldsOfSoilType(soilType);
        for (int column : fields.unused)
            layer.SetFloatValue(column, row, 0);
        for (int field = 1; field <= 9; ++field) {
            if (field == fields.missingField && fWords.CurrentLineWordCount() != 9)
                continue;
            const long double value = fWords.ReadFloat();
            if (const int column = fields.columns[field - 1]; column >= 0)
                layer.SetFloatValue(column, row, value);
        }
    }

    // Six values: unit weight, undrained strength, friction angle, e50 (clay) or blow count
    // (sand), side friction, tip resistance.
    void ReadOlderLayerDataLine(TGridTableChart& layer, int row, int soilType)
    {
        const bool clay = IsClayType(soilType);
        for (int column : clay ? ClayFields.unused : SandFields.unused)
            layer.SetFloatValue(column, row, 0);
        for (int column : clay ? OlderClayColumns : OlderSandColumns) {
            const long double value = fWords.ReadFloat();
            if (column >= 0)
                layer.SetFloatValue(column, row, value);
        }
    }

    // AE comes first on each line, then the depth.
    void ReadAxialStiffness()
    {
        fTables.TblAE2.SetRowCount(ReadCount(fTables.TblAE2));
        ReadRows(fTables.TblAE2, {1, 0});
        fTables.TblAE2.PadToMinRows();
    }

    void ReadPileAndLoads()
    {
        fData.Tolerance = fWords.ReadFloat();
        fData.PLength = fWords.ReadFloat();
        // An earlier layout had no head coordinate: four values on the line.
        fData.HeadCoord = fWords.CurrentLineWordCount() == 5 ? fWords.ReadFloat() : 0;
        fData.OD = fWords.ReadFloat();
        fData.Tiparea = fWords.ReadFloat();

        fData.Ntipmove = ReadOptionalRows(fTables.TblTipMove) ? 1 : 0;
        fData.Ntopload = ReadOptionalRows(fTables.TblTopload) ? 1 : 0;
        if (fData.Ntopload == 1) {
            fData.Nloadmethod = 2;
            fData.TipMovementsWithLoads = fData.Ntipmove == 1;
            fData.Ntipmove = 0;
        } else {
            fData.Nloadmethod = fData.Ntipmove == 1 ? 1 : 0;
        }

        TGridTableChart& settlements = fTables.TblSettlement2;
        settlements.SetRowCount(ReadCount(settlements));
        fData.downdrag = settlements.RowCount() > 0 ? 1 : 0;
        ReadRows(settlements, {0, 1});
        if (fData.downdrag == 1)
            settlements.PadToMinRows();
    }

    // A one-column table whose count 0 means the table is not used; true when it has rows.
    bool ReadOptionalRows(TGridTable& table)
    {
        table.SetRowCount(ReadCount(table));
        for (int row = 0; row < table.RowCount(); ++row)
            table.SetFloatValue(0, row, fWords.ReadFloat());
        if (table.RowCount() == 0)
            return false;
        table.PadToMinRows();
        return true;
    }

    // The switches hold 0 or 1 from here on, as the factors were read or not.
    void ReadFactors()
    {
        fData.ModTZ = fWords.ReadInteger() > 0 ? 1 : 0;
        if (fData.ModTZ == 1) {
            TGridTableChart& factors = fTables.TblTZFactors2;
            factors.SetRowCount(ReadCount(factors));
            fData.USETZFactor = factors.RowCount() > 0;
            ReadRows(factors, {0, 1, 2});
            factors.PadToMinRows();
        }
        fData.ModQw = fWords.ReadInteger() == 1 ? 1 : 0;
        if (fData.ModQw == 1) {
            fData.QFactor = fWords.ReadFloat();
            fData.wFactor = fWords.ReadFloat();
        }
    }

    // Every row of the table, the values of a row going to the columns in the order given.
    template <class Table>
    void ReadRows(Table& table, std::initializer_list<int> columns)
    {
        for (int row = 0; row < table.RowCount(); ++row)
            for (int column : columns)
                table.SetFloatValue(column, row, fWords.ReadFloat());
    }

    static TGridTableChart& Nested(const TGridTableChart& table, int column, int row)
    {
        TGridTableChart* nested = table.GetDataValue(column, row);
        Require(nested != nullptr, "Every row of the table has a nested table");
        return *nested;
    }

    TProgramData& fData;
    TInputTables& fTables;
    TWordReader& fWords;
};

}  // namespace

std::unique_ptr<TProgramData> TProgramData::CreateFromFile(TInputTables& tables, IMainWindowHooks* window,
                                                           const std::string& name, int version)
{
    std::unique_ptr<TProgramData> data(new TProgramData(tables, window, ToBeRead{}));
    if (version <= 1)
        data->CreateFromFilev4(name);
    else
        data->ReadFile(name, version);
    return data;
}

void TProgramData::CreateFromFilev4(const std::string& name)
{
    ReadFile(name, 1);
}

void TProgramData::ReadFile(const std::string& name, int version)
{
    fFileName = name;
    fUnits = 1;
    fReadIncomplete = false;
    fTables.Empty();
    try {
        TWordReader words(name);
        ProjectFileReader reader(*this, fTables, words);
        if (version <= 1)
            reader.ReadCurrentFormat();
        else
            reader.ReadOlderFormat(version);
    } catch (const EInOutError& error) {
        ReportReadError(error.what());
    } catch (const std::bad_alloc&) {
        ReportReadError(OutOfMemoryText);
    }
    fTables.GrowToMinRows();
    fTables.SetDataChanged(false);
}

void TProgramData::ReportReadError(const std::string& message)
{
    fReadIncomplete = true;
    if (fWindow != nullptr)
        fWindow->ShowReadError(message);
}
