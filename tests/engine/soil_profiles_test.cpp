/*
 * Unit tests of the soil-table lookups against hand-built engine states. Each of the seven layer
 * lookups in LayerLookups runs through the same cases: interpolation inside the rows, extension
 * above them, the deeper layer at a shared boundary, a warning and status code below the last row,
 * and a data error with no rows. Separate tests cover E50At, the blow-count correlation, the
 * depth-weighted mean unit weight and overburden, the settlement profile, and the t and z
 * modification factors. States come from makeZeroState and setSoilRows, and warnings are read back
 * through ReportFile.
 */
#include "iquarvo.h"
#include "soil_profiles.h"
#include "soil_state.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

using Lookup = float (*)(const EngineState&, std::FILE*, float, std::int32_t&);

// One row of the shared table. column is a member pointer, so setTwoLayers can fill whichever
// SoilRow field the lookup reads. code is the status expected below the last row, and tableText is
// the table name printed in that lookup's warning and data-error lines.
struct LayerLookup {
    const char* name;
    Lookup lookup;
    float SoilRow::*column;
    std::int32_t code;
    std::string tableText;
};

const LayerLookup LayerLookups[] = {
    {"FrictionAngleAt", FrictionAngleAt, &SoilRow::frictionAngle, 8, "THE INPUT STRENGTH CURVE"},
    {"BlowCountAt", BlowCountAt, &SoilRow::blowCount, 8, "THE INPUT STRENGTH CURVE"},
    {"UndrainedStrengthAt", UndrainedStrengthAt, &SoilRow::strength, 5, "THE INPUT STRENGTH CURVE"},
    {"UnitSideResistanceAt", UnitSideResistanceAt, &SoilRow::unitSide, 6, "THE INPUT STRENGTH CURVE"},
    {"UnitTipResistanceAt", UnitTipResistanceAt, &SoilRow::unitTip, 7, "THE INPUT MAX. LOAD TRANSFER"},
    {"ResidualRatioAt", ResidualRatioAt, &SoilRow::residualRatio, 8, "THE INPUT STRENGTH CURVE"},
    {"PeakMovementAt", PeakMovementAt, &SoilRow::peakMovement, 8, "THE INPUT STRENGTH CURVE"},
};

// Two layers, 0 to 10 and 10 to 30, with the given column at 10, 20 (first layer) and 30, 50.
void setTwoLayers(EngineState& s, float SoilRow::*column)
{
    // Rows 2 and 3 share depth 10, so 0 to 10 is the first layer and 10 to 30 the second. Only the
    // depths are set here; the loop writes the tested column.
    SoilRow rows[4] = {{.depth = 0}, {.depth = 10}, {.depth = 10}, {.depth = 30}};
    const float values[4] = {10, 20, 30, 50};
    for (int i = 0; i < 4; ++i)
        rows[i].*column = values[i];
    setSoilRows(s, {rows[0], rows[1], rows[2], rows[3]});
}

}  // namespace

TEST(LayerPropertyLookup, InterpolatesWithinAndAboveTheRowsAndTakesTheDeeperLayerAtABoundary)
{
    struct Case {
        float depth;
        float value;
    };
    // Worked values: depth 5 lies halfway from 10 to 20, giving 15. Depth -5 extends the slope of
    // 1 per unit upward from 10, giving 5. Depth 20 lies halfway from 30 to 50, giving 40.
    const Case cases[] = {
        {-5, 5},   // above the first row the first interval's line is extended
        {0, 10},   {5, 15},
        {10, 30},  // at the boundary the deeper layer's top row
        {20, 40},
        {30, 50},  // exactly at the last row: its value, no warning
    };
    for (const LayerLookup& lookup : LayerLookups) {
        SCOPED_TRACE(lookup.name);
        // A fresh state and report for each lookup, so the empty-report check only sees that
        // lookup's output.
        auto s = makeZeroState();
        setTwoLayers(*s, lookup.column);
        ReportFile report;
        for (const Case& c : cases) {
            std::int32_t status = 0;
            EXPECT_FLOAT_EQ(lookup.lookup(*s, report.file(), c.depth, status), c.value) << "depth " << c.depth;
            EXPECT_EQ(status, 0);
        }
        // No case writes anything, including the exact depth of the last row.
        EXPECT_EQ(report.text(), "");
    }
}

