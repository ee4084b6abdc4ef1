/*
 * Holds the current decimal separator in one file-level variable, which is read and replaced
 * through these two functions.
 */
#include "format_settings.h"

namespace {
char CurrentSeparator = '.';
}

char DecimalSeparator()
{
    return CurrentSeparator;
}

void SetDecimalSeparator(char separator)
{
    CurrentSeparator = separator;
}
