#pragma once
// The text of numeric cells: what the user types is an arithmetic entry read with the user's
// decimal separator, and values are shown in the general format with 8 significant digits.

#include <string>
#include <string_view>

// Raises EAssignError with the evaluator's message for an entry it cannot read.
long double EvaluateCellEntry(std::string_view text);
std::string FormatCellValue(long double value);
