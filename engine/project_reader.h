#pragma once
// Reads the project file the way the engine's input is laid out: line by line, one read at a time.
//
// Each read starts at the beginning of the next line and takes as many values as it needs; values
// are separated by blanks, tabs, a comma or line ends and may run on over further lines; whatever
// remains of the last line touched is skipped by the next read. Numbers are read without any
// locale. Lines may end with CR LF or LF.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class ProjectReader {
public:
    explicit ProjectReader(std::FILE* file);

    // Names the record that the following reads belong to; messages quote it.
    void beginRecord(int record, std::string_view name);

    // The next line as text: its first width bytes, padded with blanks; a character that the
    // width would split is left out.
    std::string textLine(int width);

    // Starts a new read: the next value is taken from the beginning of the next line.
    void startRead();
    std::int32_t integer();
    float real();

    // Stops the run with status 3, naming the record and the line of the last value taken.
    [[noreturn]] void fail(const std::string& message) const;

    int lineNumber() const { return lineNumber_; }

private:
    // Moves to the next value of the current read; returns it as a word.
    std::string_view nextWord();
    bool nextLine();

    std::FILE* file_;
    std::string line_;
    std::size_t position_ = 0;
    int lineNumber_ = 0;
    bool lineOpen_ = false;  // the current read has taken values from line_
    int record_ = 0;
    std::string recordName_;
};

}  // namespace engine
