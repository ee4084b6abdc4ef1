#pragma once
// Reads a whole text file and hands it out word by word, as integers, reals or raw lines, keeping
// the position (line, word) for its messages. Words are the runs of characters between blanks and
// tabs; numbers are read with "." as the decimal separator whatever the user's locale.
//
// Every failure raises EInOutError: the system's text for a file that cannot be opened,
// "This file either invalid or incomplete." past the last word, and "Error on Line L Item I", a
// carriage return and what was expected, for a word that is not the number asked for.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TWordReader {
public:
    // Lines end with LF or CR LF; a line that is not valid UTF-8 is taken as Windows-1252. An empty
    // file has one line without words.
    explicit TWordReader(const std::string& fileName);

    std::string ReadWord();
    long double ReadFloat();
    // A number without fraction within the 32-bit range; "5.0" is taken as 5.
    std::int32_t ReadInteger();
    // An integer from low to high. A word that is no integer gets ReadInteger's message; an
    // integer outside the range gets "Error on Line L Item I", a carriage return and expected.
    std::int32_t ReadIntegerInRange(std::int32_t low, std::int32_t high, const char* expected);
    // The current line as it stands; reading goes on at the start of the next line.
    std::string ReadLine();

    // The index (from 0) of the current line and the number of words on it.
    int CurrentLine() const { return Line; }
    int CurrentLineWordCount() const;

private:
    // A piece of fText.
    struct TextSpan {
        std::size_t begin = 0;
        std::size_t size = 0;
    };
    // One line: the line as read, without its line end, and its words, which are the entries
    // from firstWord on of fWords.
    struct TWordContainer {
        TextSpan OrigString;
        std::size_t firstWord = 0;
        int wordCount = 0;
    };

    void IndexLines(std::string_view content, std::size_t start);
    void ConvertNonUtf8Lines();
    void SplitWords(TWordContainer& line);
    std::string_view Text(TextSpan span) const { return std::string_view(fText).substr(span.begin, span.size); }
    std::string_view NextWord();
    [[noreturn]] void FailOnLastWord(const char* expected) const;

    // The whole file in UTF-8; lines and words are spans of it, so that a large file is split
    // without a string per word.
    std::string fText;
    std::vector<TWordContainer> fLines;
    std::vector<TextSpan> fWords;
    int Line = 0;
    int Item = 0;
};
