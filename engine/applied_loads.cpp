#include "applied_loads.h"

#include "line_format.h"
#include "load_transfer.h"
#include "results_report.h"
#include "console_banner.h"

#include <cmath>

namespace engine {

namespace {

// Passes of the search for one load before it is given up.
constexpr int MaxSearchPasses = 100;
// A load is met when the head load differs from it by less than this fraction of it.
constexpr float RelativeTolerance = 0.0005f;
constexpr float StepDown = 0.98f;
constexpr float StepUp = 1.02f;

// The value of a summary column at a head load: on the straight line between the rows around it,
// the mean of two rows that share it, and beyond the first or last head load either the end row's
// value or 0.
float summaryValueAt(const EngineState& s, float load, const float* column, bool zeroBeyondEnds)
{
    const int rows = s.NTIPMV;
    const float* headLoad = s.SUMTOPLOAD;
    if (rows == 0)
        return 0.0f;
    if (load < headLoad[1])
        return zeroBeyondEnds ? 0.0f : column[1];
    if (load > headLoad[rows])
        return zeroBeyondEnds ? 0.0f : column[rows];
    if (rows == 1)
        return column[1];
    // The first row from the second on that reaches the load; the last one does.
    int k = 2;
    while (k < rows && !(headLoad[k] >= load))
        ++k;
    if (load == headLoad[rows])
        return column[k];
    if (load == headLoad[k])
        return headLoad[k + 1] == headLoad[k] ? 0.5f * (column[k] + column[k + 1]) : column[k];
    // The row above lies below the load here, so the interval is not empty.
    return column[k - 1] + (column[k] - column[k - 1]) * (load - headLoad[k - 1]) / (headLoad[k] - headLoad[k - 1]);
}

struct SearchResult {
    bool solved;
    bool uplift;
    float headMovement;
    float tipMovement;
    float tipLoad;
};

// The best pair of tip movements seen so far: one giving too much head load, one too little.
struct Bracket {
    bool hasOver = false, hasUnder = false;
    float over = 0.0f, overMovement = 0.0f;
    float under = 0.0f, underMovement = 0.0f;

    void record(float error, float movement)
    {
        if (error > 0.0f && (!hasOver || error < over)) {
            hasOver = true;
            over = error;
            overMovement = movement;
        } else if (error < 0.0f && (!hasUnder || error > under)) {
            hasUnder = true;
            under = error;
            underMovement = movement;
        }
    }
};

SearchResult searchTipMovement(EngineState& s, float load, float& tipMovement)
{
    const float tolerance = RelativeTolerance * std::fabs(load);
    Bracket bracket;
    for (int pass = 1; pass <= MaxSearchPasses; ++pass) {
        const PassOutcome outcome = SolveTipMovement(s, tipMovement);
        const float headLoad = s.PNODE[s.NINC + 1];
        const float error = outcome.uplift ? headLoad + load : headLoad - load;
        // The first pass starts from the estimate and only shows the direction.
        if (pass > 1)
            bracket.record(error, tipMovement);
        if (bracket.hasOver && bracket.hasUnder)
            tipMovement = 0.5f * (bracket.overMovement + bracket.underMovement);
        else if (error > 0.0f)
            tipMovement *= StepDown;
        else if (error < 0.0f)
            tipMovement *= StepUp;
        if (std::fabs(error) < tolerance)
            return {true, outcome.uplift, s.WNODE[s.NINC + 1], tipMovement, outcome.tipLoad};
    }
    tipMovement = 0.0f;
    return {false, false, 0.0f, 0.0f, 0.0f};
}

void writeHeading(std::FILE* report, const EngineState& s)
{
    writeLine(report, Line().text("1"));
    writeLine(report, Line().blanks(8).paddedText(s.title, TitleLength));
    writeEmptyLines(report, 2);
    writeLine(report, Line().blanks(8).text("RESULTS DUE TO APPLIED LOADS"));
    writeLine(report, Line().blanks(8).text(std::string(28, '-')));
    writeEmptyLines(report, 2);
    writeLine(report, Line().blanks(8).text("TOP  LOAD     TOP MOVEMENT     TIP MOVEMENT").blanks(5).text("TIP  LOAD"));
    writeLine(report, Line()
                          .blanks(11)
                          .text(s.forceLabel)
                          .blanks(13)
                          .text(s.movementLabel)
                          .blanks(14)
                          .text(s.movementLabel)
                          .blanks(12)
                          .text(s.forceLabel));
}

}  // namespace

float TipMovementForLoad(const EngineState& s, float load) { return summaryValueAt(s, load, s.TIPMV, false); }

float HeadMovementForLoad(const EngineState& s, float load) { return summaryValueAt(s, load, s.SUMTOPMOVE, true); }

void EstimateStartTipMovements(EngineState& s)
{
    for (int load = 1; load <= s.NLOAD; ++load)
        s.LOADTIPMV[load] = TipMovementForLoad(s, s.HEADLOAD[load]);
}

void SolveAppliedLoads(EngineState& s, std::FILE* report, std::FILE* plot)
{
    WriteConsoleBanner();
    for (int j = 1; j <= s.NLOAD; ++j)
        s.TIPMV[j] = s.LOADTIPMV[j];
    writeHeading(report, s);
    for (int j = 1; j <= s.NLOAD; ++j) {
        const float load = s.HEADLOAD[j];
        const SearchResult result = searchTipMovement(s, load, s.TIPMV[j]);
        const float headMovement = result.uplift ? -result.headMovement : result.headMovement;
        if (result.solved)
            WriteSummaryRow(report, load, headMovement, result.tipMovement, result.tipLoad);
        else
            writeLine(report, Line().scientific(load, 17, 4).blanks(5).text("NOT ABLE TO GET CONVERGENCE"));
        WriteSummaryRow(plot, load, headMovement, result.tipMovement, result.tipLoad);
    }
}

}  // namespace engine
