#pragma once
// Reading decimal numbers from text without the process locale.

#include <optional>
#include <string_view>

// Reads the whole text as one decimal number: an optional sign, digits with an optional
// decimal separator and fraction (at least one digit in all), and an optional exponent "e" or "E"
// with an optional sign and at least one digit. No blanks, no thousands separators, no "inf" or
// "nan". Gives nothing when the text is no such number. A number beyond the range of long double
// gives an infinite value of its sign; one below the normal range gives zero. Every other number
// gives the long double nearest to it, as the C library's conversion rounds.
std::optional<long double> ParseDecimal(std::string_view text, char decimalSeparator);

// The number of that grammar at the front of a text that ends with a NUL character (a C string,
// or the characters of a std::string from some position on), read as far as the grammar goes, so
// that a reader takes a number and finds its end in one pass. Gives where the number ends, with
// its value (as ParseDecimal gives it for those characters) in value; nullptr when what was read
// is no number (no digit, or an exponent mark without digits), value then left as it was.
const char* ParseLeadingDecimal(const char* text, char decimalSeparator, long double& value);
