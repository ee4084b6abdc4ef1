#pragma once
// The unit labels printed under the values of the report's column headings.

#include "engine_state.h"

#include <cstdint>

namespace engine {

// English labels for unit system 1, SI labels for any other value.
void SetUnitLabels(EngineState& s, std::int32_t unitSystem);

}  // namespace engine
