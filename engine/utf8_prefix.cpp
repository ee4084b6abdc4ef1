#include "utf8_prefix.h"

namespace engine {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes of the character that a leading byte begins.
std::size_t sequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

}  // namespace

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // Back from the first byte cut off to the leading byte of its character.
    std::size_t start = maxBytes;
    std::size_t continuations = 0;
    while (start > 0 && continuations < 3 && isContinuation(static_cast<unsigned char>(text[start]))) {
        --start;
        ++continuations;
    }
    if (continuations > 0 && sequenceLength(static_cast<unsigned char>(text[start])) > continuations)
        return text.substr(0, start);
    return text.substr(0, maxBytes);
}

}  // namespace engine
