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
#include <memory>
#include <span>
#include <string>
#include <string_view>

class TWordReader {
public:
    // Lines end with LF or CR LF; a line that is not valid UTF-8 is taken as Windows-1252. An empty
    // file has one line without words.
    explicit TWordReader(const std::string& fileName);
    // The same for a file of at most largestSize bytes. A larger one raises tooLarge: a file whose
    // size is known before any of it is read, a device or a pipe once it has given one byte more.
    TWordReader(const std::string& fileName, std::uintmax_t largestSize, const char* tooLarge);

    std::string ReadWord();
    long double ReadFloat();
    // As many reals as values holds, as ReadFloat reads them one by one.
    void ReadFloats(std::span<long double> values);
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
    // Goes on at the start of the line after the one fPosition stands in, or past the last line.
    void NextLine();
    // Where the current line ends, without its line end, and where its words end, before the
    // blanks and control characters that close it.
    std::size_t LineEnd() const;
    std::size_t WordsEnd() const;
    // Whether only blanks and control characters stand from position to the line end.
    bool RestOfLineIsBlank(std::size_t position) const;
    // Whether a word that reached position ends there: at a blank or tab, or where only blanks and
    // control characters follow up to the line end.
    bool WordEndsAt(std::size_t position) const;
    // Where the word that starts at position ends.
    std::size_t WordEnd(std::size_t position) const;
    // Moves to the next word and counts it; where it starts.
    std::size_t NextWordStart();
    // The same across control characters and line ends, and past the last line.
    std::size_t NextWordStartBeyondControls();
    std::string_view NextWord();
    // The word that starts at begin as a number into value; false when it is none. The reader
    // stands after the word.
    bool NumberAt(std::size_t begin, long double& value);
    // The same for the next word.
    bool NextNumber(long double& value);
    [[noreturn]] void FailOnLastWord(const char* expected) const;

    // The whole file in UTF-8, walked once from the front: words and numbers are taken where they
    // stand, without a string per line or word, and a line's bounds are looked for only when they
    // are asked for.
    std::unique_ptr<char[]> fStorage;
    // The text ends with NULs, a block of blanks' length of them after its last character.
    std::string_view fText;
    // The current line starts at fLineBegin; the next word is looked for from fPosition.
    std::size_t fLineBegin = 0;
    std::size_t fPosition = 0;
    bool fPastLastLine = false;
    int Line = 0;
    int Item = 0;
};
