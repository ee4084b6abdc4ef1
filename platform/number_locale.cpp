/*
 * Notes the C library's numeric locale name on construction, switches it to "C", and sets the
 * noted name back on destruction.
 */
#include "number_locale.h"

#include <clocale>

TPointDecimalSeparator::TPointDecimalSeparator()
{
    const char* numericLocale = std::setlocale(LC_NUMERIC, nullptr);
    fNumericLocale = numericLocale != nullptr ? numericLocale : "C";
    std::setlocale(LC_NUMERIC, "C");
}

TPointDecimalSeparator::~TPointDecimalSeparator() { std::setlocale(LC_NUMERIC, fNumericLocale.c_str()); }
