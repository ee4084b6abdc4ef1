#pragma once
// Geometry of the increments into which the pile is divided. Element e lies between node e and
// node e + 1; node 1 is at the tip, node NINC + 1 at the head. Distances are measured from the head.

#include "engine_state.h"

namespace engine {

inline float ElementLength(const EngineState& s) { return s.PLEN / static_cast<float>(s.NINC); }

// Distance of the lower node of element e below the pile head.
inline float LowerNodeDistance(const EngineState& s, int element, float elementLength)
{
    return s.PLEN - static_cast<float>(element - 1) * elementLength;
}

// Distance of the midpoint of element e below the pile head.
inline float MidpointDistance(const EngineState& s, int element, float elementLength)
{
    return LowerNodeDistance(s, element, elementLength) - 0.5f * elementLength;
}

}  // namespace engine
