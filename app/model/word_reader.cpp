#include "word_reader.h"

#include "decimal_text.h"
#include "in_out_error.h"
#include "library_real.h"
#include "text_encoding.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

constexpr const char* IncompleteText = "This file either invalid or incomplete.";

bool IsBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

bool IsWordSeparator(char c)
{
    return c == ' ' || c == '\t';
}

// Blanks are skipped a block of eight characters at a time; the NULs after the text let the block
// that holds its end be read whole.
constexpr std::size_t BlankBlockSize = sizeof(std::uint64_t);
constexpr std::uint64_t EightBlanks = 0x2020202020202020u;
static_assert(std::endian::native == std::endian::little);

// The characters of a file with NULs after them (the first ends the text, the others fill the last
// block of blanks), read without first filling the memory they go into.
struct FileText {
    std::unique_ptr<char[]> characters;
    std::size_t size = 0;
};

void CloseText(FileText& text)
{
    std::memset(text.characters.get() + text.size, '\0', 1 + BlankBlockSize);
}

FileText CopyOf(std::string_view text)
{
    FileText copy{std::make_unique_for_overwrite<char[]>(text.size() + 1 + BlankBlockSize), text.size()};
    std::memcpy(copy.characters.get(), text.data(), text.size());
    CloseText(copy);
    return copy;
}

FileText ReadWholeFile(const std::string& fileName, std::uintmax_t largestSize, const char* tooLarge)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw EInOutError(std::generic_category().message(errno));
    // Read through the stream, which turns a read error (a folder, a failing disk) into its bad
    // state instead of an exception of the buffer: into one allocation when the size is known,
    // a larger one whenever the file holds more.
    std::error_code sizeUnknown;
    const auto expected = std::filesystem::file_size(fileName, sizeUnknown);
    if (!sizeUnknown && expected > largestSize)
        throw EInOutError(tooLarge);
    // Room for the NUL, and for one character more than expected, so that the first read meets
    // the end of a file of the expected size. A file that grows while it is read, or whose size is
    // unknown, gets room for one character more than its largest size at most.
    const std::uintmax_t mostRoom = std::min<std::uintmax_t>(largestSize, SIZE_MAX - 2 - BlankBlockSize) + 2;
    std::size_t room = static_cast<std::size_t>(std::min<std::uintmax_t>(sizeUnknown ? 65536 : expected + 2, mostRoom));
    FileText text{std::make_unique_for_overwrite<char[]>(room + BlankBlockSize), 0};
    for (;;) {
        file.read(text.characters.get() + text.size, static_cast<std::streamsize>(room - 1 - text.size));
        text.size += static_cast<std::size_t>(file.gcount());
        if (text.size > largestSize)
            throw EInOutError(tooLarge);
        if (!file)
            break;
        if (text.size == room - 1) {
            room = static_cast<std::size_t>(std::min<std::uintmax_t>(std::uintmax_t{room} * 2, mostRoom));
            auto larger = std::make_unique_for_overwrite<char[]>(room + BlankBlockSize);
            std::memcpy(larger.get(), text.characters.get(), text.size);
            text.characters = std::move(larger);
        }
    }
    if (file.bad())
        throw EInOutError(std::generic_category().message(errno));
    CloseText(text);
    return text;
}

// Where the line that starts at begin ends, without its line end (LF or CR LF; a CR at the end
// of the file counts as one too), and where the next line starts: npos when this is the last.
// Every line end closes a line; text after the last one is one more line, and so is an empty file.
struct LineBounds {
    std::size_t end;
    std::size_t next;
};

LineBounds BoundsOfLine(std::string_view text, std::size_t begin)
{
    std::size_t end = text.find('\n', begin);
    std::size_t next = std::string_view::npos;
    if (end == std::string_view::npos)
        end = text.size();
    else if (end + 1 < text.size())
        next = end + 1;
    if (end > begin && text[end - 1] == '\r')
        --end;
    return {end, next};
}

}  // namespace

// No file is larger than the largest size there is, so the text for one never shows.
TWordReader::TWordReader(const std::string& fileName)
    : TWordReader(fileName, std::numeric_limits<std::uintmax_t>::max(), IncompleteText)
{
}

