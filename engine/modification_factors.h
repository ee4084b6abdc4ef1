#pragma once
// Modification factors on the curves the solution uses. The curves already written to the report
// and the plot data stay as generated or entered.

#include "engine_state.h"

namespace engine {

// Scales every t-z curve by the t- and z-multipliers at its depth.
void ApplyTzModificationFactors(EngineState& s);

// Scales the tip curve's loads by QM and its movements by WM.
void ApplyQwModificationFactors(EngineState& s);

}  // namespace engine
