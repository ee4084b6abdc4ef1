#pragma once
// The unit label of a plot axis: a units string such as "F1/L2^2" with its codes replaced by the
// labels of a unit system (kips/ft^2 in English units, kN/m^2 in SI).

#include <string>
#include <string_view>

// Only the first present code of each group is replaced, every occurrence of it: of the force
// codes F2, else F1, else F; then of the length codes L2, else L1, else L. Powers and "/" stay.
// Units 3 (or above) returns the string unchanged; values below 1 count as 1.
std::string PlotUnitsLabel(std::string_view unitsString, int units);
