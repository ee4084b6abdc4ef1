#pragma once
// The list of tip movements that the solution works through.

#include "engine_state.h"

namespace engine {

// Sorts the user's tip movements into ascending order, in place.
void SortTipMovements(EngineState& s);

// Without user tip movements: nine compression movements, or nine uplift movements when some head
// load is negative, followed by the compression ones when some load is positive. The tables are in
// inches and become metres in SI units.
void SupplyDefaultTipMovements(EngineState& s);

}  // namespace engine
