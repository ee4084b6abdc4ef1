#pragma once
// Rows and headings of the results: the report's tables for each tip movement, the summary of
// head load against head movement, and the plot-data rows that carry the same values.

#include "engine_state.h"

#include <cstdio>
#include <initializer_list>

namespace engine {

// A counts line of the plot data: each integer in 12 characters.
void WriteCountsLine(std::FILE* plot, std::initializer_list<int> counts);

// The title and "RESULTS DUE TO TIP MOVEMENTS" with its underline.
void WriteResultsHeading(std::FILE* report, const EngineState& s);
// The applied tip movement (signed, as listed) with its tip load, and the column headings.
void WriteTipMovementHeading(std::FILE* report, const EngineState& s, float tipMovement, float tipLoad);
// Node and element rows of the last pass from the tip up, then the head; negated in uplift.
void WriteElementRows(std::FILE* report, const EngineState& s, bool uplift);
// One plot-data row per element of the last pass: midpoint depth, mean load, midpoint movement.
void WriteElementPlotRows(std::FILE* plot, const EngineState& s, bool uplift);
// Warns that some elements of a tip movement did not settle within their passes.
void WriteConvergenceWarning(std::FILE* report, float tipMovement, int unconvergedElements);

void WriteSummaryHeading(std::FILE* report, const EngineState& s);
// Head load, head movement, tip movement and tip load, in the report and in the plot data alike.
void WriteSummaryRow(std::FILE* file, float headLoad, float headMovement, float tipMovement, float tipLoad);

}  // namespace engine