TEST(LayerPropertyLookup, BelowTheLastRowWarnsSetsItsCodeAndReturnsZero)
{
    for (const LayerLookup& lookup : LayerLookups) {
        SCOPED_TRACE(lookup.name);
        auto s = makeZeroState();
        setTwoLayers(*s, lookup.column);
        ReportFile report;
        std::int32_t status = 0;
        // Depth 31 is one unit below the last row at 30. The lookup returns 0 rather than
        // extrapolating, and the depth appears as " 0.31E+02" in the warning.
        EXPECT_EQ(lookup.lookup(*s, report.file(), 31.0f, status), 0.0f);
        EXPECT_EQ(status, lookup.code);
        std::string expected = expectedWarning(" 0.31E+02", lookup.tableText);
        // For the lookup whose code equals QuarvoStatusSideResistanceBeyondTable, the report first
        // holds a line with the row count 4 and the last depth 30.
        if (lookup.code == QuarvoStatusSideResistanceBeyondTable)
            expected = "           4   3.0000000E+01\r\n" + expected;  // the row count and the last depth first
        EXPECT_EQ(report.text(), expected);
    }
}

TEST(LayerPropertyLookup, WarningLineForADepthOf120)
{
    auto s = makeZeroState();
    setTwoLayers(*s, &SoilRow::strength);
    ReportFile report;
    std::int32_t status = 0;
    UndrainedStrengthAt(*s, report.file(), 120.0f, status);
    // The literal shows the whole layout: a blank line, the heading after 29 spaces, and the depth
    // field followed directly by IS with no space.
    EXPECT_EQ(report.text(), "\r\n                             **** WARNING ****\r\n"
                             "     THE VALUE OF X = 0.12E+03IS BEYOND THE EXTENT OF/     THE INPUT STRENGTH CURVE\r\n");
}

TEST(LayerPropertyLookup, WithoutRowsIsADataErrorInsteadOfAReadBeforeTheTable)
{
    for (const LayerLookup& lookup : LayerLookups) {
        SCOPED_TRACE(lookup.name);
        auto s = makeZeroState();
        ReportFile report;
        std::int32_t status = 0;
        // With NSTR left at zero, each lookup returns 0, sets the data-error status and names its
        // own table.
        EXPECT_EQ(lookup.lookup(*s, report.file(), 5.0f, status), 0.0f);
        EXPECT_EQ(status, QuarvoStatusDataError);
        EXPECT_EQ(report.text(), "\r\n                             **** DATA ERROR ****\r\n     " + lookup.tableText +
                                     " HAS FEWER THAN TWO ROWS; NO VALUE AT X = 0.50E+01\r\n");
    }
}

TEST(LayerPropertyLookup, AnEmptyOrNegativeIntervalGivesTheMeanOfItsRows)
{
    struct Case {
        float depths[4];
        float depth;
        float value;
    };
    // Case 1: rows 1 and 2 share depth 10, so depth 5 gets the mean of 10 and 20, which is 15.
    // Case 2: the interval from 20 to 10 is negative and also gives 15. Case 3: depth 15 lies in
    // the ordinary first interval 0 to 20, so 10 + 15/20 × 10 = 17.5.
    const Case cases[] = {
        {{10, 10, 10, 30}, 5, 15},   // the first two rows share a depth
        {{20, 10, 10, 30}, 5, 15},   // the first two rows out of depth order
        {{0, 20, 10, 30}, 15, 17.5f},  // a later row out of order is just another interval
    };
    for (const Case& c : cases) {
        auto s = makeZeroState();
        setSoilRows(*s, {{.depth = c.depths[0], .strength = 10}, {.depth = c.depths[1], .strength = 20},
                         {.depth = c.depths[2], .strength = 30}, {.depth = c.depths[3], .strength = 50}});
        ReportFile report;
        std::int32_t status = 0;
        EXPECT_FLOAT_EQ(UndrainedStrengthAt(*s, report.file(), c.depth, status), c.value);
        EXPECT_EQ(status, 0);
    }
}

TEST(LayerPropertyLookup, StrainExtendsBelowTheRowsWithoutAWarning)
{
    auto s = makeZeroState();
    setTwoLayers(*s, &SoilRow::e50);
    // Unlike the layer lookups, E50At takes no report or status and never warns. Depth 40
    // continues the 10-to-30 line (slope 1) from 30 to 60, while depth -10, above the rows, gives
    // 0.
    EXPECT_FLOAT_EQ(E50At(*s, 20.0f), 40.0f);
    EXPECT_FLOAT_EQ(E50At(*s, 40.0f), 60.0f);  // the last interval's line goes on
    EXPECT_FLOAT_EQ(E50At(*s, -10.0f), 0.0f);
    EXPECT_EQ(E50At(*makeZeroState(), 5.0f), 0.0f);  // no rows, no strain
}

