/*
 * Formats the results into the report and the plot data from the labels, the title and the
 * per-element arrays held in EngineState. The fields are fixed-width. Every load and movement is
 * negated for uplift, so both files list the values with one sign convention. The report tables
 * put node rows and element-midpoint rows in one column grid. The plot data gets only the element
 * rows and the summary rows.
 */
#include "results_report.h"

#include "line_format.h"
#include "load_transfer.h"
#include "pile_elements.h"

namespace engine {

namespace {

// The widths make node rows fill the gaps of the element rows. Depth is in columns 2 to 7, load in
// columns 30 to 39 (under "TOTAL LOAD") and movement in columns 61 to 70 (under "TOTAL MVMNT"). An
// element row leaves exactly those columns blank.
void addNodeRow(LineBlock& rows, float depth, float load, float movement)
{
    rows.line().blanks(1).fixed(depth, 6, 1).blanks(22).scientific(load, 10, 3).blanks(21).scientific(movement, 10, 3);
}

void writeTitleLine(std::FILE* report, const EngineState& s)
{
    // The title is padded or cut to TitleLength after one leading blank, so that every heading
    // starts the same way.
    writeLine(report, Line().blanks(1).paddedText(s.title, TitleLength));
}

// Shared by the per-movement heading and the summary heading: two empty lines, the heading with
// its underline, then one empty line.
void writeResultsHeadingLines(std::FILE* report)
{
    writeEmptyLines(report, 2);
    writeLine(report, Line().blanks(8).text("RESULTS DUE TO TIP MOVEMENTS"));
    writeLine(report, Line().blanks(8).text("----------------------------"));
    writeEmptyLines(report);
}

}  // namespace

// No separator is written: each count is right-aligned in its own 12-character field.
void WriteCountsLine(std::FILE* plot, std::initializer_list<int> counts)
{
    Line line;
    for (int count : counts)
        line.integer(count, 12);
    writeLine(plot, line);
}

void WriteResultsHeading(std::FILE* report, const EngineState& s)
{
    writeEmptyLines(report, 2);
    writeTitleLine(report, s);
    writeResultsHeadingLines(report);
}

// Starts with a line holding one blank, then two empty lines. It then writes the movement and load
// as two 23-wide fields with 4 digits, followed by a three-line column heading whose label columns
// sit above the element-row fields.
void WriteTipMovementHeading(std::FILE* report, const EngineState& s, float tipMovement, float tipLoad)
{
    writeLine(report, Line().text(" "));
    writeEmptyLines(report, 2);
    writeLine(report, Line().blanks(8).text("APPLIED TIP MOVEMENT").blanks(8).text("TIP   LOAD"));
    writeLine(report, Line().blanks(17).text(s.movementLabel).blanks(20).text(s.forceLabel));
    writeLine(report, Line().scientific(tipMovement, 23, 4).scientific(tipLoad, 23, 4));
    writeEmptyLines(report, 3);
    writeLine(report, Line()
                          .blanks(1)
                          .text("DEPTH     LOAD")
                          .blanks(7)
                          .text("LOAD")
                          .blanks(6)
                          .text("TOTAL")
                          .blanks(6)
                          .text("AVG")
                          .blanks(6)
                          .text("DEFORM")
                          .blanks(5)
                          .text("TOTAL     AVG"));
    writeLine(report, Line()
                          .blanks(9)
                          .text("TRANSFER     INCR")
                          .blanks(6)
                          .text("LOAD")
                          .blanks(7)
                          .text("LOAD")
                          .blanks(5)
                          .text("OF INCR    MVMNT     MVMNT"));
    writeLine(report, Line()
                          .blanks(2)
                          .text(s.lengthLabel)
                          .blanks(5)
                          .text(s.stressLabel)
                          .blanks(10)
                          .text(s.forceLabel)
                          .blanks(7)
                          .text(s.forceLabel)
                          .blanks(8)
                          .text(s.forceLabel)
                          .blanks(6)
                          .text(s.movementLabel)
                          .blanks(8)
                          .text(s.movementLabel)
                          .blanks(7)
                          .text(s.movementLabel));
}

// Element arrays are indexed from 1. Node e is the lower node of element e, and node NINC+1 closes
// the table, so PNODE and WNODE are read up to index NINC+1.
void WriteElementRows(std::FILE* report, const EngineState& s, bool uplift)
{
    // Uplift flips only loads and movements; depths are written as they are.
    const float sign = uplift ? -1.0f : 1.0f;
    const float dz = s.elementLength;
    LineBlock rows(report);
    for (int e = 1; e <= s.NINC; ++e) {
        const ElementSetup& element = s.elementSetup[e];
        const ElementResult& result = s.elementResult[e];
        // Each element writes its lower node first and then its midpoint row, so the table
        // alternates node, element, node, ... and ends on a node.
        addNodeRow(rows, s.HEAD + LowerNodeDistance(s, e, dz), sign * s.PNODE[e], sign * s.WNODE[e]);
        rows.line()
            .blanks(1)
            .fixed(element.midpointDepth, 6, 1)
            .blanks(1)
            .scientific(sign * result.loadTransfer, 10, 3)
            .blanks(1)
            .scientific(sign * result.loadIncrement, 10, 3)
            .blanks(10)
            .scientific(sign * result.averageLoad, 10, 3)
            .blanks(1)
            .scientific(sign * result.shortening, 10, 3)
            .blanks(10)
            .scientific(sign * result.midpointMovement, 10, 3);
    }
    // The closing node is one element length above the lower node of element NINC, with the values
    // of node NINC+1.
    addNodeRow(rows, s.HEAD + LowerNodeDistance(s, s.NINC, dz) - dz, sign * s.PNODE[s.NINC + 1],
               sign * s.WNODE[s.NINC + 1]);
}

// Only midpoint rows go to the plot data, with the depth as a 10-wide exponent rather than the
// report's fixed field, and three blanks between fields.
void WriteElementPlotRows(std::FILE* plot, const EngineState& s, bool uplift)
{
    const float sign = uplift ? -1.0f : 1.0f;
    LineBlock rows(plot);
    for (int e = 1; e <= s.NINC; ++e)
        rows.line()
            .blanks(1)
            .scientific(s.elementSetup[e].midpointDepth, 10, 3)
            .blanks(3)
            .scientific(sign * s.elementResult[e].averageLoad, 10, 3)
            .blanks(3)
            .scientific(sign * s.elementResult[e].midpointMovement, 10, 3);
}

void WriteConvergenceWarning(std::FILE* report, float tipMovement, int unconvergedElements)
{
    writeEmptyLines(report);
    writeLine(report, Line().blanks(29).text("**** WARNING ****"));
    // The comma follows the movement directly, and the element count takes 4 characters. The pass
    // limit printed is the constant MaxElementPasses, not a count of the passes actually run.
    writeLine(report, Line()
                          .blanks(5)
                          .text("AT THE TIP MOVEMENT")
                          .scientific(tipMovement, 12, 4)
                          .text(",")
                          .integer(unconvergedElements, 4)
                          .text(" ELEMENT(S) DID NOT CONVERGE WITHIN ")
                          .integer(MaxElementPasses, 3)
                          .text(" PASSES;"));
    writeLine(report, Line().blanks(5).text("THEIR VALUES ARE THOSE OF THE LAST PASS."));
}

// The labels sit under the four 16- or 17-wide fields of WriteSummaryRow.
void WriteSummaryColumnHeadings(std::FILE* report, const EngineState& s)
{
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

// Repeats the title and the results heading, with one more empty line before the column headings,
// so the summary stands as its own table.
void WriteSummaryHeading(std::FILE* report, const EngineState& s)
{
    writeLine(report, Line().text(" "));
    writeTitleLine(report, s);
    writeResultsHeadingLines(report);
    writeEmptyLines(report);
    WriteSummaryColumnHeadings(report, s);
}

// One function serves both files, so a summary row in the plot data reads exactly as in the
// report.
void WriteSummaryRow(std::FILE* file, float headLoad, float headMovement, float tipMovement, float tipLoad)
{
    writeLine(file, Line()
                        .scientific(headLoad, 17, 4)
                        .scientific(headMovement, 16, 4)
                        .scientific(tipMovement, 16, 4)
                        .scientific(tipLoad, 16, 4));
}

}  // namespace engine
