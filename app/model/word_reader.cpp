#include "word_reader.h"

#include "decimal_text.h"
#include "in_out_error.h"
#include "text_encoding.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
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

std::string ReadWholeFile(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw EInOutError(std::generic_category().message(errno));
    // Read by blocks through the stream, which turns a read error (a folder, a failing disk) into
    // its bad state instead of an exception of the buffer.
    std::string content;
    // One allocation for the whole file, when its size is known.
    std::error_code sizeUnknown;
    const auto size = std::filesystem::file_size(fileName, sizeUnknown);
    if (!sizeUnknown)
        content.reserve(static_cast<std::size_t>(size));
    char block[65536];
    while (file.read(block, sizeof block) || file.gcount() > 0)
        content.append(block, static_cast<std::size_t>(file.gcount()));
    if (file.bad())
        throw EInOutError(std::generic_category().message(errno));
    return content;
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

TWordReader::TWordReader(const std::string& fileName) : fText(ReadWholeFile(fileName))
{
    // A byte-order mark of a UTF-8 editor is no part of the first line.
    const std::size_t start = std::string_view(fText).starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // A file of valid UTF-8 has only valid lines, since a line end never falls inside a character.
    if (!IsValidUtf8(std::string_view(fText).substr(start)))
        ConvertNonUtf8Lines(start);
    EnterLine(start);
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
    fText = std::move(converted);
}

void TWordReader::EnterLine(std::size_t begin)
{
    const LineBounds bounds = BoundsOfLine(fText, begin);
    fLineBegin = begin;
    fLineEnd = bounds.end;
    fNextLine = bounds.next;
    fWordsEnd = fLineEnd;
    while (fWordsEnd > fLineBegin && IsBlankOrControl(fText[fWordsEnd - 1]))
        --fWordsEnd;
    fPosition = fLineBegin;
}

void TWordReader::NextLine()
{
    ++Line;
    Item = 0;
    if (fNextLine != std::string::npos) {
        EnterLine(fNextLine);
        return;
    }
    fPastLastLine = true;
    fLineBegin = fLineEnd = fWordsEnd = fPosition = fText.size();
}

// The words of a line: blanks and control characters are dropped at both ends and before each
// word; a word runs up to the next blank or tab.
std::size_t TWordReader::WordStart(std::size_t position) const
{
    while (position < fWordsEnd && IsBlankOrControl(fText[position]))
        ++position;
    return position;
}

std::size_t TWordReader::WordEnd(std::size_t position) const
{
    while (position < fWordsEnd && !IsWordSeparator(fText[position]))
        ++position;
    return position;
}

std::string_view TWordReader::NextWord()
{
    for (;;) {
        if (fPastLastLine)
            throw EInOutError(IncompleteText);
        fPosition = WordStart(fPosition);
        if (fPosition < fWordsEnd)
            break;
        NextLine();
    }
    const std::size_t begin = fPosition;
    fPosition = WordEnd(begin);
    ++Item;
    return std::string_view(fText).substr(begin, fPosition - begin);
}

std::string TWordReader::ReadWord()
{
    return std::string(NextWord());
}

long double TWordReader::ReadFloat()
{
    const std::optional<long double> value = ParseDecimal(NextWord(), '.');
    if (!value || !std::isfinite(*value))
        FailOnLastWord("A floating point number was expected but not found.");
    return *value;
}

std::int32_t TWordReader::ReadInteger()
{
    const std::optional<long double> value = ParseDecimal(NextWord(), '.');
    if (!value || *value != std::trunc(*value) || *value < -2147483648.0L || *value > 2147483647.0L)
        FailOnLastWord("An integer was expected but not found.");
    return static_cast<std::int32_t>(*value);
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
    std::string line = fText.substr(fLineBegin, fLineEnd - fLineBegin);
    NextLine();
    return line;
}

int TWordReader::CurrentLineWordCount() const
{
    int count = 0;
    for (std::size_t position = WordStart(fLineBegin); position < fWordsEnd; position = WordStart(WordEnd(position)))
        ++count;
    return count;
}

void TWordReader::FailOnLastWord(const char* expected) const
{
    // The word just taken is the Item-th (from 1) of the line at Line (from 0).
    throw EInOutError("Error on Line " + std::to_string(Line + 1) + " Item " + std::to_string(Item) + "\r"
                      + expected);
}
