#pragma once
// Conversions between the program's UTF-8 texts and the encodings of stored streams.

#include <string>
#include <string_view>

// Invalid UTF-8 bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// 8-bit text of the Western Windows code page.
std::string Windows1252ToUtf8(std::string_view text);

// Text files made by earlier versions on Windows are in the Windows-1252 code page; files written
// now are UTF-8. Lines are taken as UTF-8 when they are valid UTF-8 and as Windows-1252 otherwise.
bool IsValidUtf8(std::string_view text);
// The line itself when it is valid UTF-8, else the line read as Windows-1252, in UTF-8.
std::string LineAsUtf8(std::string_view line);
