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
