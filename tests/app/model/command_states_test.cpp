/*
 * Tests CommandStates, which turns a TProjectState (curve sources, load method, downdrag and
 * factor switches, units, and which project files exist) into the enabled and checked flags of the
 * data, graphics, computation and option menus and the toolbar. It also tests ProjectStateOf,
 * which builds that state from a TProgramData and the files on disk. The case tables set only the
 * fields a rule reads and leave the rest at their defaults. AllSwitchStates enumerates the switch
 * combinations, so rules that must hold everywhere are checked in every one of them.
 */
#include "command_states.h"

#include <gtest/gtest.h>

#include "input_tables.h"
#include "program_data.h"
#include "project_test_support.h"

namespace {

// Every state the switches can take together, for rules that must hold in all of them.
std::vector<TProjectState> AllSwitchStates()
{
    std::vector<TProjectState> states;
    // Each of the 1024 masks drives one field per bit. For example, bits = 517 (512+4+1) gives
    // UserTz true, downdrag 1, Units 1 and Nloadmethod 1.
    for (int bits = 0; bits < 1 << 10; ++bits) {
        TProjectState state;
        state.UserTz = bits & 1;
        state.UserQw = bits & 2;
        state.downdrag = (bits >> 2) & 1;
        state.ModTZ = (bits >> 3) & 1;
        state.ModQw = (bits >> 4) & 1;
        // Masks such as bits & 32 give a nonzero int, which converts to true for the bool fields.
        state.ShowOutput = bits & 32;
        state.PlotDataExists = bits & 64;
        state.ProjectFileExists = bits & 128;
        // Bit 8 picks Units 1 or 2, the only two unit codes the option checks know.
        state.Units = 1 + ((bits >> 8) & 1);
        state.Nloadmethod = bits >> 9;
        states.push_back(state);
        state.Nloadmethod = 2;
        states.push_back(state);
    }
    return states;
}

}  // namespace

