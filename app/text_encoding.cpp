/*
 * Checks whether text is well-formed UTF-8 and re-encodes text taken as Windows-1252 into UTF-8.
 * LineAsUtf8 joins the two: a valid line passes through unchanged, any other is converted byte by
 * byte, which cannot fail since every byte has a code point.
 */
#include "text_encoding.h"

#include <array>
#include <cstdint>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five unassigned codes there map to
// the control characters of the same value, as Windows itself converts them.
constexpr std::array<char32_t, 32> Windows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Every code passed in is a byte or a table entry, all below U+10000, so at most three bytes are
// written.
void AppendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (code >> 6)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xE0 | (code >> 12)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

bool IsValidUtf8(std::string_view text)
{
    std::size_t position = 0;
    while (position < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[position]);
        if (lead < 0x80) {
            ++position;
            continue;
        }
        // The sequence length and the range of its second byte, which excludes overlong forms,
        // surrogates and codes beyond U+10FFFF.
        std::size_t length = 0;
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, and 0x80..0xBF or 0xF5 and
        // above start nothing, so all of them fall to the final else.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            // E0 80 80 fails because after E0 the second byte must be at least A0; ED A0 80, a
            // surrogate, fails because ED caps it at 9F.
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text makes the text invalid.
        if (text.size() - position < length)
            return false;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<std::uint8_t>(text[position + i]);
            const std::uint8_t from = i == 1 ? low : 0x80;
            const std::uint8_t to = i == 1 ? high : 0xBF;
            if (next < from || next > to)
                return false;
        }
        position += length;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string converted;
    // Most bytes take at most two UTF-8 bytes, but table entries take three, so the string can
    // still grow past this.
    converted.reserve(text.size() * 2);
    for (char c : text) {
        const auto code = static_cast<std::uint8_t>(c);
        // Bytes 0x80..0x9F come from the table; every other byte is the code point of the same
        // value, so 0xE9 becomes C3 A9.
        if (code >= 0x80 && code <= 0x9F)
            AppendUtf8(converted, Windows1252High[code - 0x80]);
        else
            AppendUtf8(converted, code);
    }
    return converted;
}

std::string LineAsUtf8(std::string_view line)
{
    // A line valid as UTF-8 is always read as UTF-8, even if it was written as Windows-1252.
    if (IsValidUtf8(line))
        return std::string(line);
    return Windows1252ToUtf8(line);
}
