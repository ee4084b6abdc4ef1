#pragma once
// Numbers with "." as the decimal separator while a computation exchanges files, whatever the
// user's locale. Only this process is switched: the program's own number format and the C
// library's numeric locale; the user's settings of the desktop are never touched.

#include <string>

class TPointDecimalSeparator {
public:
    // Notes the program's decimal separator and the C library's numeric locale and sets both to
    // the point.
    TPointDecimalSeparator();
    // Puts both back as they were.
    ~TPointDecimalSeparator();
    TPointDecimalSeparator(const TPointDecimalSeparator&) = delete;
    TPointDecimalSeparator& operator=(const TPointDecimalSeparator&) = delete;

private:
    char fProgramSeparator;
    std::string fNumericLocale;
};
