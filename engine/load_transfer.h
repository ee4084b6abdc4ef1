#pragma once
// The load-transfer solution along the pile for one tip movement.
//
// The tip movement is imposed at the tip and the tip load read off the tip curve; then the pass
// walks up the pile element by element: the load transfer t at the element's movement relative to
// the soil gives its side load, and the element shortens elastically under its mean load, iterating
// on the movement of its midpoint until that settles.

#include "engine_state.h"

namespace engine {

// Most passes of one element before its last values are taken as they are.
inline constexpr int MaxElementPasses = 100;

// Fixes for the whole run what each element needs: its depths, the soil settlement and the axial
// stiffness at its midpoint, and the curves and weight that give its load transfer. Runs once,
// after the curves and the settlement profile are final.
void PrepareElements(EngineState& s);

// Tip load at a (downward, positive) tip movement on the tip curve. Below the first point the curve
// runs on the line from the origin; beyond the last point on the line from the origin through it.
// Without a tip curve the tip load is 0.
float TipLoadAt(const EngineState& s, float tipMovement);

struct PassOutcome {
    bool uplift;              // the tip movement was zero or negative
    float tipLoad;            // 0 in uplift
    int unconvergedElements;  // elements that took their values from their last pass
};

// Solves the pile for one tip movement (positive downward), leaving the loads and movements of the
// nodes in PNODE and WNODE and each element's values in elementResult. In an uplift pass loads and
// movements are magnitudes, upward movement and tension counting positive.
PassOutcome SolveTipMovement(EngineState& s, float tipMovement);

}  // namespace engine
