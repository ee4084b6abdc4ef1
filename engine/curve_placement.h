#pragma once
// Where the generated t-z curves lie: five echo curves in each soil layer for the report and the
// plot data, then one solution curve at the middle of each pile increment.

#include "engine_state.h"

namespace engine {

// Five curves per layer: at its top, at a quarter, at the middle, at three quarters and just above
// its bottom (0.01 length units, so that the curve still belongs to the layer).
void PlaceEchoCurves(EngineState& s);

// One curve per increment, at the middle of increment k counted from the pile head, with the soil
// type of the layer there.
void PlaceSolutionCurves(EngineState& s);

}  // namespace engine
