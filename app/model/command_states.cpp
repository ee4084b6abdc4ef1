/*
 * Turns a project into the enabled state of every menu command and toolbar button. ProjectStateOf
 * copies the project's option fields and the shown-output flag, then looks on disk for the project
 * file and its report, plot-data and run-notes files. CommandStates then decides from that
 * snapshot alone, without touching the disk. Call them in that order after anything that changes
 * the project or its files. Each toolbar button takes the same derived flag as its menu twin, so
 * the two stay in step.
 */
#include "command_states.h"

#include <filesystem>

#include "program_data.h"
#include "project_file_names.h"
#include "run_files.h"

namespace {

// False, without throwing, for a missing or unreadable path and for anything that is not a regular
// file, such as a folder.
bool FileExists(const std::string& fileName)
{
    std::error_code unreadable;
    return std::filesystem::is_regular_file(fileName, unreadable);
}

}  // namespace

TProjectState ProjectStateOf(const TProgramData& project, bool showOutput)
{
    TProjectState state;
    state.Units = project.Units();
    state.UserTz = project.UserTz;
    state.UserQw = project.UserQw;
    state.Nloadmethod = project.Nloadmethod;
    state.downdrag = project.downdrag;
    state.ModTZ = project.ModTZ;
    state.ModQw = project.ModQw;
    state.ShowOutput = showOutput;
    // The name of a project never saved is only a proposal; a file of that name in the current
    // folder is not this project's.
    const std::string& file = project.FileName();
    if (file == NewProjectFileName)
        return state;
    // The report, plot-data and run-notes names are derived from the project file name, so all
    // four checks look beside it.
    state.ProjectFileExists = FileExists(file);
    state.ReportExists = FileExists(ReportFileName(file));
    state.PlotDataExists = FileExists(PlotDataFileName(file));
    state.RunNotesExist = FileExists(RunNotesFileName(file));
    return state;
}

TCommandStates CommandStates(const TProjectState& state)
{
    // Layer coordinates are needed unless both t-z and Qw curves are user-entered: UserTz true
    // with UserQw false still gives true.
    const bool soilLayers = !(state.UserTz && state.UserQw);
    // Nloadmethod 0 computes tip movements internally; 1 enables the tip-movement table, 2 the
    // head-load table; any other value enables neither.
    const bool tipMovements = state.Nloadmethod == 1;
    const bool headLoads = state.Nloadmethod == 2;
    // Any non-zero downdrag enables the settlement input, while the Downdrag1 option and the
    // downdrag result plot need exactly 1.
    const bool settlements = state.downdrag != 0;
    const bool tzFactors = state.ModTZ != 0;
    const bool qwFactors = state.ModQw != 0;
    // The plots show this project's results only while its plot-data file is still there.
    const bool results = state.ShowOutput && state.PlotDataExists;
    const bool downdragResults = results && state.downdrag == 1;

    TCommandStates states;
    states.Data = {.DataTitle = true,
                   .material = true,
                   .SoilLayerCoordinates1 = soilLayers,
                   .SoilParameters1 = state.UserTz,
                   .PileProperties1 = state.UserQw,
                   .TipMovement1 = tipMovements,
                   .Topload1 = headLoads,
                   .Settlements1 = settlements,
                   .tzfactortable = tzFactors,
                   .QwFactorTable = qwFactors};
    // Units 1 checks English, 2 checks SI; any other value checks neither.
    states.Options = {.EnglishUnits = state.Units == 1,
                      .SIUnits = state.Units == 2,
                      .TzGenerated = !state.UserTz,
                      .TzEntered = state.UserTz,
                      .QwGenerated = !state.UserQw,
                      .QwEntered = state.UserQw,
                      .InternalTipMovements = state.Nloadmethod == 0,
                      .UserTipMovements = state.Nloadmethod == 1,
                      .UserHeadLoads = state.Nloadmethod == 2,
                      .Downdrag1 = state.downdrag == 1,
                      .ApplyFactors = state.ModTZ == 1,
                      .ApplyQwFactors = state.ModQw == 1};
    // The three viewers are enabled only while the project file, run notes and report respectively
    // exist on disk.
    states.Computation = {.CompRun = true,
                          .CompInput = state.ProjectFileExists,
                          .CompKernel = state.RunNotesExist,
                          .CompOutput = state.ReportExists,
                          .ViewSoilLayerCoordinates1 = true};
    states.Graphics = {.mLoad = results,
                       .mDisp = results,
                       .mDispDown = downdragResults,
                       .mAxial = results,
                       .mtzcurves = results,
                       .mTip = results,
                       .ExportExcel = results};
    states.Toolbar = {.SpeedButton2 = true,
                      .SpeedButton1 = true,
                      .SpeedButton3 = true,
                      .SpeedButton12 = true,
                      .SpeedButton13 = true,
                      .SpeedButton7 = soilLayers,
                      .SpeedButton14 = state.UserTz,
                      .SpeedButton15 = state.UserQw,
                      .SpeedButton16 = tipMovements,
                      .SpeedButton17 = headLoads,
                      .SpeedButton18 = settlements,
                      // The factor buttons follow their menu twins, so button and menu always agree.
                      .SpeedButton19 = tzFactors,
                      .SpeedButton20 = qwFactors,
                      .SpeedButton4 = true,
                      .SpeedButton5 = true,
                      .SpeedButton6 = true,
                      .SpeedButton8 = results,
                      .SpeedButton21 = results,
                      .SpeedButton22 = downdragResults,
                      .SpeedButton10 = results,
                      .SpeedButton9 = results,
                      .SpeedButton11 = results};
    return states;
}
