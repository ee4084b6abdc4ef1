/*
 * Runs the solution once per tip movement in list order and records each head load, head movement,
 * tip load and uplift flag in the summary arrays. It then prints the summary, negating uplift
 * rows. Report and plot file receive headings, element rows and summary rows in step.
 */
#include "tip_movement_solution.h"

#include "load_transfer.h"
#include "results_report.h"
#include "run_stop.h"

namespace engine {

void CheckTipCurve(const EngineState& s)
{
    // With no tip-curve points there is nothing to check, and only the last point's movement
    // decides.
    if (s.NQW < 1 || s.WVAL[s.NQW] > 0.0f)
        return;
    stopForData("Error in the tip curve: its last point has the tip movement " + numberText(s.WVAL[s.NQW])
                + "; it must be greater than zero, because larger tip movements continue the curve on the line "
                  "through the origin and that point.");
}

void SolveTipMovements(EngineState& s, std::FILE* report, std::FILE* plot)
{
    PrepareElements(s);
    WriteResultsHeading(report, s);
    // The counts stand before the element rows also when there are none, so that the plot data
    // stay complete.
    if (s.NTIPMV == 0)
        WriteCountsLine(plot, {s.NTIPMV, s.NINC, s.IUNIT});
    for (int m = 1; m <= s.NTIPMV; ++m) {
        const PassOutcome outcome = SolveTipMovement(s, s.TIPMV[m]);
        s.SUMTIPLOAD[m] = outcome.tipLoad;
        // A negative LSO prints the heading alone; only LSO 0 also prints the element rows.
        if (s.LSO < 1)
            WriteTipMovementHeading(report, s, s.TIPMV[m], outcome.tipLoad);
        // The counts line is written once, before the first movement's plot rows.
        if (m == 1)
            WriteCountsLine(plot, {s.NTIPMV, s.NINC, s.IUNIT});
        if (s.LSO == 0)
            WriteElementRows(report, s, outcome.uplift);
        WriteElementPlotRows(plot, s, outcome.uplift);
        if (outcome.unconvergedElements > 0)
            WriteConvergenceWarning(report, s.TIPMV[m], outcome.unconvergedElements);
        // Head load and movement are read from node NINC + 1 after the pass.
        s.SUMTOPLOAD[m] = s.PNODE[s.NINC + 1];
        s.SUMTOPMOVE[m] = s.WNODE[s.NINC + 1];
        s.SUMUPLIFT[m] = outcome.uplift ? 1 : 0;
    }

    WriteSummaryHeading(report, s);
    // The values are negated in place, once, after all passes; from here on the summary arrays
    // hold signed values.
    for (int m = 1; m <= s.NTIPMV; ++m) {
        if (s.SUMUPLIFT[m] == 1) {
            s.SUMTOPLOAD[m] = -s.SUMTOPLOAD[m];
            s.SUMTOPMOVE[m] = -s.SUMTOPMOVE[m];
            s.SUMTIPLOAD[m] = -s.SUMTIPLOAD[m];
        }
        for (std::FILE* file : {report, plot})
            WriteSummaryRow(file, s.SUMTOPLOAD[m], s.SUMTOPMOVE[m], s.TIPMV[m], s.SUMTIPLOAD[m]);
    }
}

}  // namespace engine
