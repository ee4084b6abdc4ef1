#include "run_driver.h"

#include "engine_state.h"
#include "exchange_file.h"
#include "iquarvo.h"
#include "applied_loads.h"
#include "console_banner.h"
#include "curve_generation.h"
#include "project_input.h"
#include "project_reader.h"
#include "report_header.h"
#include "run_files.h"
#include "run_stop.h"
#include "tip_movement_solution.h"

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr const char* SoilTypeNames[SoilTypeCount] = {
    "  Driven Pile in Clay   ", "  Driven Pile in Sand   ", " Drilled Shaft in Clay  ",
    " Drilled Shaft in Sand  ", "Driven Pile in Clay, API", "Driven Pile in Sand, API",
};

void fillSoilNames(EngineState& s)
{
    for (int type = 1; type <= SoilTypeCount; ++type)
        std::memcpy(s.SOILNAME[type], SoilTypeNames[type - 1], 24);
}

void copyVersion(EngineState& s, const std::string& version)
{
    std::memset(s.version, ' ', VersionLength);
    std::memcpy(s.version, version.data(), version.size() < VersionLength ? version.size() : VersionLength);
}

// Opens the four files. The project file is opened first and for reading only, so that a wrong
// path creates no output file at all.
bool openRunFiles(const ExchangeFile& exchange, RunFiles& files)
{
    files.project = std::fopen(exchange.projectPath.c_str(), "rb");
    if (!files.project)
        return false;
    files.report = std::fopen(exchange.reportPath.c_str(), "wb");
    files.plot = std::fopen(exchange.plotPath.c_str(), "wb");
    UseLargeBuffers(files);
    files.notes = std::fopen(exchange.notesPath.c_str(), "ab");
    return files.report && files.plot && files.notes;
}

}  // namespace

void RunPileAnalysis(std::int32_t& status)
{
    EngineState& s = state();
    fillSoilNames(s);
    WriteConsoleBanner();

    ExchangeFile exchange;
    RunFiles files;
    if (!readExchangeFile("names.dat", exchange) || !openRunFiles(exchange, files)) {
        std::fputs("  FILE ERRORS!\n", stderr);
        status = QuarvoStatusFileError;
        return;
    }
    copyVersion(s, exchange.version);
    WriteReportHeader(files.report, s, exchange);
    std::fputs("\n\n\n         COMPUTATION IS PROCEEDING.......\n", stderr);

    try {
        ProjectReader reader(files.project);
        ReadPileAndCurveRecords(reader, s, files.report);
        BuildCurves(s, files.report, files.plot, status);
        if (status > 0)
            return;
        ReadLoadingRecords(reader, s, files.report);
        CheckTipCurve(s);
        SolveTipMovements(s, files.report, files.plot);
        if (s.NLOAD > 0) {
            EstimateStartTipMovements(s);
            SolveAppliedLoads(s, files.report, files.plot);
        }
    } catch (const RunStop& stop) {
        WriteRunStop(files.report, stop);
        std::fprintf(stderr, "  %s\n", stop.message.c_str());
        status = stop.status;
    }
}

}  // namespace engine
