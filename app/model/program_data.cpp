/*
 * Creates, rescales and replaces the one open project in the global ProgramData. Both constructors
 * pass through the ToBeRead one, which hides the child windows, resets the result plots, empties
 * the shared tables and sets English units. Only the public constructor then grows the tables to
 * their minimum rows and marks them unchanged.
 */
#include "program_data.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "input_tables.h"
#include "main_window_hooks.h"

namespace {
const char* const NewProjectFileName = "NewQUARVO.qv4d";
// Inches per metre.
constexpr long double InchesPerMetre = 39.37007874L;
}  // namespace

std::unique_ptr<TProgramData> ProgramData;

TProgramData::TProgramData(TInputTables& tables, IMainWindowHooks* window)
    : TProgramData(tables, window, ToBeRead{})
{
    fTables.GrowToMinRows();
    fTables.SetDataChanged(false);
}

TProgramData::TProgramData(TInputTables& tables, IMainWindowHooks* window, ToBeRead) : fTables(tables), fWindow(window)
{
    if (fWindow != nullptr) {
        fWindow->HideAll();
        fWindow->ResetResultPlots();
    }
    // The project is in English units already; this switches the tables back from SI. Emptied
    // first, they convert no values of the project before.
    fTables.Empty();
    SetUnits(1);
}

void TProgramData::SetUnits(int units)
{
    units = std::clamp(units, 1, 2);
    if (units != fUnits) {
        // The factor turns the current units into the new ones: going to SI, a pile length of
        // 393.7 in becomes about 10 m, and the tip area, being an area, takes the factor squared.
        const long double factor = units == 1 ? InchesPerMetre : 1.0L / InchesPerMetre;
        PLength *= factor;
        HeadCoord *= factor;
        OD *= factor;
        Tolerance *= factor;
        Tiparea *= factor * factor;
    }
    // The tables are switched and the dialogs reloaded even when the units did not change.
    fUnits = units;
    fTables.SetUnits(units);
    if (fWindow != nullptr)
        fWindow->ReactivateProjectDialogs();
}

void TProgramData::SetFileName(const std::string& name)
{
    fFileName = name;
    fReadIncomplete = false;
}

bool TProgramData::NeedsSaveAs() const
{
    std::string extension = std::filesystem::path(fFileName).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole name is compared as it stands, but the extension only in lower case, so
    // "Pile.QV4D" counts as the current format.
    return fFileName == NewProjectFileName || extension != ".qv4d" || fReadIncomplete;
}

void NewProgramData(TInputTables& tables, IMainWindowHooks* window)
{
    ProgramData.reset();
    ProgramData = std::make_unique<TProgramData>(tables, window);
}

void OpenProgramData(TInputTables& tables, IMainWindowHooks* window, const std::string& name, int version)
{
    ProgramData.reset();
    ProgramData = TProgramData::CreateFromFile(tables, window, name, version);
}
