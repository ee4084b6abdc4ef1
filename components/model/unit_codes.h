#pragma once
// Unit codes: a units string such as "F/L^2" names the dimension of a real value. It yields the
// label shown beside the value in a unit system and the factor by which a stored value is
// multiplied when the tables switch between English (1) and SI (2) units. System 3 shows the
// dimension letters and never converts.
//
// Two code sets exist: the full one of the plain tables (F, F1, F2, F4, F5, F6, L, L1, L2, L3)
// and the reduced one of the tables with chart (F, F1, F2, L, L1, L2). Every units string that
// the program's own tables declare gives the same result in both.

#include <string>
#include <string_view>

enum class UnitCodeSet { Full, Reduced };

// Factor that takes a value expressed in oldSystem to newSystem. A power character that is not a
// digit raises EConvertError (also when both systems are equal, since the string is read first).
long double UnitFactor(int oldSystem, int newSystem, std::string_view units, UnitCodeSet codes);

// English units per SI unit of one side (numerator or denominator) of a units string.
long double CodeFactor(std::string_view side, UnitCodeSet codes);

// The units string with every code replaced by its label in system 1, 2 or 3.
std::string UnitLabels(std::string_view units, int system, UnitCodeSet codes);
