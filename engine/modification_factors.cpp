/*
 * Scales the stored curves in place: each t-z curve by the t- and z-multipliers at its depth, and
 * the tip curve by QM and WM.
 */
#include "modification_factors.h"

#include "soil_profiles.h"

namespace engine {

void ApplyTzModificationFactors(EngineState& s)
{
    for (int k = 1; k <= s.NTZ; ++k) {
        const float tMultiplier = TMultiplierAt(s, s.TZDEPTH[k]);
        const float zMultiplier = ZMultiplierAt(s, s.TZDEPTH[k]);
        for (int j = 1; j <= s.NPT[k]; ++j) {
            s.TVAL[k][j] *= tMultiplier;
            s.ZVAL[k][j] *= zMultiplier;
        }
    }
}

void ApplyQwModificationFactors(EngineState& s)
{
    // The scaling is in place, so a second call would multiply the curve again.
    for (int i = 1; i <= s.NQW; ++i) {
        s.QVAL[i] *= s.QM;
        s.WVAL[i] *= s.WM;
    }
}

}  // namespace engine
