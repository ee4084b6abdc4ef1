/*
 * Interpolates the axial stiffness table over the distance below the head, and checks it at the
 * midpoint of every element, stopping the run with a message that names the distance when a value
 * there is not positive.
 */
#include "axial_stiffness.h"

#include "pile_elements.h"
#include "run_stop.h"

namespace engine {

float AxialStiffnessAt(const EngineState& s, float x)
{
    if (s.NAE < 1)
        return 0.0f;
    if (s.NAE == 1)
        return s.AEVAL[1];
    int j = 2;
    // Distances up to the second row's depth use rows 1 and 2, which also extends their line above
    // the first row; past that, the scan stops at the first row whose depth is not less than x.
    if (s.AEDEPTH[2] < x) {
        j = 3;
        while (j <= s.NAE && s.AEDEPTH[j] < x)
            ++j;
        if (j > s.NAE)
            return s.AEVAL[s.NAE];
    }
    const float interval = s.AEDEPTH[j] - s.AEDEPTH[j - 1];
    // Only the first two rows can share a depth here, with the distance at or above it.
    if (interval <= 0.0f)
        return s.AEVAL[j - 1];
    return s.AEVAL[j - 1] + (s.AEVAL[j] - s.AEVAL[j - 1]) * (x - s.AEDEPTH[j - 1]) / interval;
}

void CheckAxialStiffness(const EngineState& s)
{
    const float dz = ElementLength(s);
    for (int element = 1; element <= s.NINC; ++element) {
        const float x = MidpointDistance(s, element, dz);
        // Written as not greater than zero so that a NaN stiffness stops the run as well.
        if (!(AxialStiffnessAt(s, x) > 0.0f))
            stopForData("Error in record 7 (axial stiffness) of the project file: the axial stiffness AE at "
                        + numberText(x) + " below the pile head is not greater than zero.");
    }
}

}  // namespace engine