TEST(FrictionAngleFromBlowCount, UsesTheCorrelationOnlyForAPositiveBlowCountOfASoundRun)
{
    auto s = makeZeroState();
    setSoilRows(*s, {{.depth = 0, .blowCount = 0}, {.depth = 10, .blowCount = 20}});
    ReportFile report;
    std::int32_t status = 0;
    // Depth 5 interpolates N = 10 between 0 at depth 0 and 20 at depth 10. A depth of 0 gives N =
    // 0, and the correlation is skipped.
    EXPECT_FLOAT_EQ(FrictionAngleFromBlowCount(*s, report.file(), 5.0f, status), 38.0f);  // N = 10, first table
    EXPECT_EQ(FrictionAngleFromBlowCount(*s, report.file(), 0.0f, status), 0.0f);         // N = 0
    EXPECT_EQ(status, 0);
    EXPECT_EQ(report.text(), "");

    // A status that is already nonzero is left as it is, and nothing is written, even though depth
    // 50 is beyond the rows.
    status = QuarvoStatusStrengthBeyondTable;
    EXPECT_EQ(FrictionAngleFromBlowCount(*s, report.file(), 50.0f, status), 0.0f);
    EXPECT_EQ(status, QuarvoStatusStrengthBeyondTable);
    EXPECT_EQ(report.text(), "");  // nothing written when the run has already stopped

    status = 0;
    // With a clean status, the same depth sets QuarvoStatusOtherPropertyBeyondTable and writes the
    // strength-curve warning, not the blow-count code of the shared table.
    EXPECT_EQ(FrictionAngleFromBlowCount(*s, report.file(), 50.0f, status), 0.0f);
    EXPECT_EQ(status, QuarvoStatusOtherPropertyBeyondTable);
    EXPECT_EQ(report.text(), expectedWarning(" 0.50E+02", "THE INPUT STRENGTH CURVE"));
}

class MeanUnitWeight : public ::testing::Test {
protected:
    // The unit weight rises by 2 per unit from 0 at -2 to 12 at 4, then stays at 20 down to 10.
    // Each mean divides by the depth below the first row, -2.
    void SetUp() override
    {
        // 0.0 at the top of the first layer 2 m above ground; 10 down to 4; 20 from 4 to 10.
        setSoilRows(*s, {{.depth = -2, .unitWeight = 0}, {.depth = 4, .unitWeight = 12},
                         {.depth = 4, .unitWeight = 20}, {.depth = 10, .unitWeight = 20}});
    }
    std::unique_ptr<EngineState> s = makeZeroState();
    ReportFile report;
    std::int32_t status = 0;
};

TEST_F(MeanUnitWeight, IsTheDepthWeightedMeanOfALinearProfile)
{
    struct Case {
        float depth;
        float mean;
    };
    // At 1 the weight has reached 6 after 3 units, so the area is 9 and the mean is 3. At 4 the
    // area is 36 over 6, giving 6. At 7 it is 96 over 9, about 10.67.
    const Case cases[] = {
        {-3, 0},                            // above the first layer
        {-2, 12},                           // at its top: the first positive unit weight
        {1, 0.5f * 3 * 6 / 3},              // triangle 0..6 over 3
        {4, 0.5f * 12 * 6 / 6},             // 36 over 6
        {7, (36 + 20 * 3) / 9.0f},          // the second layer's share is constant
        {10, (36 + 20 * 6) / 12.0f},        // at the last row, no warning
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MeanUnitWeightAbove(*s, report.file(), c.depth, status), c.mean, 1e-5f) << "depth " << c.depth;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(report.text(), "");
}

TEST_F(MeanUnitWeight, BelowTheLastRowWarnsAndSpreadsTheRowsOverTheFullDepth)
{
    // Only the rows down to 10 contribute (36 + 20 × 6 = 156), but the divisor is the full 14 -
    // (-2) = 16, giving 9.75.
    EXPECT_NEAR(MeanUnitWeightAbove(*s, report.file(), 14.0f, status), (36 + 120) / 16.0f, 1e-5f);
    EXPECT_EQ(status, QuarvoStatusUnitWeightBeyondTable);
    EXPECT_EQ(report.text(), expectedWarning(" 0.14E+02", "THE INPUT CURVE FOR UNIT WEIGHT"));
}

TEST_F(MeanUnitWeight, WithoutRowsIsADataError)
{
    // Only NG is cleared, so the unit-weight rows count as absent while the rest of the fixture's
    // state remains.
    s->NG = 0;
    EXPECT_EQ(MeanUnitWeightAbove(*s, report.file(), 3.0f, status), 0.0f);
    EXPECT_EQ(status, QuarvoStatusDataError);
    EXPECT_NE(report.text().find("THE INPUT CURVE FOR UNIT WEIGHT HAS FEWER THAN TWO ROWS"), std::string::npos);
}

