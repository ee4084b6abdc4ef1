#pragma once
// The program's current number format: the decimal separator with which numbers typed by the
// user are read and cells show their values. It starts as "."; the program sets it from the
// user's locale at start, and an analysis run switches it to "." while the run goes on.

char DecimalSeparator();
void SetDecimalSeparator(char separator);
