#include "curve_placement.h"

#include "pile_elements.h"

namespace engine {

namespace {

// The layer whose soil type a solution curve at this depth takes.
int layerAt(const EngineState& s, float depth)
{
    if (depth <= s.XBOT[1])
        return 1;
    if (depth >= s.XTOP[s.NLAYER])
        return s.NLAYER;
    for (int layer = 1; layer <= s.NLAYER; ++layer)
        if (s.XBOT[layer] >= depth)
            return layer;
    return 1;
}

}  // namespace

void PlaceEchoCurves(EngineState& s)
{
    s.NTZ = 5 * s.NLAYER;
    for (int layer = 1; layer <= s.NLAYER; ++layer) {
        const float top = s.XTOP[layer];
        const float middle = (top + s.XBOT[layer]) * 0.5f;
        const float bottom = s.XBOT[layer] - 0.01f;
        const float depths[5] = {top, (top + middle) * 0.5f, middle, (middle + bottom) * 0.5f, bottom};
        for (int i = 0; i < 5; ++i) {
            const int curve = 5 * layer - 4 + i;
            s.TZDEPTH[curve] = depths[i];
            s.TZTYPE[curve] = s.LTYPE[layer];
        }
    }
}

void PlaceSolutionCurves(EngineState& s)
{
    s.NTZ = s.NINC;
    const float dz = ElementLength(s);
    // Stepping from half an increment above the head keeps the depths as the increments add up.
    float depth = s.HEAD - 0.5f * dz;
    for (int curve = 1; curve <= s.NTZ; ++curve) {
        depth += dz;
        s.TZDEPTH[curve] = depth;
        s.TZTYPE[curve] = s.LTYPE[layerAt(s, depth)];
    }
}

}  // namespace engine
