#pragma once
// Reads a whole text file and hands it out word by word, as integers, reals or raw lines, keeping
// the position (line, word) for its messages. Words are the runs of characters between blanks and
// tabs; numbers are read with "." as the decimal separator whatever the user's locale.
//
// Every failure raises EInOutError: the system's text for a file that cannot be opened,
// "This file either invalid or incomplete." past the last word, and "Error on Line L Item I", a
// carriage return and what was expected, for a word that is not the number asked for.

#include <cstdint>
#include <string>
#include <vector>

struct TWordContainer {
    std::vector<std::string> Words;
    // The line as read, without its line end.
    std::string OrigString;
};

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
    [[noreturn]] void FailOnLastWord(const char* expected) const;

    std::vector<TWordContainer> fLines;
    int Line = 0;
    int Item = 0;
};
