/*
 * These tests check the project model TProgramData, which works on a shared TInputTables and
 * reports to a RecordingHooks recorder. Constructing it sets the defaults, cuts every table back
 * to its minimum row count and clears the tables' changed flag. NewProgramData and OpenProgramData
 * replace the global ProgramData. SetUnits converts stored lengths and table values when the unit
 * system actually changes. The file name alone decides whether Save needs a new name first.
 */
#include "program_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input_tables.h"
#include "project_file_names.h"
#include "project_test_support.h"

namespace {

class ProgramDataTest : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed. So the global project is torn
    // down while the tables and hooks it points at still exist, and the next test starts without a
    // project.
    ~ProgramDataTest() override { ProgramData.reset(); }

    TInputTables tables;
    RecordingHooks hooks;
};

// This is a relative check: the allowed difference is 1e-8 of the expected value. For example,
// expecting 10 allows a difference of up to 1e-7, while expecting 0 allows none, so a zero must
// match exactly.
void ExpectWithin8Digits(long double actual, long double expected)
{
    EXPECT_LE(std::fabs(static_cast<double>(actual - expected)), 1e-8 * std::fabs(static_cast<double>(expected)))
        << static_cast<double>(actual) << " against " << static_cast<double>(expected);
}

}  // namespace

TEST_F(ProgramDataTest, ANewProjectHasTheDefaultsAndEveryTableAtItsMinimumRows)
{
    // The extra rows and the set changed flag give the constructor something to undo, so its reset
    // of the rows and its clearing of the flag can be seen.
    tables.D2.SetRowCount(5);
    tables.SetDataChanged(true);
    TProgramData data(tables, &hooks);

    // Construction calls each of these two hooks exactly once.
    EXPECT_EQ(hooks.hideAllCalls, 1);
    EXPECT_EQ(hooks.resultPlotResets, 1);
    EXPECT_EQ(data.FileName(), "NewQUARVO.qv4d");
    EXPECT_EQ(data.Title, "New Pile");
    EXPECT_EQ(data.Units(), 1);
    EXPECT_EQ(data.NINC, 50);
    EXPECT_EQ(data.Tolerance, 0.00001L);
    EXPECT_EQ(data.METHOD, 2);
    EXPECT_EQ(data.METHODTZ, 1);
    EXPECT_EQ(data.Nloadmethod, 0);
    EXPECT_TRUE(data.CircPile);
    EXPECT_FALSE(data.UserTz);
    EXPECT_EQ(data.QFactor, 1.0L);
    EXPECT_FALSE(tables.DataChanged());
    // The generic lambda is applied to every table, whatever its type, and the caption names the
    // table that fails.
    tables.ForEachTable([](const auto& table) { EXPECT_EQ(table.RowCount(), table.MinRows()) << table.Caption; });
    EXPECT_EQ(tables.D2.GetIntValue(0, 0), 1);
    EXPECT_EQ(tables.D2.GetDataValue(2, 0)->Caption, "Clay Layer Data");
    // The default name ends in the current extension, yet it still counts as unsaved, so the first
    // save asks for a name.
    EXPECT_TRUE(data.NeedsSaveAs());
}

// A project read from a file of any version starts, as a new one does, with the result plots as
// their definitions give them, not with what the user set for the project before.
TEST_F(ProgramDataTest, AnOpenedProjectStartsWithTheResultPlotsAsDefined)
{
    TempFolder folder;
    // The fixtures cover one file of each format, and ProjectFormatVersion picks the version
    // number from the extension.
    for (const char* name : {"minimal_clay.qv4d", "older_layers.qv3d", "older_curves.qvd"}) {
        SCOPED_TRACE(name);
        WriteWholeFile(folder.File(name), ReadFixture(name));
        // The counter is cleared on each pass so that each open is counted on its own.
        hooks.resultPlotResets = 0;
        OpenProgramData(tables, &hooks, folder.File(name), ProjectFormatVersion(name));
        EXPECT_EQ(hooks.resultPlotResets, 1);
    }
}

TEST_F(ProgramDataTest, ANewProjectSwitchesTheTablesBackToEnglishUnits)
{
    NewProgramData(tables, &hooks);
    // Switching the project to unit system 2 also switches the tables, so the second
    // NewProgramData has a change to undo.
    ProgramData->SetUnits(2);
    EXPECT_EQ(tables.TblAE2.Units(), 2);

    NewProgramData(tables, &hooks);
    EXPECT_EQ(ProgramData->Units(), 1);
    tables.ForEachTable([](const auto& table) { EXPECT_EQ(table.Units(), 1) << table.Caption; });
}

