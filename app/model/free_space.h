#pragma once
// The room left on the device that holds a folder.

#include <cstdint>
#include <optional>
#include <string>

// The bytes that the user may still write on the device of folder; nothing when the system
// cannot tell (the folder is gone or cannot be looked at).
std::optional<std::uintmax_t> FreeSpaceOf(const std::string& folder);
