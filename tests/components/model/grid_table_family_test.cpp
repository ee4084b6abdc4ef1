// Where the two table families differ.
#include <gtest/gtest.h>

#include "grid_table.h"
#include "grid_table_chart.h"
#include "table_fakes.h"

namespace {

// Clay and sand each have three float columns and MinRows 2, and sand has an extra enumeration
// column. The outer table's column 0 picks the kind, and column 1 holds nested tables copied from
// template 0 or 1. Row 0 starts as kind 1, so its nested table is a clay copy, which gets 10 at
// column 0 row 0 and 30 at column 2 row 1. The template keyword is needed because Table is a
// dependent type.
template <class Table, class Float, class Enum, class Nested>
struct Layers {
    Layers()
    {
        for (Table* t : {&clay, &sand}) {
            t->SetMinRows(2);
            for (int c = 0; c < 3; ++c)
                t->template AddColumn<Float>();
        }
        clay.Caption = "Clay";
        sand.Caption = "Sand";
        sand.template AddColumn<Enum>();
        auto& kinds = table.template AddColumn<Enum>();
        kinds.SetNames({"Clay", "Sand"});
        auto& nested = table.template AddColumn<Nested>();
        nested.Templates().SetElements(0, &clay);
        nested.Templates().SetElements(1, &sand);
        table.SetRowCount(1);
        Table* layer = table.GetDataValue(1, 0);
        layer->SetFloatValue(0, 0, 10);
        layer->SetFloatValue(2, 1, 30);
    }
    Table clay;
    Table sand;
    Table table;
};

}  // namespace

TEST(GridTableFamilies, TemplatesNameOnlyTablesOfTheirOwnFamily)
{
    TGridTableChart chart;
    TGridTable plain;
    // This gives the plain table the same identifier as the chart table, so the lookups below show
    // that each list searches only its own family.
    plain.SetIdentifier(chart.Identifier());  // identifiers of the two families overlap
    TGridTableList plainTemplates;
    plainTemplates.AddByIdent(chart.Identifier());
    EXPECT_EQ(plainTemplates.GetElements(0), &plain);
    TGridTableListChart chartTemplates;
    chartTemplates.AddByIdent(chart.Identifier());
    EXPECT_EQ(chartTemplates.GetElements(0), &chart);
    chartTemplates.Add(&chart);
    EXPECT_EQ(chartTemplates.GetElements(1), &chart);
    // A null entry is kept as a slot with table index -1, and so is an identifier that names no
    // table (-7). Only an index past the last slot raises EListError.
    chartTemplates.Add(nullptr);
    EXPECT_EQ(chartTemplates.GetTableIndex(2), -1);
    EXPECT_EQ(chartTemplates.GetElements(2), nullptr);
    chartTemplates.AddByIdent(-7);
    EXPECT_EQ(chartTemplates.GetElements(3), nullptr);
    EXPECT_THROW(chartTemplates.GetElements(4), EListError);
}

TEST(GridTableFamilies, ChartTablesCarryValuesAcrossAKindChange)
{
    Layers<TGridTableChart, TFloatColumnChart, TEnumColumnChart, TTableColumnChart> layers;
    // Setting row 0 to kind 2 turns its clay layer into sand.
    layers.table.SetIntValue(0, 0, 2);
    TGridTableChart* layer = layers.table.GetDataValue(1, 0);
    EXPECT_EQ(layer->Caption, "Sand");
    EXPECT_EQ(layer->ColCount(), 4);
    // The chart family carries values across the kind change. Floats at the same positions keep 10
    // and 30, and sand's extra enumeration column starts at kind 1.
    EXPECT_EQ(layer->GetFloatValue(0, 0), 10);
    EXPECT_EQ(layer->GetFloatValue(2, 1), 30);
    EXPECT_EQ(layer->GetIntValue(3, 0), 1);
    EXPECT_EQ(layers.sand.GetColumn(0).Count(), 0);  // the template is not changed
}

TEST(GridTableFamilies, PlainTablesStartAFreshCopyOnAKindChange)
{
    Layers<TGridTable, TFloatColumn, TEnumColumn, TTableColumn> layers;
    layers.table.SetIntValue(0, 0, 2);
    TGridTable* layer = layers.table.GetDataValue(1, 0);
    EXPECT_EQ(layer->Caption, "Sand");
    // The plain family instead builds the sand copy afresh, so the values written under clay read
    // back as zero.
    EXPECT_EQ(layer->GetFloatValue(0, 0), 0);
    EXPECT_EQ(layer->GetFloatValue(2, 1), 0);
}

TEST(GridTableFamilies, ChartCopiesTakeTheChartSettings)
{
    TGridTableChart source;
    source.SetMinRows(2);
    source.SetMaxRows(100);
    source.SetRowGroup(2);
    source.VisibleChart = true;
    source.Xcolumn = 1;
    source.InvertedYAxis = true;
    source.GetDataFromFile = true;
    source.HardwiredButton = true;
    // The copy has no owner and gets ID 5. It takes the chart settings except HardwiredButton, and
    // its RowGroup is back to 1. Its row count is the source's MinRows, 2.
    auto copy = TGridTableChart::CreateCopy(nullptr, source, 5);
    EXPECT_TRUE(copy->VisibleChart);
    EXPECT_EQ(copy->Xcolumn, 1);
    EXPECT_TRUE(copy->InvertedYAxis);
    EXPECT_TRUE(copy->GetDataFromFile);
    EXPECT_FALSE(copy->HardwiredButton);
    EXPECT_EQ(copy->RowGroup(), 1);
    EXPECT_EQ(copy->RowCount(), 2);
    EXPECT_EQ(copy->ID(), 5);
}

