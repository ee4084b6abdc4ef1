/*
 * Builds the whole input schema as plain data and then pours it into the grid tables. Factory
 * functions return one TableDefinition per table, made of ColumnDefinition values from Float,
 * Enumeration, NestedTables and Hidden. DefineInputTables hands each definition to Define, which
 * sets the scalar settings, sets the chart settings only for chart tables, and then appends the
 * columns in order through AddColumn. ApplyStartUpSettings must run afterwards, because it hides
 * columns by their index in that order. Row tables name their nested templates by identifier, so
 * those identifiers must match the template constants.
 */
#include "input_table_schema.h"

#include <cstdint>
#include <string>
#include <vector>

#include "input_tables.h"

namespace {

// Which fields count depends on type: AddColumn reads units and defaultValue only for Float, names
// only for Enumeration and templates only for Table, while heading and visible apply to all three.
struct ColumnDefinition {
    enum class Type { Enumeration, Float, Table };
    Type type;
    std::vector<std::string> heading{};
    std::string units{};  // unit code of a float column; empty for a number without unit
    long double defaultValue = 0;
    bool visible = true;
    std::vector<std::string> names{};       // kinds of an enumeration column, from kind 1
    std::vector<std::int32_t> templates{};  // Identifier of the template of each kind of column 0
};

// The heading parts are kept as given, one entry each. An empty units string means a plain number,
// and the default value is 0 unless one is given.
ColumnDefinition Float(std::vector<std::string> heading, std::string units = "", long double defaultValue = 0)
{
    return {.type = ColumnDefinition::Type::Float,
            .heading = std::move(heading),
            .units = std::move(units),
            .defaultValue = defaultValue};
}

// Takes the definition by value and returns it with visible cleared, so a column of any type can
// start hidden.
ColumnDefinition Hidden(ColumnDefinition column)
{
    column.visible = false;
    return column;
}

ColumnDefinition Enumeration(std::string heading, std::vector<std::string> names)
{
    return {.type = ColumnDefinition::Type::Enumeration, .heading = {std::move(heading)}, .names = std::move(names)};
}

// The identifiers follow the order of column 0's kinds. In SoilLayers the fifth kind, Driven Pile
// in Clay (API), takes the fifth entry, ClayAPITemplate (9).
ColumnDefinition NestedTables(std::string heading, std::vector<std::int32_t> templateIdentifiers)
{
    return {.type = ColumnDefinition::Type::Table,
            .heading = {std::move(heading)},
            .templates = std::move(templateIdentifiers)};
}

// The preview chart of a table window: which column runs along which axis.
struct Chart {
    bool visible = false;
    int xColumn = 0;
    int yColumn = 0;
};
// The second column drawn against the first, which runs down the vertical axis.
constexpr Chart SecondAgainstFirst{.visible = true, .xColumn = 1, .yColumn = 0};

// Define applies getDataFromFile, chart and invertedYAxis only when the table's family has a
// chart. For the two plain tables they keep their defaults and are ignored.
struct TableDefinition {
    std::int32_t identifier;
    std::string caption;
    int minRows;
    int maxRows;
    std::vector<ColumnDefinition> columns;
    std::string topLeft{};
    // Settings of the chart family's window.
    bool getDataFromFile = false;
    Chart chart{};
    bool invertedYAxis = false;
};

// The columns shared by the four layer-data tables; they differ only in a few headings and in
// the default residual ratio.
std::vector<ColumnDefinition> LayerDataColumns(std::vector<std::string> column4Heading, std::string zPeakHeading,
                                               std::string residualHeading, long double residualDefault)
{
    // This order fixes the indexes that ApplyStartUpSettings hides by: 0 unit weight, 1 shear
    // strength, 2 e50, 3 friction angle, 4 the varying heading, 5 Z peak, 6 residual, 7 side
    // friction, 8 tip resistance, 9 Dummy. Clay, for example, hides 3 to 6, so its second Friction
    // Angle heading at 4 stays out of sight.
    return {
        Float({"Effective Unit ", "Weight,"}, "F/L^3"),
        Float({"Undrained Shear", "Strength,"}, "F/L^2"),
        Float({"e50"}),
        Float({"Friction ", "Angle (Deg.)"}),
        Float(std::move(column4Heading)),
        Float({std::move(zPeakHeading)}, "L"),
        Float({std::move(residualHeading)}, "", residualDefault),
        Float({"Ultimate Unit", "Side Friction,"}, "F/L^2"),
        Float({"Ultimate Unit", "Tip Resistance,"}, "F/L^2"),
        Hidden(Float({"Dummy"})),
    };
}

const char* const LayerTopLeft = "Location, 1=Top, 2=Bottom";

// Identifiers of the chart tables, by which the row tables name their templates.
constexpr std::int32_t ClayTemplate = 1;
constexpr std::int32_t SandTemplate = 2;
constexpr std::int32_t TZCurveTemplate = 4;
constexpr std::int32_t ClayAPITemplate = 9;
constexpr std::int32_t SandAPITemplate = 10;

TableDefinition SoilLayers()
{
    // Column 2 gets one template per soil type, in the order of the six names. The drilled-shaft
    // kinds 3 and 4 reuse the clay and sand templates 1 and 2, while the API kinds have their own.
    return {.identifier = 0,
            .caption = "Soil Layers",
            .minRows = 1,
            .maxRows = 30,
            .columns = {Enumeration("Soil Type" + std::string(58, ' '),  // the blanks widen the column
                                    {"Driven Pile in Clay (Coyle & Reese)", "Driven Pile in Sand (Mosher)",
                                     "Drilled Shaft in Clay (Reese & O'Neill)",
                                     "Drilled Shaft in Sand (Reese & O'Neill)", "Driven Pile in Clay (API)",
                                     "Driven Pile in Sand (API)"}),
                        Float({"Bottom of Layer"}, "L"),
                        NestedTables("Layer Data", {ClayTemplate, SandTemplate, ClayTemplate, SandTemplate,
                                                    ClayAPITemplate, SandAPITemplate})}};
}

TableDefinition ClayLayerData()
{
    // Exactly two rows, the top and the bottom of the layer; the residual column defaults to 0.9.
    return {.identifier = ClayTemplate,
            .caption = "Clay Layer Data",
            .minRows = 2,
            .maxRows = 2,
            .columns = LayerDataColumns({"Friction ", "Angle (Deg.)"}, "Z peak", "t res", 0.9L),
            .topLeft = LayerTopLeft};
}

TableDefinition SandLayerData()
{
    return {.identifier = SandTemplate,
            .caption = "Sand Layer Data",
            .minRows = 2,
            .maxRows = 2,
            .columns = LayerDataColumns({"Blow Counts ", "(optional)"}, "Z peak", "t residual", 0.9L),
            .topLeft = LayerTopLeft};
}

TableDefinition ClayAPILayerData()
{
    // Here the residual defaults to 0 rather than 0.9, because the note added in
    // ApplyStartUpSettings says that zero selects the default ratio of 0.9.
    return {.identifier = ClayAPITemplate,
            .caption = "Clay Layer Data",
            .minRows = 2,
            .maxRows = 2,
            .columns = LayerDataColumns({"Blow Counts ", "(optional)"}, "Z peak (*)", "tres/tmax (**)", 0),
            .topLeft = LayerTopLeft};
}

TableDefinition SandAPILayerData()
{
    return {.identifier = SandAPITemplate,
            .caption = "Sand Layer Data",
            .minRows = 2,
            .maxRows = 2,
            .columns = LayerDataColumns({"Blow Counts ", "(optional)"}, "Z peak (*)", "t residual", 0.9L),
            .topLeft = LayerTopLeft};
}

TableDefinition TZDepths()
{
    // In column 1, each depth row nests its own copy of the single t-z curve template (identifier
    // 4).
    return {.identifier = 3,
            .caption = "Depths for User-Defined t-z Curves",
            .minRows = 2,
            .maxRows = 100,
            .columns = {Float({"Depth below ground surface, "}, "L"),
                        NestedTables("t-z Data  (click each button for data entry)  ", {TZCurveTemplate})}};
}

TableDefinition TZCurve()
{
    // The chart puts column 1, z, on the horizontal axis and column 0, t, on the vertical axis.
    return {.identifier = TZCurveTemplate,
            .caption = "t-z curve",
            .minRows = 2,
            .maxRows = 100,
            .columns = {Float({"Load Transfer (t),"}, "F/L^2"), Float({"Pile Movement (z),"}, "L")},
            .getDataFromFile = true,
            .chart = SecondAgainstFirst};
}

TableDefinition QwCurve()
{
    return {.identifier = 5,
            .caption = "Tip Load vs. Tip Movement",
            .minRows = 2,
            .maxRows = 50,
            .columns = {Float({"Total Tip Load (Q),"}, "F"), Float({"Tip Movement (w),"}, "L")},
            .getDataFromFile = true,
            .chart = SecondAgainstFirst};
}

TableDefinition SettlementProfile()
{
    // Depth is column 0 and so runs down the vertical axis, which is inverted here and in the next
    // two tables.
    return {.identifier = 6,
            .caption = "Soil Settlement Profile",
            .minRows = 2,
            .maxRows = 100,
            .columns = {Float({"Depth,"}, "L"), Float({"Settlement,"}, "L")},
            .getDataFromFile = true,
            .chart = SecondAgainstFirst,
            .invertedYAxis = true};
}

TableDefinition TZFactors()
{
    // Both multipliers default to 1.
    return {.identifier = 7,
            .caption = "Modification Factors on t-z Curves",
            .minRows = 2,
            .maxRows = 50,
            .columns = {Float({"Depth"}, "L"), Float({"t-Multiplier"}, "", 1), Float({"z-Multiplier"}, "", 1)},
            .getDataFromFile = true,
            .chart = SecondAgainstFirst,
            .invertedYAxis = true};
}

TableDefinition AxialStiffness()
{
    return {.identifier = 8,
            .caption = "Axial Stiffness (AE) of Pile Sections",
            .minRows = 2,
            .maxRows = 50,
            .columns = {Float({"Depth (from pile top)"}, "L"), Float({"Axial Stiffness  AE,"}, "F")},
            .getDataFromFile = true,
            .chart = SecondAgainstFirst,
            .invertedYAxis = true};
}

// The two plain tables; their identifiers belong to the plain family's own list.
TableDefinition TipMovements()
{
    return {.identifier = 179,
            .caption = "Tip Movements",
            .minRows = 2,
            .maxRows = 100,
            .columns = {Float({"Tip Movement, "}, "L")}};
}

TableDefinition PileHeadLoads()
{
    return {.identifier = 10,
            .caption = "Pile-Head Loads",
            .minRows = 1,
            .maxRows = 50,
            .columns = {Float({"Axial Load at Pile Head"}, "F")}};
}

// Each case appends a column of the matching class at the end and points column at it, so the
// heading and visibility set after the switch land on the new column. The template keyword is
// needed because AddColumn is a member template of a dependent type.
template <class F>
void AddColumn(BasicGridTable<F>& table, const ColumnDefinition& definition)
{
    BasicColumn<F>* column = nullptr;
    switch (definition.type) {
    case ColumnDefinition::Type::Enumeration: {
        auto& kinds = table.template AddColumn<BasicEnumColumn<F>>();
        kinds.SetNames(definition.names);
        column = &kinds;
        break;
    }
    case ColumnDefinition::Type::Float: {
        auto& values = table.template AddColumn<BasicFloatColumn<F>>();
        values.UnitsString = definition.units;
        values.Default = definition.defaultValue;
        column = &values;
        break;
    }
    case ColumnDefinition::Type::Table: {
        // The template list already holds one empty entry per kind of column 0.
        BasicGridTableList<F>& templates = table.template AddColumn<BasicTableColumn<F>>().Templates();
        // Clearing first leaves the list holding exactly the definition's identifiers, in their
        // order, with no pre-filled entries ahead of them.
        while (templates.Count() > 0)
            templates.Delete(0);
        for (std::int32_t identifier : definition.templates)
            templates.AddByIdent(identifier);
        column = &table.GetColumn(table.ColCount() - 1);
        break;
    }
    }
    column->Heading() = definition.heading;
    column->Visible = definition.visible;
}

template <class F>
void Define(BasicGridTable<F>& table, const TableDefinition& definition)
{
    // Scalar settings come first, then the columns in definition order. The table should start
    // with no columns, since the indexes used by ApplyStartUpSettings assume that column 0 is the
    // first one added here.
    table.SetIdentifier(definition.identifier);
    table.Caption = definition.caption;
    table.SetMinRows(definition.minRows);
    table.SetMaxRows(definition.maxRows);
    table.TopLeft = definition.topLeft;
    // if constexpr keeps the chart fields out of the plain tables' instantiations, so the
    // static_cast is compiled only for chart tables.
    if constexpr (F::HasChart) {
        auto& chartTable = static_cast<TGridTableChart&>(table);
        chartTable.GetDataFromFile = definition.getDataFromFile;
        chartTable.VisibleChart = definition.chart.visible;
        chartTable.Xcolumn = definition.chart.xColumn;
        chartTable.Ycolumn = definition.chart.yColumn;
        chartTable.InvertedYAxis = definition.invertedYAxis;
    }
    for (const ColumnDefinition& column : definition.columns)
        AddColumn(table, column);
}

template <class F>
void ApplyStartUpSetting(BasicGridTable<F>& table, std::string comments, std::initializer_list<int> hiddenColumns)
{
    // Replaces the comments and hides each listed column by index; an empty list hides nothing.
    // Every index must be below the column count that Define gave the table.
    table.Comments = std::move(comments);
    for (int column : hiddenColumns)
        table.GetColumn(column).Visible = false;
}

}  // namespace

