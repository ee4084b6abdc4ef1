#include "plot_units_label.h"

#include <array>

#include "dax_string.h"
#include "unit_codes.h"

namespace {

// The first code of the group that occurs in text replaced, every occurrence, by its label.
std::string ReplaceFirstPresentCode(const std::string& text, const std::array<const char*, 3>& group, int units)
{
    for (const char* code : group) {
        if (text.find(code) != std::string::npos)
            return DaxString::ReplaceAll(text, code, UnitLabels(code, units, UnitCodeSet::Reduced));
    }
    return text;
}

}  // namespace

std::string PlotUnitsLabel(std::string_view unitsString, int units)
{
    std::string label(unitsString);
    if (units >= 3)
        return label;
    if (units < 1)
        units = 1;
    label = ReplaceFirstPresentCode(label, {"F2", "F1", "F"}, units);
    return ReplaceFirstPresentCode(label, {"L2", "L1", "L"}, units);
}
