#include "number_locale.h"

#include <clocale>

#include "format_settings.h"

TPointDecimalSeparator::TPointDecimalSeparator() : fProgramSeparator(DecimalSeparator())
{
    const char* numericLocale = std::setlocale(LC_NUMERIC, nullptr);
    fNumericLocale = numericLocale != nullptr ? numericLocale : "C";
    SetDecimalSeparator('.');
    std::setlocale(LC_NUMERIC, "C");
}

TPointDecimalSeparator::~TPointDecimalSeparator()
{
    std::setlocale(LC_NUMERIC, fNumericLocale.c_str());
    SetDecimalSeparator(fProgramSeparator);
}
