#pragma once
// Soil values at any depth, read from the tables of the engine state.
//
// Depths are measured downward from the ground surface in the run's length unit. The layer-property
// rows (XSTR with C1, PHI1, EE50, NBLOW, ZPEAK, TRES, USIDE, UTIP; two rows per layer) are linear
// between rows. The search takes the first row deeper than the depth, so at a layer boundary,
// where two rows share a depth, the deeper layer's top row gives the value; above the first row
// the first interval's line is extended upward.
//
// Lookups that take a status stop the run through it: a depth below the last row writes the
// warning into the report, sets the status to the lookup's code (QuarvoStatus...BeyondTable)
// and returns 0; a table of fewer than two rows writes a data error and sets status 3. They do
// not look at the status on entry (FrictionAngleFromBlowCount excepted) and write nothing else.
// The report must be open whenever a lookup can fail.

#include "engine_state.h"

#include <cstdint>
#include <cstdio>

namespace engine {

// Layer-property lookups. Status code below the rows: 8 unless said otherwise.
float FrictionAngleAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status);
float BlowCountAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status);
float UndrainedStrengthAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status);  // 5
// Below the rows it lists the row count and the last row's depth before the warning.
float UnitSideResistanceAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status);  // 6
float UnitTipResistanceAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status);  // 7
float ResidualRatioAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status);
float PeakMovementAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status);

// Friction angle taken from the blow count at the depth, for sand layers that give no angle:
// 0 when the status is already above 0 (nothing written) or the blow count is not positive.
float FrictionAngleFromBlowCount(const EngineState& s, std::FILE* report, float depth, std::int32_t& status);

// Strain at half the strength. Never fails: below the rows it extends the last interval's line,
// and without rows it is 0 (callers that need a strain refuse one that is not positive).
float E50At(const EngineState& s, float depth);

// Depth-weighted mean of the effective unit weight GAM1 (linear between the rows XG1) from the
// top of the first layer down to the depth; 0 above that top. At the top itself it is the first
// positive unit weight. Below the last row it warns (code 4) and returns the mean over all rows
// taken over the full depth.
float MeanUnitWeightAbove(const EngineState& s, std::FILE* report, float depth, std::int32_t& status);

// Effective vertical stress: the unit weights summed layer by layer (each layer at the mean of
// its two rows) from the top of the first layer down to the depth. Never fails.
float OverburdenAt(const EngineState& s, float depth);

// Soil settlement of the downdrag profile (SDEPTH, SETTLE); 0 outside the profile. At a depth
// given twice it is the mean of the two settlements.
float SoilSettlementAt(const EngineState& s, float depth);

// Multipliers of the t-z modification table (MDEPTH, TMULT, ZMULT); 1 outside the table and for a
// table of fewer than two rows. At a depth given twice the deeper row applies.
float TMultiplierAt(const EngineState& s, float depth);
float ZMultiplierAt(const EngineState& s, float depth);

}  // namespace engine
