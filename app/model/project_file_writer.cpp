// The writer of the project file. The computation library reads the file line by line, so the
// line structure is kept exactly: one record's values per line, CR LF line ends, reals in the
// general form with "." whatever the user's separator, layer depths in the long form.

#include <array>
#include <filesystem>
#include <vector>

#include "atomic_file.h"
#include "dax_const.h"
#include "general_format.h"
#include "in_out_error.h"
#include "input_tables.h"
#include "program_data.h"

namespace {

const char* const LineEnd = "\r\n";

std::string Real(long double value)
{
    return FormatGeneral(value, 8, '.');
}

// The fields of a layer-data line: the layer-data column of each field, and by soil type which
// fields carry a value; the others are written as "0.0".
constexpr std::array<int, 9> LayerFieldColumns{0, 1, 3, 2, 4, 5, 6, 7, 8};
constexpr std::array<std::array<bool, 9>, 6> LayerFieldWritten{{
    {true, true, false, true, true, false, false, true, true},   // 1 driven pile in clay
    {true, false, true, true, true, false, false, true, true},   // 2 driven pile in sand
    {true, true, false, true, true, false, false, true, true},   // 3 drilled shaft in clay
    {true, false, true, true, true, false, false, true, true},   // 4 drilled shaft in sand
    {true, true, false, true, true, true, true, true, true},     // 5 driven pile in clay, API
    {true, false, true, true, true, true, false, true, true},    // 6 driven pile in sand, API
}};

// The rows of a table that are data, in order: rows added only to bring a table read from a file
// to its minimum are left out until the user fills them.
template <class Table>
std::vector<int> DataRows(const Table& table)
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(table.DataRowCount()));
    for (int row = 0; row < table.RowCount(); ++row)
        if (!table.IsFillerRow(row))
            rows.push_back(row);
    return rows;
}

// One line of text after another, each closed by CR LF.
class TextLines {
public:
    void Line(const std::string& text)
    {
        fText += text;
        fText += LineEnd;
    }
    void Count(int count) { Line(std::to_string(count)); }
    // A switch line: " 0" or " 1".
    void Switch(bool on) { Line(on ? " 1" : " 0"); }
    // One line per data row, the row's values in the columns given, separated by one blank.
    template <class Table>
    void Rows(const Table& table, std::initializer_list<int> columns)
    {
        for (int row : DataRows(table)) {
            std::string line;
            for (int column : columns) {
                if (!line.empty())
                    line += ' ';
                line += Real(table.GetFloatValue(column, row));
            }
            Line(line);
        }
    }
    // The count and the rows of a table in use, else the switch line " 0".
    template <class Table>
    void OptionalRows(bool used, const Table& table, std::initializer_list<int> columns)
    {
        if (!used) {
            Switch(false);
            return;
        }
        Count(table.DataRowCount());
        Rows(table, columns);
    }
    const std::string& Text() const { return fText; }

private:
    std::string fText;
};

// A title typed with line breaks would spill into the next record: each break becomes a blank.
std::string SingleLine(const std::string& title)
{
    std::string line;
    line.reserve(title.size());
    for (std::size_t i = 0; i < title.size(); ++i) {
        if (title[i] == '\r' && i + 1 < title.size() && title[i + 1] == '\n')
            continue;
        line += title[i] == '\r' || title[i] == '\n' ? ' ' : title[i];
    }
    return line;
}

std::string LayerDataLine(const TGridTableChart& layer, int row, int soilType)
{
    RequireFmt<EInOutError>(soilType >= 1 && soilType <= 6, "Soil type %d is not one of 1 to 6.", soilType);
    const std::array<bool, 9>& written = LayerFieldWritten[soilType - 1];
    std::string line;
    for (std::size_t field = 0; field < LayerFieldColumns.size(); ++field) {
        if (!written[field]) {
            line += "0.0  ";
            continue;
        }
        line += Real(layer.GetFloatValue(LayerFieldColumns[field], row));
        if (field + 1 < LayerFieldColumns.size())
            line += ' ';
    }
    return line;
}

