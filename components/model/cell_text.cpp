/*
 * Reads cell entries with the evaluator and formats values in general format, both using
 * DecimalSeparator().
 */
#include "cell_text.h"

#include "evaluator.h"
#include "format_settings.h"
#include "general_format.h"

long double EvaluateCellEntry(std::string_view text)
{
    return Misc::Evaluate(text, DecimalSeparator());
}

std::string FormatCellValue(long double value)
{
    return FormatGeneral(value, 8, DecimalSeparator());
}
