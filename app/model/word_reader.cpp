#include "word_reader.h"

#include "decimal_text.h"
#include "in_out_error.h"
#include "text_encoding.h"

#include <cerrno>
#include <cmath>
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

std::string ReadWholeFile(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw EInOutError(std::generic_category().message(errno));
    // Read by blocks through the stream, which turns a read error (a folder, a failing disk) into
    // its bad state instead of an exception of the buffer.
    std::string content;
    char block[65536];
    while (file.read(block, sizeof block) || file.gcount() > 0)
        content.append(block, static_cast<std::size_t>(file.gcount()));
    if (file.bad())
        throw EInOutError(std::generic_category().message(errno));
    return content;
}

}  // namespace

TWordReader::TWordReader(const std::string& fileName) : fText(ReadWholeFile(fileName))
{
    // A byte-order mark of a UTF-8 editor is no part of the first line.
    const std::size_t start = std::string_view(fText).starts_with("\xEF\xBB\xBF") ? 3 : 0;
    IndexLines(std::string_view(fText), start);
    // A file of valid UTF-8 has only valid lines, since a line end never falls inside a character.
    if (!IsValidUtf8(std::string_view(fText).substr(start)))
        ConvertNonUtf8Lines();
    for (TWordContainer& line : fLines)
        SplitWords(line);
}

// Every line end closes a line; text after the last one is one more line, and so is an empty file.
void TWordReader::IndexLines(std::string_view content, std::size_t start)
{
    do {
        std::size_t end = content.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? content.size() : end + 1;
        if (end == std::string_view::npos)
            end = content.size();
        if (end > start && content[end - 1] == '\r')
            --end;
        fLines.push_back({{start, end - start}});
        start = next;
    } while (start < content.size());
}

// Lines that are not valid UTF-8 are taken as Windows-1252 and stored in UTF-8.
void TWordReader::ConvertNonUtf8Lines()
{
    std::string converted;
    converted.reserve(fText.size());
    for (TWordContainer& line : fLines) {
        const std::string_view original = Text(line.OrigString);
        line.OrigString.begin = converted.size();
        converted += LineAsUtf8(original);
        line.OrigString.size = converted.size() - line.OrigString.begin;
    }
    fText = std::move(converted);
}

// The words of a line: blanks and control characters are dropped at both ends and before each
// word; a word runs up to the next blank or tab.
void TWordReader::SplitWords(TWordContainer& line)
{
    const std::string_view text = Text(line.OrigString);
    line.firstWord = fWords.size();
    std::size_t end = text.size();
    while (end > 0 && IsBlankOrControl(text[end - 1]))
        --end;
    std::size_t position = 0;
    for (;;) {
        while (position < end && IsBlankOrControl(text[position]))
            ++position;
        if (position >= end)
            break;
        std::size_t wordEnd = position + 1;
        while (wordEnd < end && text[wordEnd] != ' ' && text[wordEnd] != '\t')
            ++wordEnd;
        fWords.push_back({line.OrigString.begin + position, wordEnd - position});
        position = wordEnd;
    }
    line.wordCount = static_cast<int>(fWords.size() - line.firstWord);
}

std::string_view TWordReader::NextWord()
{
    const auto lineCount = static_cast<int>(fLines.size());
    while (Line < lineCount && Item >= fLines[Line].wordCount) {
        Item = 0;
        ++Line;
    }
    if (Line >= lineCount)
        throw EInOutError(IncompleteText);
    return Text(fWords[fLines[Line].firstWord + static_cast<std::size_t>(Item++)]);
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
    if (Line >= static_cast<int>(fLines.size()))
        throw EInOutError(IncompleteText);
    Item = 0;
    return std::string(Text(fLines[Line++].OrigString));
}

int TWordReader::CurrentLineWordCount() const
{
    if (Line >= static_cast<int>(fLines.size()))
        return 0;
    return fLines[Line].wordCount;
}

void TWordReader::FailOnLastWord(const char* expected) const
{
    // The word just taken is the Item-th (from 1) of the line at Line (from 0).
    throw EInOutError("Error on Line " + std::to_string(Line + 1) + " Item " + std::to_string(Item) + "\r"
                      + expected);
}