void DefineInputTables(TInputTables& tables)
{
    // The template tables get their identifiers here, and these must be the same ones that
    // SoilLayers and TZDepths list in their nested-table columns.
    Define(tables.D2, SoilLayers());
    Define(tables.tblDataClay2, ClayLayerData());
    Define(tables.tblDataSand2, SandLayerData());
    Define(tables.TblTZDepth2, TZDepths());
    Define(tables.TblTZCurves2, TZCurve());
    Define(tables.TblQwcurve2, QwCurve());
    Define(tables.TblSettlement2, SettlementProfile());
    Define(tables.TblTZFactors2, TZFactors());
    Define(tables.TblAE2, AxialStiffness());
    Define(tables.tblDataClayAPI, ClayAPILayerData());
    Define(tables.tblDataSandAPI, SandAPILayerData());
    Define(tables.TblTipMove, TipMovements());
    Define(tables.TblTopload, PileHeadLoads());
}

void ApplyStartUpSettings(TInputTables& tables)
{
    // A carriage return breaks lines in the comment text, and the API notes are appended to this
    // shared note.
    const std::string layerNote = "Enter data for the top and the bottom of each layer. \r"
                                  "Linear interpretation will be used for any depth between the top and the bottom.";
    const std::string zPeakNote = "\r(*) Enter zero to use Default (Z peak = 0.01 D)";
    const std::string residualNote = "\r(**) Enter zero to use Default (tres/tmax = 0.9)";

    // The hidden columns pass to every layer's copy of a template.
    ApplyStartUpSetting(tables.tblDataClay2, layerNote, {3, 4, 5, 6});
    ApplyStartUpSetting(tables.tblDataSand2, layerNote, {1, 2, 5, 6});
    // Clay API keeps Z peak (5) and residual (6) visible and adds both notes, since zero selects
    // their defaults. Sand API hides the residual and adds only the Z peak note.
    ApplyStartUpSetting(tables.tblDataClayAPI, layerNote + zPeakNote + residualNote, {3, 4});
    ApplyStartUpSetting(tables.tblDataSandAPI, layerNote + zPeakNote, {1, 2, 6});
    ApplyStartUpSetting(tables.TblTipMove, "Values should be entered in increasing\rorder of magnitude\r", {});
    ApplyStartUpSetting(tables.TblTopload,
                        "Enter a positive number for Compression Load \rEnter a negative number for Uplift Load \r",
                        {});
}
