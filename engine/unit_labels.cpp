/*
 * Copies fixed labels, each with its terminating null, into the state's label fields: four bytes
 * each, six for the area label.
 */
#include "unit_labels.h"

#include <cstring>

namespace engine {

void SetUnitLabels(EngineState& s, std::int32_t unitSystem)
{
    const bool english = unitSystem == 1;
    std::memcpy(s.lengthLabel, english ? "IN." : " M.", 4);
    std::memcpy(s.movementLabel, english ? "IN." : " M.", 4);
    std::memcpy(s.forceLabel, english ? "LBS" : "KN.", 4);
    std::memcpy(s.stressLabel, english ? "PSI" : "KPA", 4);
    std::memcpy(s.areaLabel, english ? "SQ IN" : " SQ M", 6);
}

}  // namespace engine
