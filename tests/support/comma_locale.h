#pragma once
// A numeric locale with a decimal comma for the life of the object, in this process: the C
// library's numeric locale and the program's decimal separator. The locale is made in the build
// tree (tests/CMakeLists.txt), so the tests do not depend on the locales a machine has installed.

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "format_settings.h"

class ScopedCommaNumericLocale {
public:
    ScopedCommaNumericLocale() : fNumericLocale(std::setlocale(LC_NUMERIC, nullptr)), fSeparator(DecimalSeparator())
    {
        setenv("LOCPATH", QUARVO_COMMA_LOCALE_DIR, 1);
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
            throw std::runtime_error("the comma locale is missing from " QUARVO_COMMA_LOCALE_DIR);
        SetDecimalSeparator(',');
    }
    ~ScopedCommaNumericLocale()
    {
        std::setlocale(LC_NUMERIC, fNumericLocale.c_str());
        unsetenv("LOCPATH");
        SetDecimalSeparator(fSeparator);
    }
    ScopedCommaNumericLocale(const ScopedCommaNumericLocale&) = delete;
    ScopedCommaNumericLocale& operator=(const ScopedCommaNumericLocale&) = delete;

private:
    std::string fNumericLocale;
    char fSeparator;
};

// The decimal point of the C library's numeric locale, as printf would write it.
inline std::string CLibraryDecimalPoint() { return std::localeconv()->decimal_point; }