void WriteSoilLayers(TextLines& text, const TGridTableChart& layers)
{
    const std::vector<int> rows = DataRows(layers);
    text.Count(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string top = i == 0 ? "0.0" : FormatLongForm(layers.GetFloatValue(1, rows[i - 1]));
        text.Line(std::to_string(i + 1) + ' ' + std::to_string(layers.GetIntValue(0, rows[i])) + ' ' + top + ' '
                  + FormatLongForm(layers.GetFloatValue(1, rows[i])));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = rows[i];
        // Rows beyond the top and the bottom of the layer are dropped, and the layer is numbered
        // as its line.
        TGridTableChart* layer = layers.GetDataValue(2, row);
        Require(layer != nullptr, "Every soil layer has a layer-data table");
        layer->SetID(static_cast<std::int32_t>(i + 1));
        layer->SetRowCount(layer->MinRows());
        const int soilType = layers.GetIntValue(0, row);
        text.Line(LayerDataLine(*layer, 0, soilType));
        text.Line(LayerDataLine(*layer, 1, soilType));
    }
}

}  // namespace

std::string TProgramData::ProjectText()
{
    Ntipmove = Nloadmethod == 1 || (Nloadmethod == 2 && TipMovementsWithLoads) ? 1 : 0;
    Ntopload = Nloadmethod == 2 ? 1 : 0;

    TextLines text;
    text.Line(SingleLine(Title));
    text.Line(std::to_string(NINC) + ' ' + std::to_string(LSO) + ' ' + std::to_string(fUnits));
    METHODTZ = UserTz ? 2 : 1;
    METHODQW = UserQw ? 2 : 1;
    text.Line(std::to_string(METHODTZ) + ' ' + std::to_string(METHODQW) + ' ');
    METHOD = UserTz && UserQw ? 1 : 2;

    if (METHODTZ == 2) {
        const TGridTableChart& depths = fTables.TblTZDepth2;
        const std::vector<int> rows = DataRows(depths);
        text.Count(static_cast<int>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TGridTableChart* curve = depths.GetDataValue(1, rows[i]);
            Require(curve != nullptr, "Every depth has a t-z curve");
            text.Line(std::to_string(i + 1) + ' ' + Real(depths.GetFloatValue(0, rows[i])) + ' '
                      + std::to_string(curve->DataRowCount()));
            text.Rows(*curve, {0, 1});
        }
    }
    if (METHODQW == 2) {
        text.Count(fTables.TblQwcurve2.DataRowCount());
        text.Rows(fTables.TblQwcurve2, {0, 1});
    }
    if (METHOD == 2)
        WriteSoilLayers(text, fTables.D2);

    text.Count(fTables.TblAE2.DataRowCount());
    text.Rows(fTables.TblAE2, {1, 0});
    text.Line(Real(Tolerance) + ' ' + Real(PLength) + ' ' + Real(HeadCoord) + ' ' + Real(OD) + ' ' + Real(Tiparea));

    text.OptionalRows(Ntipmove == 1, fTables.TblTipMove, {0});
    text.OptionalRows(Ntopload == 1, fTables.TblTopload, {0});
    text.OptionalRows(downdrag == 1, fTables.TblSettlement2, {0, 1});
    text.Switch(ModTZ == 1);
    if (ModTZ == 1) {
        text.Count(fTables.TblTZFactors2.DataRowCount());
        text.Rows(fTables.TblTZFactors2, {0, 1, 2});
    }
    text.Switch(ModQw == 1);
    if (ModQw == 1)
        text.Line(Real(QFactor) + ' ' + Real(wFactor));
    return text.Text();
}

void TProgramData::Save()
{
    Require<EInOutError>(!fReadIncomplete,
                         "This project was not read completely from its file. Save it under another name.");
    // The companion is made whether or not the project could be written. It is an empty file
    // that nothing reads, so a folder that lets the project be written but no file be made does
    // not make the save fail; the project's own error is the one reported.
    std::exception_ptr failure;
    try {
        WriteFileAtomically(fFileName, ProjectText());
    } catch (...) {
        failure = std::current_exception();
    }
    GRLfilename = std::filesystem::path(fFileName).replace_extension(".gwi").string();
    try {
        CreateFileIfMissing(GRLfilename);
    } catch (const EInOutError&) {
    }
    if (failure)
        std::rethrow_exception(failure);
    fTables.SetDataChanged(false);
}

void TProgramData::SaveAs(const std::string& name)
{
    const std::string previousName = fFileName;
    const std::string previousCompanion = GRLfilename;
    const bool previousReadIncomplete = fReadIncomplete;
    SetFileName(name);
    try {
        Save();
    } catch (...) {
        fFileName = previousName;
        GRLfilename = previousCompanion;
        fReadIncomplete = previousReadIncomplete;
        throw;
    }
}
