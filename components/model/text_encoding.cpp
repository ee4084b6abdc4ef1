/*
 * Converts text between UTF-8, UTF-16 and Windows-1252 one code point at a time: NextCodePoint
 * decodes UTF-8 and AppendUtf8 encodes it, and malformed input becomes U+FFFD rather than
 * throwing. IsValidUtf8 is a separate strict check that steps over 32-byte runs of ASCII at once.
 * LineAsUtf8 uses that check to keep a valid line unchanged and to read any other line as
 * Windows-1252, where every byte maps to a code point.
 */
#include "text_encoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Chooses one to four bytes by the range of c; each caller passes at most U+10FFFF and no
// surrogate. For example, U+20AC is below 0x10000 and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one code point at text[i], advancing i; malformed sequences give U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80)
        return lead;
    // length counts the continuation bytes still to read, and minimum is the smallest value that
    // form may carry, so overlong encodings are caught after decoding.
    int length;
    char32_t c;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        // A stray continuation byte, or a lead of F8 or more, uses up only that one byte.
        return Replacement;
    }
    for (int k = 0; k < length; ++k) {
        // On a short or broken sequence, i stays at the offending byte, which the next call
        // decodes afresh, so one bad byte does not swallow valid text after it.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80)
            return Replacement;
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    // For example, C0 80 decodes to 0, which is below the minimum 0x80, and becomes U+FFFD.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return Replacement;
    return c;
}

// 0x80..0x9F of code page 1252; the rest of the upper half equals Latin-1. Its five unassigned
// codes map to the control characters of the same value, as Windows itself converts them.
constexpr std::array<char16_t, 32> Windows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Eight bytes at once, for the long runs of ASCII that most text files are.
// Four words at a time: files are mostly plain ASCII.
constexpr std::size_t AsciiBlockWords = 4;
constexpr std::size_t AsciiBlockSize = AsciiBlockWords * sizeof(std::uint64_t);

// The caller keeps position below the size, so the subtraction cannot wrap; with fewer than 32
// bytes left, the tail goes to the byte-wise path. A set top bit in any byte marks non-ASCII.
bool IsAsciiBlock(std::string_view text, std::size_t position)
{
    if (text.size() - position < AsciiBlockSize)
        return false;
    std::uint64_t block[AsciiBlockWords];
    std::memcpy(block, text.data() + position, AsciiBlockSize);
    return ((block[0] | block[1] | block[2] | block[3]) & 0x8080808080808080u) == 0;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        // Values above U+FFFF become a surrogate pair: U+1F600 gives D83D DE00. Each input byte
        // yields at most one unit, which is why the reserve suffices.
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // Only a high surrogate directly followed by a low one forms a pair; any other surrogate
        // falls to the next branch.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        // Only 0x80 to 0x9F need the table; every other byte is its own code point.
        if (byte >= 0x80 && byte < 0xA0)
            AppendUtf8(out, Windows1252High[byte - 0x80]);
        else
            AppendUtf8(out, byte);
    }
    return out;
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t position = 0;
    while (position < text.size()) {
        if (IsAsciiBlock(text, position)) {
            position += AsciiBlockSize;
            continue;
        }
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
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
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
            // C0, C1, F5 and above, and stray continuation bytes can never start a sequence.
            return false;
        }
        // A sequence cut off by the end of the text is invalid, as E2 82 at the end would be.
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

std::string LineAsUtf8(std::string_view line)
{
    if (IsValidUtf8(line))
        return std::string(line);
    return Windows1252ToUtf8(line);
}
