#pragma once
// The solution for loads given at the pile head. The element pass works from the tip up, so for
// each head load the tip movement whose solution carries that load at the head is searched,
// starting from an estimate read off the summary of the tip-movement solution.

#include "engine_state.h"

#include <cstdio>

namespace engine {

// Interpolation in the signed summary of head load against head movement and tip movement (the
// rows in order of the tip movement). Below the first or above the last head load the first or
// last tip movement applies, and the head movement is 0.
float TipMovementForLoad(const EngineState& s, float load);
float HeadMovementForLoad(const EngineState& s, float load);

// The start tip movement of each head load, once the summary is complete.
void EstimateStartTipMovements(EngineState& s);

// Searches each head load in input order and writes its row into the report section "RESULTS DUE
// TO APPLIED LOADS" and into the plot data. A load not met within its passes is reported as such.
void SolveAppliedLoads(EngineState& s, std::FILE* report, std::FILE* plot);

}  // namespace engine
