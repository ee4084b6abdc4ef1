#pragma once
// Depth lists of the project that the computation searches from the top down.
//
// Each lookup walks such a list until it meets the first row at or below the depth it wants, and
// takes that row and the one before it as the interval around the depth. A list that goes back up
// is walked all the same: the lookup then interpolates between rows that do not enclose the depth,
// or misses the rows that do, and the run would report values of the wrong soil as a completed
// analysis. Such a project is refused with a data error naming the table, the rows and their
// depths. Two rows at one depth stay allowed: they make a step.

#include "engine_state.h"

namespace engine {

// Each layer must end at or below its top and start at or below the bottom of the layer before
// it: the property rows (top and bottom of each layer in turn) form one list down the soil.
void CheckLayerDepths(const EngineState& s);

void CheckAxialStiffnessDepths(const EngineState& s);
void CheckUserCurveDepths(const EngineState& s);
void CheckSettlementDepths(const EngineState& s);
void CheckModificationFactorDepths(const EngineState& s);

}  // namespace engine
