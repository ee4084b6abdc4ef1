#pragma once
// Building the t-z curves and the tip Q-w curve that the solution uses, and writing them into the
// report and the plot data. The user's curves are taken as given; otherwise the curves come from
// the soil layers: echo curves for the report and the plots, then one curve per pile increment.

#include "engine_state.h"

#include <cstdint>
#include <cstdio>

namespace engine {

// Builds and writes the t-z curves, then the tip curve. A soil-property lookup beyond its table
// sets the status above 0; the caller then ends the run.
void BuildCurves(EngineState& s, std::FILE* report, std::FILE* plot, std::int32_t& status);

}  // namespace engine