TEST_F(ProgramDataTest, ChoosingTheSystemInUseChangesNoValue)
{
    TProgramData data(tables, &hooks);
    data.PLength = 10;
    data.Tiparea = 3;
    tables.TblAE2.SetFloatValue(0, 0, 7);
    // The project is already in system 1, so choosing it again converts nothing.
    data.SetUnits(1);
    EXPECT_EQ(data.PLength, 10);
    EXPECT_EQ(data.Tiparea, 3);
    EXPECT_EQ(tables.TblAE2.GetFloatValue(0, 0), 7);
}

TEST_F(ProgramDataTest, EnglishToSIAndBackIsTheIdentityWithin8Digits)
{
    TProgramData data(tables, &hooks);
    data.PLength = 10;
    data.HeadCoord = -24;
    data.OD = 12;
    data.Tiparea = 113.1L;
    data.Tolerance = 0.00001L;
    data.QFactor = 1.5L;
    tables.D2.SetFloatValue(1, 0, 480);
    tables.D2.GetDataValue(2, 0)->SetFloatValue(7, 1, 0.5L);
    tables.TblTipMove.SetFloatValue(0, 1, 0.3L);
    tables.TblTopload.SetFloatValue(0, 0, 200);
    // The count is taken here because only the one change of system below should add a
    // reactivation.
    const int reactivationsBefore = hooks.reactivations;

    // Lengths scale by 0.0254 and areas by its square, so 10 becomes 0.254 and 113.1 becomes 113.1
    // × 0.0254². QFactor has no unit and stays exactly 1.5.
    data.SetUnits(2);
    ExpectWithin8Digits(data.PLength, 0.254L);
    ExpectWithin8Digits(data.Tiparea, 113.1L * 0.0254L * 0.0254L);
    EXPECT_EQ(data.QFactor, 1.5L);
    ExpectWithin8Digits(tables.D2.GetFloatValue(1, 0), 480 * 0.0254L);
    EXPECT_EQ(hooks.reactivations, reactivationsBefore + 1);

    // Converting back must restore every value that was set, including the cell inside a layer's
    // own table, to 8 significant digits.
    data.SetUnits(1);
    ExpectWithin8Digits(data.PLength, 10);
    ExpectWithin8Digits(data.HeadCoord, -24);
    ExpectWithin8Digits(data.OD, 12);
    ExpectWithin8Digits(data.Tiparea, 113.1L);
    ExpectWithin8Digits(data.Tolerance, 0.00001L);
    ExpectWithin8Digits(tables.D2.GetFloatValue(1, 0), 480);
    ExpectWithin8Digits(tables.D2.GetDataValue(2, 0)->GetFloatValue(7, 1), 0.5L);
    ExpectWithin8Digits(tables.TblTipMove.GetFloatValue(0, 1), 0.3L);
    ExpectWithin8Digits(tables.TblTopload.GetFloatValue(0, 0), 200);
}

TEST_F(ProgramDataTest, UnitSystemsOutsideOneAndTwoAreClamped)
{
    // A project can be built without hooks.
    TProgramData data(tables, nullptr);
    // Out-of-range values go to the nearer end: 7 gives 2 and -3 gives 1.
    data.SetUnits(7);
    EXPECT_EQ(data.Units(), 2);
    data.SetUnits(-3);
    EXPECT_EQ(data.Units(), 1);
}

TEST_F(ProgramDataTest, OnlyAProjectFileOfTheCurrentFormatIsSavedWithoutAskingForAName)
{
    struct Case {
        const char* fileName;
        bool needsSaveAs;
    };
    // Only the current extension counts, in either case. The default new name is the exception,
    // needing Save As although it ends in that extension.
    const Case cases[] = {
        {"NewQUARVO.qv4d", true}, {"/data/pile.qv4d", false}, {"/data/PILE.QV4D", false},
        {"/data/pile.qv3d", true}, {"/data/pile.qvd", true},  {"/data/pile", true},
    };
    TProgramData data(tables, nullptr);
    for (const Case& c : cases) {
        data.SetFileName(c.fileName);
        EXPECT_EQ(data.NeedsSaveAs(), c.needsSaveAs) << c.fileName;
    }
}
