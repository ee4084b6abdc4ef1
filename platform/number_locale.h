#pragma once
// Numbers with "." as the decimal separator while a computation exchanges files, whatever the
// user's locale. Only this process is switched, and only the C library's numeric locale, through
// which the computation library in this process would read and write numbers; the user's
// settings of the desktop are never touched, and the program's own number format stays the
// user's, so what it reads and shows meanwhile (curve names, dialog fields) keeps his separator.

#include <string>

class TPointDecimalSeparator {
public:
    // Notes the C library's numeric locale and sets its decimal separator to the point.
    TPointDecimalSeparator();
    // Puts it back as it was.
    ~TPointDecimalSeparator();
    TPointDecimalSeparator(const TPointDecimalSeparator&) = delete;
    TPointDecimalSeparator& operator=(const TPointDecimalSeparator&) = delete;

private:
    std::string fNumericLocale;
};
