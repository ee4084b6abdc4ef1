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
    void ConvertNonUtf8Lines(std::size_t start);
    // Makes the line that starts at begin the current one.
    void EnterLine(std::size_t begin);
    // Goes on at the start of the next line, or past the last line.
    void NextLine();
    // Where the next word of the current line starts from position, or fWordsEnd; where the word
    // that starts at position ends.
    std::size_t WordStart(std::size_t position) const;
    std::size_t WordEnd(std::size_t position) const;
    std::string_view NextWord();
    [[noreturn]] void FailOnLastWord(const char* expected) const;

    // The whole file in UTF-8. It is walked once, from the front: a large file is read without a
    // string per line or word.
    std::string fText;
    // The current line is fText from fLineBegin to fLineEnd, its line end left out. Its words end
    // at fWordsEnd, before the blanks and control characters that close the line; the next word is
    // looked for from fPosition. The next line starts at fNextLine, npos after the last line.
    std::size_t fLineBegin = 0;
    std::size_t fLineEnd = 0;
    std::size_t fWordsEnd = 0;
    std::size_t fPosition = 0;
    std::size_t fNextLine = 0;
    bool fPastLastLine = false;
    int Line = 0;
    int Item = 0;
};
