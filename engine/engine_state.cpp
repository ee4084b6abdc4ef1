/*
 * Holds the single static engine state and zero-fills it on request.
 */
#include "engine_state.h"

#include <cstring>

namespace engine {

namespace {
EngineState engineState;
}

EngineState& state() { return engineState; }

void resetState() { std::memset(&engineState, 0, sizeof engineState); }

}  // namespace engine
