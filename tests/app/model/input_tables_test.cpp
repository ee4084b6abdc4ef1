/*
 * Tests TInputTables, the set of TGridTableChart tables that hold a project's input. It checks
 * each table's identifier, caption, row limits and chart settings, and the nested per-row tables
 * made for soil layers and t-z depths. It also checks the defaults of a new factor row, and the
 * change flag and unit switch that reach into nested tables. Each test builds a fresh
 * TInputTables, in which every table starts with zero rows in units 1.
 */
#include "input_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns the indices of visible columns in ascending order, so a case can compare the whole list
// at once.
std::vector<int> VisibleColumns(const TGridTableChart& table)
{
    std::vector<int> visible;
    for (int c = 0; c < table.ColCount(); ++c)
        if (table.GetColumn(c).Visible)
            visible.push_back(c);
    return visible;
}

struct ChartTableCase {
    // A pointer to member lets one loop read each case's table from the single tables object
    // through tables.*c.table.
    TGridTableChart TInputTables::*table;
    int identifier;
    const char* caption;
    int minRows;
    int maxRows;
    bool chart;  // VisibleChart and GetDataFromFile, with the second column against the first
    bool invertedYAxis;
    int columns;
};

}  // namespace

TEST(InputTables, EveryTableHasItsIdentifierCaptionLimitsAndWindowSettings)
{
    // Chart tables plot the second column against the first, so Xcolumn is 1 for them and 0
    // otherwise, and Ycolumn is 0 in every case.
    const ChartTableCase cases[] = {
        {&TInputTables::D2, 0, "Soil Layers", 1, 30, false, false, 3},
        {&TInputTables::tblDataClay2, 1, "Clay Layer Data", 2, 2, false, false, 10},
        {&TInputTables::tblDataSand2, 2, "Sand Layer Data", 2, 2, false, false, 10},
        {&TInputTables::TblTZDepth2, 3, "Depths for User-Defined t-z Curves", 2, 100, false, false, 2},
        {&TInputTables::TblTZCurves2, 4, "t-z curve", 2, 100, true, false, 2},
        {&TInputTables::TblQwcurve2, 5, "Tip Load vs. Tip Movement", 2, 50, true, false, 2},
        {&TInputTables::TblSettlement2, 6, "Soil Settlement Profile", 2, 100, true, true, 2},
        {&TInputTables::TblTZFactors2, 7, "Modification Factors on t-z Curves", 2, 50, true, true, 3},
        {&TInputTables::TblAE2, 8, "Axial Stiffness (AE) of Pile Sections", 2, 50, true, true, 2},
        {&TInputTables::tblDataClayAPI, 9, "Clay Layer Data", 2, 2, false, false, 10},
        {&TInputTables::tblDataSandAPI, 10, "Sand Layer Data", 2, 2, false, false, 10},
    };
    TInputTables tables;
    for (const ChartTableCase& c : cases) {
        const TGridTableChart& table = tables.*c.table;
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(table.Identifier(), c.identifier);
        EXPECT_EQ(table.Caption, c.caption);
        EXPECT_EQ(table.MinRows(), c.minRows);
        EXPECT_EQ(table.MaxRows(), c.maxRows);
        EXPECT_EQ(table.RowGroup(), 1);
        EXPECT_EQ(table.VisibleChart, c.chart);
        EXPECT_EQ(table.GetDataFromFile, c.chart);
        EXPECT_EQ(table.Xcolumn, c.chart ? 1 : 0);
        EXPECT_EQ(table.Ycolumn, 0);
        EXPECT_FALSE(table.RowsOption);
        EXPECT_FALSE(table.OKCancelButtons);
        EXPECT_EQ(table.InvertedYAxis, c.invertedYAxis);
        EXPECT_EQ(table.ColCount(), c.columns);
        EXPECT_EQ(table.Units(), 1);
        EXPECT_EQ(table.RowCount(), 0);
    }
    // These two tables are checked apart from the case list, and only for the settings shown here.
    EXPECT_EQ(tables.TblTipMove.Identifier(), 179);
    EXPECT_EQ(tables.TblTipMove.Caption, "Tip Movements");
    EXPECT_EQ(tables.TblTipMove.MaxRows(), 100);
    EXPECT_EQ(tables.TblTopload.Identifier(), 10);
    EXPECT_EQ(tables.TblTopload.Caption, "Pile-Head Loads");
    EXPECT_EQ(tables.TblTopload.MinRows(), 1);
    EXPECT_EQ(tables.TblTopload.MaxRows(), 50);
    EXPECT_EQ(tables.TblTopload.Comments,
              "Enter a positive number for Compression Load \rEnter a negative number for Uplift Load \r");
}