TEST(CommandStates, DataCommandsFollowCurveSourcesLoadMethodAndSwitches)
{
    // The expected flags are in the same order as the menu and buttons arrays below, so index i
    // checks one menu item and its toolbar button against one value.
    struct Case {
        const char* name;
        bool userTz, userQw;
        int loadMethod, downdrag, modTZ, modQw;
        // soil layers, t-z curves, Q-w curve, tip movements, head loads, settlements, t-z factors, Q-w factors
        bool expected[8];
    };
    // Only the case where both curve kinds come from the user turns soil layers off. A single user
    // curve kind keeps them on and enables only its own curve command.
    const Case cases[] = {
        {"new project", false, false, 0, 0, 0, 0, {true, false, false, false, false, false, false, false}},
        {"both curve kinds entered by the user", true, true, 0, 0, 0, 0,
         {false, true, true, false, false, false, false, false}},
        {"only the t-z curves entered", true, false, 0, 0, 0, 0, {true, true, false, false, false, false, false, false}},
        {"only the Q-w curve entered", false, true, 0, 0, 0, 0, {true, false, true, false, false, false, false, false}},
        {"user tip movements", false, false, 1, 0, 0, 0, {true, false, false, true, false, false, false, false}},
        {"user loads at the pile head", false, false, 2, 0, 0, 0, {true, false, false, false, true, false, false, false}},
        {"downdrag", false, false, 0, 1, 0, 0, {true, false, false, false, false, true, false, false}},
        {"factors on the t-z curves", false, false, 0, 0, 1, 0, {true, false, false, false, false, false, true, false}},
        {"factors on the Q-w curve", false, false, 0, 0, 0, 1, {true, false, false, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TProjectState state;
        state.UserTz = c.userTz;
        state.UserQw = c.userQw;
        state.Nloadmethod = c.loadMethod;
        state.downdrag = c.downdrag;
        state.ModTZ = c.modTZ;
        state.ModQw = c.modQw;
        // Fields that no case sets, such as ShowOutput and the file flags, stay at TProjectState's
        // defaults.
        const TCommandStates states = CommandStates(state);
        const auto& data = states.Data;
        // Index 0 pairs SoilLayerCoordinates1 with SpeedButton7, index 7 pairs QwFactorTable with
        // SpeedButton20; the streamed index names the pair that failed.
        const bool menu[8] = {data.SoilLayerCoordinates1, data.SoilParameters1, data.PileProperties1, data.TipMovement1,
                              data.Topload1, data.Settlements1, data.tzfactortable, data.QwFactorTable};
        const auto& toolbar = states.Toolbar;
        const bool buttons[8] = {toolbar.SpeedButton7,  toolbar.SpeedButton14, toolbar.SpeedButton15,
                                 toolbar.SpeedButton16, toolbar.SpeedButton17, toolbar.SpeedButton18,
                                 toolbar.SpeedButton19, toolbar.SpeedButton20};
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(menu[i], c.expected[i]) << "menu item " << i;
            EXPECT_EQ(buttons[i], c.expected[i]) << "toolbar button " << i;
        }
    }
}

TEST(CommandStates, ResultCommandsNeedTheProjectsPlotData)
{
    struct Case {
        const char* name;
        bool showOutput, plotDataExists;
        int downdrag;
        bool results, downdragResults;
    };
    // Results need both ShowOutput and PlotDataExists. The first case has plot data and downdrag 1
    // but no output read, so every result command stays off. Downdrag results further need
    // downdrag nonzero.
    const Case cases[] = {
        {"no results read", false, true, 1, false, false},
        {"opened project whose plot-data file is missing", true, false, 1, false, false},
        {"results without downdrag", true, true, 0, true, false},
        {"results with downdrag", true, true, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TProjectState state;
        state.ShowOutput = c.showOutput;
        state.PlotDataExists = c.plotDataExists;
        state.downdrag = c.downdrag;
        const TCommandStates states = CommandStates(state);
        const auto& g = states.Graphics;
        const auto& t = states.Toolbar;
        // These eleven graphics items and buttons share the one results expectation.
        for (bool item : {g.mLoad, g.mDisp, g.mAxial, g.mtzcurves, g.mTip, g.ExportExcel, t.SpeedButton8,
                          t.SpeedButton21, t.SpeedButton10, t.SpeedButton9, t.SpeedButton11})
            EXPECT_EQ(item, c.results);
        EXPECT_EQ(g.mDispDown, c.downdragResults);
        EXPECT_EQ(t.SpeedButton22, c.downdragResults);
    }
}

TEST(CommandStates, TextCommandsFollowTheirFiles)
{
    // Three bits give the 8 combinations of three files; each computation command must follow only
    // its own file.
    for (int files = 0; files < 8; ++files) {
        TProjectState state;
        state.ProjectFileExists = files & 1;
        state.RunNotesExist = files & 2;
        state.ReportExists = files & 4;
        const auto computation = CommandStates(state).Computation;
        EXPECT_EQ(computation.CompInput, state.ProjectFileExists);
        EXPECT_EQ(computation.CompKernel, state.RunNotesExist);
        EXPECT_EQ(computation.CompOutput, state.ReportExists);
    }
}

// Units 2 selects SIUnits. UserQw and ModTZ keep their defaults, which gives QwGenerated and
// ApplyFactors false. Nloadmethod 2 selects UserHeadLoads.
TEST(CommandStates, OptionChecksShowTheProjectsChoices)
{
    TProjectState state;
    state.Units = 2;
    state.UserTz = true;
    state.Nloadmethod = 2;
    state.downdrag = 1;
    state.ModQw = 1;
    const auto o = CommandStates(state).Options;
    EXPECT_FALSE(o.EnglishUnits);
    EXPECT_TRUE(o.SIUnits);
    EXPECT_FALSE(o.TzGenerated);
    EXPECT_TRUE(o.TzEntered);
    EXPECT_TRUE(o.QwGenerated);
    EXPECT_FALSE(o.QwEntered);
    EXPECT_FALSE(o.InternalTipMovements);
    EXPECT_FALSE(o.UserTipMovements);
    EXPECT_TRUE(o.UserHeadLoads);
    EXPECT_TRUE(o.Downdrag1);
    EXPECT_FALSE(o.ApplyFactors);
    EXPECT_TRUE(o.ApplyQwFactors);
}

TEST(CommandStates, RadioGroupsHoldOneCheckAndFixedCommandsStayEnabled)
{
    for (const TProjectState& state : AllSwitchStates()) {
        const TCommandStates s = CommandStates(state);
        // The bools add as 0 or 1, so a sum of 1 means exactly one check in each radio group.
        EXPECT_EQ(s.Options.EnglishUnits + s.Options.SIUnits, 1);
        EXPECT_EQ(s.Options.TzGenerated + s.Options.TzEntered, 1);
        EXPECT_EQ(s.Options.QwGenerated + s.Options.QwEntered, 1);
        EXPECT_EQ(s.Options.InternalTipMovements + s.Options.UserTipMovements + s.Options.UserHeadLoads, 1);
        // A project whose curves all come from the user still has its soil layers, or its curves.
        EXPECT_TRUE(s.Data.SoilLayerCoordinates1 || (s.Data.SoilParameters1 && s.Data.PileProperties1));
        const auto& t = s.Toolbar;
        for (bool always : {s.Data.DataTitle, s.Data.material, s.Computation.CompRun,
                            s.Computation.ViewSoilLayerCoordinates1, t.SpeedButton2, t.SpeedButton1, t.SpeedButton3,
                            t.SpeedButton12, t.SpeedButton13, t.SpeedButton4, t.SpeedButton5, t.SpeedButton6})
            ASSERT_TRUE(always);
    }
}

TEST(CommandStates, ProjectStateReadsTheSwitchesAndTheFilesOnDisk)
{
    TempFolder folder;
    TInputTables tables;
    TProgramData project(tables, nullptr);
    project.UserQw = true;
    project.Nloadmethod = 1;
    project.ModTZ = 1;
    project.SetUnits(2);

    // The second argument becomes ShowOutput, as the last expectation of this block shows.
    TProjectState state = ProjectStateOf(project, true);
    EXPECT_EQ(state.Units, 2);
    EXPECT_TRUE(state.UserQw);
    EXPECT_EQ(state.Nloadmethod, 1);
    EXPECT_EQ(state.ModTZ, 1);
    EXPECT_TRUE(state.ShowOutput);

    // A new project has no files, even when its proposed name lies in the current folder.
    const auto previous = std::filesystem::current_path();
    // The relative file names written next resolve in the temp folder. The previous directory is
    // restored right after the call so later code runs where it started.
    std::filesystem::current_path(folder.Path());
    // These files carry the new project's proposed name, yet the state must report neither a
    // project file nor plot data.
    WriteWholeFile("NewQUARVO.qv4d", "");
    WriteWholeFile("NewQUARVO.qv4p", "");
    state = ProjectStateOf(project, true);
    std::filesystem::current_path(previous);
    EXPECT_FALSE(state.ProjectFileExists);
    EXPECT_FALSE(state.PlotDataExists);

    project.SetFileName(folder.File("pile.qv4d"));
    project.Save();
    WriteWholeFile(folder.File("pile.qv4o"), "report");
    // As the expectations pair them, .qv4d is the project file, .qv4o the report, .qv4r the run
    // notes and .qv4p the plot data.
    std::filesystem::create_directory(folder.File("pile.qv4r"));
    state = ProjectStateOf(project, false);
    EXPECT_TRUE(state.ProjectFileExists);
    EXPECT_TRUE(state.ReportExists);
    EXPECT_FALSE(state.PlotDataExists);
    EXPECT_FALSE(state.RunNotesExist) << "a folder of that name is no file";
}
