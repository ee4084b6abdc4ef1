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

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>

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

// The exchange file, read from the current folder.
constexpr const char* ExchangeFileName = "names.dat";

// Why the run must not touch its files: one of them is the project file itself, or a name on the
// way to it (a link, or a folder), so that the run would read the exchange file or its own output
// as the project, write over the project or take its name away.
std::string fileNamingTheProject(const ExchangeFile& exchange)
{
    const std::string exchangePath = ExchangeFileName;
    for (const std::string* path : {&exchangePath, &exchange.reportPath, &exchange.plotPath, &exchange.notesPath})
        if (isProjectFile(*path, exchange.projectPath))
            return "The project file " + exchange.projectPath + " is also " + *path
                   + ", a file the analysis writes. Please save the project under another name.";
    return {};
}

// Opens the files of the run in the order that keeps the results of an earlier run from passing
// for this run's: the report and the plot-data file are replaced first, whatever follows, then the
// run-notes file is opened (when one is named), which takes the reason when a file fails, then the
// project file. The report gets its header as soon as it is open. No file is touched when an
// output would be the project. Returns why the run cannot go on, or an empty text.
std::string openRunFiles(const ExchangeFile& exchange, const EngineState& s, RunFiles& files)
{
    const std::string projectProblem = fileNamingTheProject(exchange);
    if (!projectProblem.empty())
        return projectProblem;
    if (!exchange.reportPath.empty())
        files.report = createResultFile(exchange.reportPath);
    const int reportError = errno;
    if (files.report)
        WriteReportHeader(files.report, s, exchange);
    if (!exchange.plotPath.empty())
        files.plot = createResultFile(exchange.plotPath);
    const int plotError = errno;
    UseLargeBuffers(files);
    if (!exchange.problem.empty())
        return exchange.problem;
    if (!exchange.notesPath.empty())
        files.notes = openRunNotesFile(exchange.notesPath);
    const int notesError = errno;
    if (!files.report)
        return "The report file " + exchange.reportPath + " cannot be written: " + std::strerror(reportError) + ".";
    if (!files.plot)
        return "The plot-data file " + exchange.plotPath + " cannot be written: " + std::strerror(plotError) + ".";
    if (!exchange.notesPath.empty() && !files.notes)
        return "The run-notes file " + exchange.notesPath + " cannot be created: " + std::strerror(notesError) + ".";
    files.project = std::fopen(exchange.projectPath.c_str(), "rb");
    if (!files.project)
        return "The project file " + exchange.projectPath + " cannot be opened: " + std::strerror(errno) + ".";
    return {};
}

// Tells why the run stops: in the report while the report can still take it (not when it is the
// file that failed), and on the console. A file that fails is told in the run-notes file as well:
// the program finds the reason there whichever file failed, the report included.
void tellStop(const RunFiles& files, const EngineState& s, const RunStop& stop, const std::FILE* failedFile = nullptr)
{
    if (files.report && files.report != failedFile)
        WriteRunStop(files.report, stop);
    if (stop.status == QuarvoStatusFileError)
        WriteRunNote(files.notes, s.analysisMoment, stop.message);
    std::fprintf(stderr, "  %s\n", stop.message.c_str());
}

// Reads the project, builds the curves and solves for the tip movements and head loads, writing
// the report and the plot data as it goes; a condition that stops the run ends the report.
void computeRun(RunFiles& files, EngineState& s, std::int32_t& status)
{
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
        tellStop(files, s, stop);
        status = stop.status;
    }
}

// A result file that did not get all of its content (a full disk, a file-size limit) holds no
// result: the run then fails as a file error.
void checkResultsWritten(const RunFiles& files, const EngineState& s, const ExchangeFile& exchange,
                         std::int32_t& status)
{
    const std::tuple<std::FILE*, const char*, const std::string*> results[] = {
        {files.plot, "plot-data", &exchange.plotPath},
        {files.report, "report", &exchange.reportPath},
    };
    for (const auto& [file, kind, path] : results) {
        const int error = flushResultFile(file);
        if (error == 0)
            continue;
        const RunStop stop{QuarvoStatusFileError,
                           std::string("The ") + kind + " file " + *path + " cannot be written: " + std::strerror(error)
                               + "."};
        tellStop(files, s, stop, file);
        status = stop.status;
    }
}

}  // namespace

void RunPileAnalysis(std::int32_t& status)
{
    EngineState& s = state();
    s.analysisMoment = ReadAnalysisDateTime();
    fillSoilNames(s);
    WriteConsoleBanner();

    ExchangeFile exchange;
    if (!readExchangeFile(ExchangeFileName, exchange)) {
        std::fputs("  FILE ERRORS!\n", stderr);
        status = QuarvoStatusFileError;
        return;
    }
    if (!exchange.problem.empty())
        std::fputs("  FILE ERRORS!\n", stderr);
    copyVersion(s, exchange.version);
    RunFiles files;
    const std::string fileProblem = openRunFiles(exchange, s, files);
    if (!fileProblem.empty()) {
        const RunStop stop{QuarvoStatusFileError, fileProblem};
        tellStop(files, s, stop);
        status = stop.status;
        return;
    }
    std::fputs("\n\n\n         COMPUTATION IS PROCEEDING.......\n", stderr);

    computeRun(files, s, status);
    checkResultsWritten(files, s, exchange, status);
}

}  // namespace engine
