#pragma once
// The solution for every tip movement of the list, with its report tables, its plot-data rows and
// the summary of head load against head movement.

#include "engine_state.h"

#include <cstdio>

namespace engine {

// Stops the run when the tip curve cannot carry the tip loads: larger tip movements continue it on
// the line through the origin and its last point, which needs that point's movement above zero.
void CheckTipCurve(const EngineState& s);

// Solves every tip movement in list order and writes the summary. The summary table afterwards
// holds signed values: uplift rows with their head load, head movement and tip load negated.
void SolveTipMovements(EngineState& s, std::FILE* report, std::FILE* plot);

}  // namespace engine