TWordReader::TWordReader(const std::string& fileName, std::uintmax_t largestSize, const char* tooLarge)
{
    FileText text = ReadWholeFile(fileName, largestSize, tooLarge);
    fStorage = std::move(text.characters);
    fText = std::string_view(fStorage.get(), text.size);
    // A byte-order mark of a UTF-8 editor is no part of the first line.
    const std::size_t start = fText.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // A file of valid UTF-8 has only valid lines, since a line end never falls inside a character.
    if (!IsValidUtf8(fText.substr(start)))
        ConvertNonUtf8Lines(start);
    fLineBegin = fPosition = start;
}

// Lines that are not valid UTF-8 are taken as Windows-1252 and stored in UTF-8; line ends stay
// as they are, and no conversion makes a new one.
void TWordReader::ConvertNonUtf8Lines(std::size_t start)
{
    const std::string_view original(fText);
    std::string converted(original.substr(0, start));
    converted.reserve(fText.size());
    std::size_t begin = start;
    for (;;) {
        const LineBounds bounds = BoundsOfLine(original, begin);
        converted += LineAsUtf8(original.substr(begin, bounds.end - begin));
        const std::size_t lineEnd = bounds.next == std::string_view::npos ? original.size() : bounds.next;
        converted += original.substr(bounds.end, lineEnd - bounds.end);
        if (bounds.next == std::string_view::npos)
            break;
        begin = bounds.next;
    }
    FileText copy = CopyOf(converted);
    fStorage = std::move(copy.characters);
    fText = std::string_view(fStorage.get(), copy.size);
}

void TWordReader::NextLine()
{
    ++Line;
    Item = 0;
    const std::size_t lineEnd = fText.find('\n', fPosition);
    if (lineEnd != std::string_view::npos && lineEnd + 1 < fText.size()) {
        fLineBegin = fPosition = lineEnd + 1;
        return;
    }
    fPastLastLine = true;
    fLineBegin = fPosition = fText.size();
}

std::size_t TWordReader::LineEnd() const
{
    return BoundsOfLine(fText, fLineBegin).end;
}

std::size_t TWordReader::WordsEnd() const
{
    std::size_t end = LineEnd();
    while (end > fLineBegin && IsBlankOrControl(fText[end - 1]))
        --end;
    return end;
}

bool TWordReader::RestOfLineIsBlank(std::size_t position) const
{
    for (; position < fText.size() && fText[position] != '\n'; ++position)
        if (!IsBlankOrControl(fText[position]))
            return false;
    return true;
}

bool TWordReader::WordEndsAt(std::size_t position) const
{
    return position == fText.size() || IsWordSeparator(fText[position]) || RestOfLineIsBlank(position);
}

// The words of a line: blanks and control characters are dropped at both ends and before each
// word; a word runs up to the next blank or tab.
std::size_t TWordReader::WordEnd(std::size_t position) const
{
    std::size_t end = position;
    while (end < fText.size() && !IsWordSeparator(fText[end]) && fText[end] != '\n')
        ++end;
    if (RestOfLineIsBlank(end))
        while (end > position && IsBlankOrControl(fText[end - 1]))
            --end;
    return end;
}

inline std::size_t TWordReader::NextWordStart()
{
    // Mostly blanks lead to a word, on the same line or after a line end that another line
    // follows. The NUL after the text stops the blanks.
    const char* const text = fText.data();
    std::size_t position = fPosition;
    for (;;) {
        for (;;) {
            std::uint64_t block;
            std::memcpy(&block, text + position, BlankBlockSize);
            if (const std::uint64_t notBlank = block ^ EightBlanks) {
                position += static_cast<std::size_t>(std::countr_zero(notBlank)) / 8;
                break;
            }
            position += BlankBlockSize;
        }
        if (!IsBlankOrControl(text[position])) {
            fPosition = position;
            ++Item;
            return position;
        }
        const std::size_t lineEnd = text[position] == '\r' ? position + 1 : position;
        if (text[lineEnd] != '\n' || lineEnd + 1 >= fText.size()) {
            fPosition = position;
            return NextWordStartBeyondControls();
        }
        fLineBegin = position = lineEnd + 1;
        ++Line;
        Item = 0;
    }
}