TEST_F(MeanUnitWeight, OverburdenSumsEachLayerAtTheMeanOfItsTwoRows)
{
    EXPECT_EQ(OverburdenAt(*s, -3.0f), 0.0f);
    // Overburden uses each layer's mean weight, not the line: at 1 it is (0 + 12)/2 × 3 = 18,
    // whereas the line would give 9.
    EXPECT_FLOAT_EQ(OverburdenAt(*s, 1.0f), 6.0f * 3);  // mean of 0 and 12, not the line
    EXPECT_FLOAT_EQ(OverburdenAt(*s, 4.0f), 36.0f);
    EXPECT_FLOAT_EQ(OverburdenAt(*s, 7.0f), 36.0f + 60.0f);
    EXPECT_FLOAT_EQ(OverburdenAt(*s, 50.0f), 36.0f + 120.0f);  // below the rows: all layers
    EXPECT_EQ(OverburdenAt(*makeZeroState(), 5.0f), 0.0f);
}

TEST(SoilSettlement, InterpolatesInsideTheProfileAndIsZeroOutside)
{
    auto s = makeZeroState();
    // Depth 0 is given twice with equal settlements, and depth 20 twice with 1 and 3. The arrays
    // are 1-based, so entry i goes to index i + 1.
    const float depths[] = {0, 0, 10, 20, 20, 30};
    const float settlements[] = {4, 4, 2, 1, 3, 0};
    s->NSETT = 6;
    for (int i = 0; i < 6; ++i) {
        s->SDEPTH[i + 1] = depths[i];
        s->SETTLE[i + 1] = settlements[i];
    }
    struct Case {
        float depth;
        float settlement;
    };
    // 5 lies between 4 and 2, giving 3. 15 lies between 2 and 1, giving 1.5. 25 lies between 3 and
    // 0, giving 1.5. Depths outside 0 to 30 give 0.
    const Case cases[] = {
        {-1, 0}, {0, 4}, {5, 3}, {10, 2}, {15, 1.5f},
        {20, 2},  // given twice: the mean of the two settlements
        {25, 1.5f}, {30, 0}, {31, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SoilSettlementAt(*s, c.depth), c.settlement) << "depth " << c.depth;

    // With one row, only its exact depth returns its settlement; any other depth returns 0.
    s->NSETT = 1;  // a profile of one row holds only at its depth
    EXPECT_FLOAT_EQ(SoilSettlementAt(*s, 0.0f), 4.0f);
    EXPECT_EQ(SoilSettlementAt(*s, 1.0f), 0.0f);
    s->NSETT = 0;
    EXPECT_EQ(SoilSettlementAt(*s, 0.0f), 0.0f);
}

TEST(ModificationFactors, InterpolateInsideTheTableAndAreOneOutside)
{
    auto s = makeZeroState();
    const float depths[] = {10, 20, 20, 40};
    const float tFactors[] = {1, 2, 4, 0};
    const float zFactors[] = {2, 3, 5, 1};
    // IMULT = 1 turns the factor table on; NMULT counts its 1-based rows.
    s->IMULT = 1;
    s->NMULT = 4;
    for (int i = 0; i < 4; ++i) {
        s->MDEPTH[i + 1] = depths[i];
        s->TMULT[i + 1] = tFactors[i];
        s->ZMULT[i + 1] = zFactors[i];
    }
    struct Case {
        float depth;
        float t;
        float z;
    };
    // At 15, t goes from 1 to 2 giving 1.5, and z from 2 to 3 giving 2.5. At the repeated depth 20
    // the deeper row (4, 5) wins, unlike the settlement mean. At 30, t from 4 to 0 gives 2 and z
    // from 5 to 1 gives 3. Beyond 10 to 40 both are 1.
    const Case cases[] = {
        {5, 1, 1},      {10, 1, 2},  {15, 1.5f, 2.5f},
        {20, 4, 5},  // given twice: the deeper row
        {30, 2, 3},     {40, 0, 1},  {41, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TMultiplierAt(*s, c.depth), c.t) << "depth " << c.depth;
        EXPECT_FLOAT_EQ(ZMultiplierAt(*s, c.depth), c.z) << "depth " << c.depth;
    }
    // With a single row both factors stay 1, even at that row's own depth.
    s->NMULT = 1;  // a table of one row changes nothing
    EXPECT_EQ(TMultiplierAt(*s, 10.0f), 1.0f);
    EXPECT_EQ(ZMultiplierAt(*s, 10.0f), 1.0f);
}
