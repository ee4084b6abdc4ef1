#pragma once
// Axial stiffness AE of the pile against the distance below its head.

#include "engine_state.h"

namespace engine {

// Straight line between the rows around the distance; above the second row the first two rows are
// extended, two rows at one distance make a step, below the last row its value holds, and a single
// row gives a constant stiffness.
float AxialStiffnessAt(const EngineState& s, float distanceBelowHead);

// Stops the run when the stiffness at the midpoint of some element is not positive: the element's
// shortening could not be computed.
void CheckAxialStiffness(const EngineState& s);

}  // namespace engine