TEST(InputTables, EachSoilTypeGivesTheLayerACopyOfItsTemplate)
{
    struct Case {
        int soilType;
        TGridTableChart TInputTables::*layerTemplate;
        std::vector<int> visibleColumns;
        long double residualDefault;
    };
    // Soil types 1 and 3 share the clay template, and 2 and 4 share the sand template. The API
    // clay template shows z peak and tres/tmax (columns 5 and 6) and defaults column 6 to 0 rather
    // than 0.9.
    const Case cases[] = {
        {1, &TInputTables::tblDataClay2, {0, 1, 2, 7, 8}, 0.9L},
        {2, &TInputTables::tblDataSand2, {0, 3, 4, 7, 8}, 0.9L},
        {3, &TInputTables::tblDataClay2, {0, 1, 2, 7, 8}, 0.9L},
        {4, &TInputTables::tblDataSand2, {0, 3, 4, 7, 8}, 0.9L},
        {5, &TInputTables::tblDataClayAPI, {0, 1, 2, 5, 6, 7, 8}, 0},
        {6, &TInputTables::tblDataSandAPI, {0, 3, 4, 5, 7, 8}, 0.9L},
    };
    TInputTables tables;
    // Row 1 is reused by every case, so each new soil type replaces that row's layer table.
    tables.D2.SetRowCount(2);
    EXPECT_EQ(tables.D2.GetColumn(0).GetEnumCount(), 6);
    EXPECT_EQ(tables.D2.GetColumn(0).GetEnumStr(5), "Driven Pile in Sand (API)");
    // The heading is "Soil Type" padded with 58 spaces.
    EXPECT_EQ(tables.D2.GetColumn(0).Heading().at(0), "Soil Type" + std::string(58, ' '));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soilType);
        const TGridTableChart& layerTemplate = tables.*c.layerTemplate;
        tables.D2.SetIntValue(0, 1, c.soilType);
        const TGridTableChart* layer = tables.D2.GetDataValue(2, 1);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->Caption, layerTemplate.Caption);
        EXPECT_EQ(layer->Comments, layerTemplate.Comments);
        EXPECT_EQ(layer->TopLeft, "Location, 1=Top, 2=Bottom");
        // The nested table's ID is its row plus one: row 1 gives ID 2, as the t-z curve in row 2
        // below gets ID 3.
        EXPECT_EQ(layer->ID(), 2);
        EXPECT_EQ(layer->RowCount(), 2);
        EXPECT_EQ(VisibleColumns(*layer), c.visibleColumns);
        EXPECT_EQ(static_cast<const TFloatColumnChart&>(layerTemplate.GetColumn(6)).Default, c.residualDefault);
        // The layer is a copy filled to its two rows (top and bottom), while the template keeps
        // zero rows.
        EXPECT_EQ(layerTemplate.RowCount(), 0);  // the template itself is never filled
    }
    EXPECT_EQ(tables.tblDataClayAPI.Comments,
              "Enter data for the top and the bottom of each layer. \rLinear interpretation will be used for any "
              "depth between the top and the bottom.\r(*) Enter zero to use Default (Z peak = 0.01 D)\r(**) Enter "
              "zero to use Default (tres/tmax = 0.9)");
}

TEST(InputTables, EveryDepthOfUserCurvesHoldsItsOwnCurve)
{
    TInputTables tables;
    tables.TblTZDepth2.SetRowCount(3);
    const TGridTableChart* curve = tables.TblTZDepth2.GetDataValue(1, 2);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->Caption, "t-z curve");
    EXPECT_EQ(curve->ID(), 3);
    EXPECT_EQ(curve->RowCount(), 2);
    EXPECT_TRUE(curve->VisibleChart);
    // Different rows return different pointers, so each depth owns its own curve.
    EXPECT_NE(curve, tables.TblTZDepth2.GetDataValue(1, 1));
}

TEST(InputTables, ANewFactorRowHoldsDepthZeroAndMultipliersOne)
{
    TInputTables tables;
    // With a row group of 1, this adds one row, filled with the defaults checked below.
    tables.TblTZFactors2.AddRowGroup();
    EXPECT_EQ(tables.TblTZFactors2.GetFloatValue(0, 0), 0);
    EXPECT_EQ(tables.TblTZFactors2.GetFloatValue(1, 0), 1);
    EXPECT_EQ(tables.TblTZFactors2.GetFloatValue(2, 0), 1);
}

TEST(InputTables, DataChangedCoversEditsOutsideTheTablesAndNestedTables)
{
    TInputTables tables;
    tables.D2.SetRowCount(1);
    EXPECT_FALSE(tables.DataChanged());
    // A change inside a layer's nested table makes the whole set report changed.
    tables.D2.GetDataValue(2, 0)->SetChanged(true);
    EXPECT_TRUE(tables.DataChanged());
    // Clearing propagates into nested tables too, as the next line checks.
    tables.SetDataChanged(false);
    EXPECT_FALSE(tables.D2.GetDataValue(2, 0)->Changed());
    tables.SetDataChanged(true);
    EXPECT_TRUE(tables.DataChanged());
    // A flag set directly on a top-level table is also cleared by SetDataChanged(false).
    tables.TblTopload.SetChanged(true);
    tables.SetDataChanged(false);
    EXPECT_FALSE(tables.DataChanged());
}

TEST(InputTables, EveryTableAndEveryNestedTableSwitchUnits)
{
    TInputTables tables;
    tables.D2.SetRowCount(1);
    // The English values are inches: 393.7007874 in is 10 m and 39.37007874 in is 1 m, hence 10
    // and 1 after the switch.
    tables.D2.SetFloatValue(1, 0, 393.7007874L);
    tables.D2.GetDataValue(2, 0)->SetFloatValue(5, 0, 39.37007874L);
    tables.TblTipMove.SetRowCount(2);
    tables.TblTipMove.SetFloatValue(0, 1, 39.37007874L);
    tables.SetUnits(2);
    EXPECT_NEAR(static_cast<double>(tables.D2.GetFloatValue(1, 0)), 10, 1e-12);
    EXPECT_NEAR(static_cast<double>(tables.D2.GetDataValue(2, 0)->GetFloatValue(5, 0)), 1, 1e-12);
    EXPECT_NEAR(static_cast<double>(tables.TblTipMove.GetFloatValue(0, 1)), 1, 1e-12);
    int inSI = 0;
    // The count of 13 matches the eleven tables of the first test plus TblTipMove and TblTopload.
    tables.ForEachTable([&inSI](const auto& table) { inSI += table.Units() == 2 ? 1 : 0; });
    EXPECT_EQ(inSI, 13);
}