TEST(GridTableFamilies, RowButtonsForNoRowsOnlyInTheChartFamily)
{
    TGridTableChart chart;
    chart.AddColumn<TTableColumnChart>();
    chart.SetRowCount(2);
    TGridTable plain;
    plain.AddColumn<TTableColumn>();
    plain.SetRowCount(2);
    FakeControlParent parent;
    // A request for zero buttons is accepted quietly by the chart family, while the plain family
    // raises "ACount 0".
    chart.GetColumn(0).AllocateControls(&parent, 1, 0);
    EXPECT_TRUE(parent.buttons.empty());
    try {
        plain.GetColumn(0).AllocateControls(&parent, 1, 0);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "ACount 0");
    }
}

TEST(GridTableFamilies, FocusOnARowControlSelectsItsCellInTheFamilysOrder)
{
    FakeWindowFactory<TGridTableChart> chartWindows;
    FakeWindowFactory<TGridTable> plainWindows;
    TGridTableChart chart;
    TGridTable plain;
    TGridTableChart chartTemplate;
    chartTemplate.AddColumn<TFloatColumnChart>();
    TGridTable plainTemplate;
    plainTemplate.AddColumn<TFloatColumn>();
    chart.AddColumn<TFloatColumnChart>().Heading() = {"a", "b"};
    chart.AddColumn<TEnumColumnChart>();
    auto& chartNested = chart.AddColumn<TTableColumnChart>();
    chartNested.Templates().SetElements(0, &chartTemplate);
    plain.AddColumn<TFloatColumn>().Heading() = {"a", "b"};
    plain.AddColumn<TEnumColumn>();
    auto& plainNested = plain.AddColumn<TTableColumn>();
    plainNested.Templates().SetElements(0, &plainTemplate);
    chart.SetRowCount(3);
    plain.SetRowCount(3);

    chart.ColumnEnterControl(chart.GetColumn(1), 2);  // closed window: nothing happens
    chart.Show();
    plain.Show();
    chart.ColumnEnterControl(chart.GetColumn(1), 2);
    plain.ColumnEnterControl(plain.GetColumn(1), 2);
    // Data row 2 appears as grid row 4 below the two heading rows. The chart family selects the
    // row first and the column second, and the plain family does the reverse.
    EXPECT_EQ(chartWindows.windows[0]->selections, (std::vector<std::string>{"row 4", "column 2"}));
    EXPECT_EQ(plainWindows.windows[0]->selections, (std::vector<std::string>{"column 2", "row 4"}));

    // A chart row button's click selects its cell as well; a plain one's does not.
    chartNested.ButtonClick(1);
    plainNested.ButtonClick(1);
    EXPECT_EQ(chartWindows.windows[0]->selections.back(), "column 3");
    // The plain window's last selection is still the earlier row 4, so the plain button click
    // added none.
    EXPECT_EQ(plainWindows.windows[0]->selections.back(), "row 4");
}

TEST(GridTableFamilies, UpdaterClosesAnOpenPlainWindowAsTheUserWould)
{
    FakeWindowFactory<TGridTable> windows;
    TGridTable table;
    table.AddColumn<TFloatColumn>();
    // With no window open, Updater does nothing. With an open plain window, it asks for the window
    // to close once.
    table.Updater();
    EXPECT_TRUE(windows.windows.empty());
    table.Show();
    table.Updater();
    EXPECT_EQ(windows.windows[0]->closeRequests, 1);
}

TEST(GridTableFamilies, EachFamilyConvertsWithItsOwnUnitCodes)
{
    TGridTable plain;
    auto& mass = plain.AddColumn<TFloatColumn>();
    // The same "F4" code gets a different label in each family, "lb-sec2/in" for plain and "lbs4"
    // for chart. Each starting value is chosen so that its family's conversion to system 2 gives
    // 1.
    mass.UnitsString = "F4";
    mass.Heading() = {"Mass,"};
    TGridTableChart chart;
    auto& force = chart.AddColumn<TFloatColumnChart>();
    force.UnitsString = "F4";
    force.Heading() = {"Mass,"};
    plain.SetRowCount(1);
    chart.SetRowCount(1);
    plain.SetFloatValue(0, 0, 5.7101483L);
    chart.SetFloatValue(0, 0, 224.8089237L);
    EXPECT_EQ(mass.GetDisplayHeadings(0), "Mass, (lb-sec2/in)  ");
    EXPECT_EQ(force.GetDisplayHeadings(0), "Mass, (lbs4)  ");
    plain.SetUnits(2);
    chart.SetUnits(2);
    EXPECT_EQ(mass.GetDisplayHeadings(0), "Mass, (Mg)  ");
    EXPECT_NEAR(static_cast<double>(plain.GetFloatValue(0, 0)), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(chart.GetFloatValue(0, 0)), 1.0, 1e-15);
}