std::size_t TWordReader::NextWordStartBeyondControls()
{
    for (;;) {
        if (fPastLastLine)
            throw EInOutError(IncompleteText);
        while (fPosition < fText.size() && IsBlankOrControl(fText[fPosition]) && fText[fPosition] != '\n')
            ++fPosition;
        if (fPosition < fText.size() && fText[fPosition] != '\n')
            break;
        NextLine();
    }
    ++Item;
    return fPosition;
}

std::string_view TWordReader::NextWord()
{
    const std::size_t begin = NextWordStart();
    fPosition = WordEnd(begin);
    return fText.substr(begin, fPosition - begin);
}

// The number is read where the word starts, and the word is a number when the number ends where
// the word does: one pass over the characters of the word.
inline bool TWordReader::NumberAt(std::size_t begin, long double& value)
{
    const char* const text = fText.data();
    if (const char* const numberEnd = ParseLeadingDecimal(text + begin, '.', value)) {
        const auto end = static_cast<std::size_t>(numberEnd - text);
        // Mostly a blank or the line end follows the number.
        const char next = *numberEnd;
        if (next == ' ' || next == '\n' || (next == '\r' && numberEnd[1] == '\n')
            || (IsBlankOrControl(next) && WordEndsAt(end))) {
            fPosition = end;
            return true;
        }
    }
    fPosition = WordEnd(begin);
    return false;
}

inline bool TWordReader::NextNumber(long double& value)
{
    return NumberAt(NextWordStart(), value);
}

std::string TWordReader::ReadWord()
{
    return std::string(NextWord());
}

long double TWordReader::ReadFloat()
{
    long double value = 0;
    if (!NextNumber(value) || !std::isfinite(value))
        FailOnLastWord("A floating point number was expected but not found.");
    return value;
}

// Mostly the library's form of reals, each followed by a blank or the line end, is read here
// without a call; anything else (a longer exponent among them, whose third digit ends the form
// without ending the word) as ReadFloat reads it. A real of that form is always finite.
void TWordReader::ReadFloats(std::span<long double> values)
{
    const char* const text = fText.data();
    for (long double& value : values) {
        const std::size_t begin = NextWordStart();
        if (const char* const end = ParseLibraryReal(text + begin, '.', value)) {
            if (*end == ' ' || *end == '\n' || (*end == '\r' && end[1] == '\n')) {
                fPosition = static_cast<std::size_t>(end - text);
                continue;
            }
        }
        if (!NumberAt(begin, value) || !std::isfinite(value))
            FailOnLastWord("A floating point number was expected but not found.");
    }
}

std::int32_t TWordReader::ReadInteger()
{
    long double value = 0;
    if (!NextNumber(value) || value != std::trunc(value) || value < -2147483648.0L || value > 2147483647.0L)
        FailOnLastWord("An integer was expected but not found.");
    return static_cast<std::int32_t>(value);
}

std::int32_t TWordReader::ReadIntegerInRange(std::int32_t low, std::int32_t high, const char* expected)
{
    const std::int32_t value = ReadInteger();
    if (value < low || value > high)
        FailOnLastWord(expected);
    return value;
}

std::string TWordReader::ReadLine()
{
    if (fPastLastLine)
        throw EInOutError(IncompleteText);
    const std::size_t lineEnd = LineEnd();
    std::string line(fText.substr(fLineBegin, lineEnd - fLineBegin));
    fPosition = lineEnd;
    NextLine();
    return line;
}

int TWordReader::CurrentLineWordCount() const
{
    const std::size_t wordsEnd = WordsEnd();
    int count = 0;
    std::size_t position = fLineBegin;
    for (;;) {
        while (position < wordsEnd && IsBlankOrControl(fText[position]))
            ++position;
        if (position >= wordsEnd)
            return count;
        ++count;
        while (position < wordsEnd && !IsWordSeparator(fText[position]))
            ++position;
    }
}

void TWordReader::FailOnLastWord(const char* expected) const
{
    // The word just taken is the Item-th (from 1) of the line at Line (from 0).
    throw EInOutError("Error on Line " + std::to_string(Line + 1) + " Item " + std::to_string(Item) + "\r"
                      + expected);
}
