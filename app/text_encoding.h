#pragma once
// Text of files made by earlier versions on Windows is in the Windows-1252 code page; files written
// now are UTF-8. Lines are taken as UTF-8 when they are valid UTF-8 and as Windows-1252 otherwise.

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view text);

std::string Windows1252ToUtf8(std::string_view text);

// The line itself when it is valid UTF-8, else the line read as Windows-1252, in UTF-8.
std::string LineAsUtf8(std::string_view line);
