#pragma once
// t-z curves generated from the soil at a curve's depth, one shape per soil type.
//
// Each generator writes the ten points of curve k of the curve table: pile-soil movement
// ZVAL(i, k) and load transfer TVAL(i, k), i = 1..10, point 1 at (0, 0). The load transfer is
// a fraction of the curve's ultimate value TZTMAX(k), which the caller sets beforehand together
// with TZPHI(k) and the curve's other fields. Movements are in the run's movement unit (inches
// when IUNIT is 1, metres otherwise). None of them fails or writes to a file; k must lie in
// 1..MaxCurves.

#include "engine_state.h"

#include <cstdint>

namespace engine {

inline constexpr int GeneratedCurvePoints = 10;

// Type 1, driven pile in clay: fixed ratios of tmax at fixed movements of up to 10 inches.
void TzCurveDrivenClay(EngineState& s, std::int32_t k);

// Type 2, driven pile in sand: a hyperbola toward tmax whose initial stiffness grows with the
// friction angle TZPHI(k); fixed movements of up to 10 inches.
void TzCurveDrivenSand(EngineState& s, std::int32_t k);

// Types 3 and 4, drilled shaft in clay and in sand: fixed ratios at fractions (up to 10 %) of the
// outer diameter OD.
void TzCurveDrilledClay(EngineState& s, std::int32_t k);
void TzCurveDrilledSand(EngineState& s, std::int32_t k);

// Types 5 and 6, driven pile by the API method: movements scale with the peak movement (1 % of
// OD when it is not positive). Clay falls after the peak to the residual ratio of tmax (0.9 when
// it is not positive); sand stays at tmax.
void TzCurveDrivenClayApi(EngineState& s, std::int32_t k, float peakMovement, float residualRatio);
void TzCurveDrivenSandApi(EngineState& s, std::int32_t k, float peakMovement);

}  // namespace engine
