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

// The words of a line: blanks and control characters are dropped at both ends and before each
// word; a word runs up to the next blank or tab.
std::vector<std::string> SplitWords(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t position = 0;
    std::size_t end = line.size();
    while (end > 0 && IsBlankOrControl(line[end - 1]))
        --end;
    for (;;) {
        while (position < end && IsBlankOrControl(line[position]))
            ++position;
        if (position >= end)
            break;
        std::size_t wordEnd = line.find_first_of(" \t", position);
        if (wordEnd > end)
            wordEnd = end;
        words.emplace_back(line.substr(position, wordEnd - position));
        position = wordEnd;
    }
    return words;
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

TWordReader::TWordReader(const std::string& fileName)
{
    const std::string whole = ReadWholeFile(fileName);
    std::string_view content = whole;
    // A byte-order mark of a UTF-8 editor is no part of the first line.
    if (content.starts_with("\xEF\xBB\xBF"))
        content.remove_prefix(3);

    // Every line end closes a line; text after the last one is one more line, and so is an empty file.
    std::size_t start = 0;
    do {
        std::size_t end = content.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? content.size() : end + 1;
        if (end == std::string_view::npos)
            end = content.size();
        if (end > start && content[end - 1] == '\r')
            --end;
        TWordContainer line;
        line.OrigString = LineAsUtf8(content.substr(start, end - start));
        line.Words = SplitWords(line.OrigString);
        fLines.push_back(std::move(line));
        start = next;
    } while (start < content.size());
}

std::string TWordReader::ReadWord()
{
    const auto lineCount = static_cast<int>(fLines.size());
    while (Line < lineCount && Item >= static_cast<int>(fLines[Line].Words.size())) {
        Item = 0;
        ++Line;
    }
    if (Line >= lineCount)
        throw EInOutError(IncompleteText);
    return fLines[Line].Words[Item++];
}

long double TWordReader::ReadFloat()
{
    const std::optional<long double> value = ParseDecimal(ReadWord(), '.');
    if (!value || !std::isfinite(*value))
        FailOnLastWord("A floating point number was expected but not found.");
    return *value;
}

std::int32_t TWordReader::ReadInteger()
{
    const std::optional<long double> value = ParseDecimal(ReadWord(), '.');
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
    return fLines[Line++].OrigString;
}

int TWordReader::CurrentLineWordCount() const
{
    if (Line >= static_cast<int>(fLines.size()))
        return 0;
    return static_cast<int>(fLines[Line].Words.size());
}

void TWordReader::FailOnLastWord(const char* expected) const
{
    // The word just taken is the Item-th (from 1) of the line at Line (from 0).
    throw EInOutError("Error on Line " + std::to_string(Line + 1) + " Item " + std::to_string(Item) + "\r"
                      + expected);
}
