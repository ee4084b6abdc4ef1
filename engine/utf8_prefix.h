#pragma once
// Cutting texts to the byte width of a fixed field without splitting a character.

#include <cstddef>
#include <string_view>

namespace engine {

// The longest start of a UTF-8 text that fits in maxBytes and ends at a character boundary. Bytes
// that do not form a UTF-8 character (a text in a single-byte code page) are cut where they fall.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace engine
