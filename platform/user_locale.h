#pragma once
// The user's number and date formats, from the desktop's locale settings.

#include <QString>

#include <chrono>

// The decimal separator of the user's locale; "." where that locale's separator is not a single
// ASCII character.
char UserDecimalSeparator();
// At program start: numbers typed and shown in the program use the user's decimal separator.
void UseUserDecimalSeparator();
// The date in the user's short date format.
QString UserShortDate(std::chrono::year_month_day date);
