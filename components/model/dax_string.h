#pragma once
// String helpers with 1-based positions, as the unit-code and table code count characters.
// Positions count bytes of the UTF-8 text; the codes these helpers work on are ASCII.

#include <string>
#include <string_view>

namespace DaxString {

// The character at index, or the character with code 0 outside 1..length.
char CharAt(std::string_view s, int index);
// The tail of s from index on; empty when index is beyond the end.
std::string CopyFrom(std::string_view s, int index);
// True for an integral value within the 32-bit range; false for a value that is not a number.
bool IsInt32Value(long double x);
// Position of sub within CopyFrom(s, index), counted within that tail; 0 when absent.
int PosFrom(std::string_view sub, std::string_view s, int index);
int PosOrDefault(std::string_view sub, std::string_view s, int defaultValue);
int PosOrEnd(std::string_view sub, std::string_view s);
// Every occurrence of oldText replaced, left to right; inserted text is never searched again.
std::string ReplaceAll(std::string_view s, std::string_view oldText, std::string_view newText);

}  // namespace DaxString
