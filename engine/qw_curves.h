#pragma once
// Q-w curves of the pile tip generated from the soil at the tip, one shape per soil type of the
// layer there.
//
// Each generator reads the soil values at the tip depth PLEN + HEAD, works out the ultimate tip
// load Qmax (unit tip resistance times the tip area AREA; when the layer gives no unit tip
// resistance, 9 Cu for clay and depth * mean unit weight * Nq for sand) and writes the ten points
// of the tip curve: total tip load QVAL(i) against tip movement WVAL(i), i = 1..10, point 1 at
// (0, 0), in the run's force and movement units; then NQW := 10.
//
// A lookup below the layer-property rows stops the generator with its warning and status (4, 5,
// 7 or 8). A pile without a positive outer diameter or tip area, a type-1 tip without a positive
// strain e50, or soil values that give no finite tip load, stop it with a data error in the report
// and status 3. A stopped generator leaves the tip curve and NQW as they were.

#include "engine_state.h"

#include <cstdint>
#include <cstdio>

namespace engine {

// Type 1, driven pile in clay: a parabola reaching Qmax at a movement of 4 B, B = 2 e50 OD.
void QwCurveDrivenClay(EngineState& s, std::FILE* report, std::int32_t& status);

// Type 2, driven pile in sand: a power curve of the movement over 5 % of OD, whose exponent falls
// with the friction angle of the last curve of the curve table (0.5, 0.333 or 0.25).
void QwCurveDrivenSand(EngineState& s, std::FILE* report, std::int32_t& status);

// Types 3 to 6: fixed ratios of Qmax at fixed fractions of OD.
void QwCurveDrilledClay(EngineState& s, std::FILE* report, std::int32_t& status);
void QwCurveDrilledSand(EngineState& s, std::FILE* report, std::int32_t& status);
void QwCurveDrivenClayApi(EngineState& s, std::FILE* report, std::int32_t& status);
void QwCurveDrivenSandApi(EngineState& s, std::FILE* report, std::int32_t& status);

}  // namespace engine
