/*
 * Splits the project file into lines and the lines into values for the engine's readers. nextLine
 * tracks the line number and strips a CR. nextWord walks the current read across lines. integer
 * and real convert one word each and insist that the whole word is a number. textLine takes a
 * whole line as fixed-width text. Every failure goes through fail, which names the record set by
 * beginRecord and the current line.
 */
#include "project_reader.h"

#include "iquarvo.h"
#include "run_stop.h"
#include "utf8_prefix.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isSeparator(char c) { return isBlank(c) || c == ','; }

// from_chars takes no leading plus sign; a number written "+5" is still a number.
std::string_view withoutPlus(std::string_view word)
{
    // Strips the plus only before a digit or point. For example, "+5" becomes "5". A lone "+" and
    // "+-5" are kept and then rejected as numbers.
    if (word.size() > 1 && word[0] == '+' && word[1] != '-')
        word.remove_prefix(1);
    return word;
}

}  // namespace

ProjectReader::ProjectReader(std::FILE* file) : file_(file) {}

void ProjectReader::beginRecord(int record, std::string_view name)
{
    record_ = record;
    recordName_ = name;
}

void ProjectReader::fail(const std::string& message) const
{
    // lineNumber_ is the last line fetched, which is the line the failing value was on or looked
    // for.
    stopForData("Error in record " + std::to_string(record_) + " (" + recordName_ + "), line "
                + std::to_string(lineNumber_) + " of the project file: " + message);
}

bool ProjectReader::nextLine()
{
    line_.clear();
    position_ = 0;
    // Messages name the line where the values were looked for, also past the end of the file.
    ++lineNumber_;
    int c = std::getc(file_);
    // End is reported only when no character at all was read. A last line without a newline still
    // counts as a line, and the following call reports the end.
    const bool atEnd = c == EOF;
    while (c != EOF && c != '\n') {
        line_ += static_cast<char>(c);
        c = std::getc(file_);
    }
    // A read error is told apart from a plain end of file and stops the run with the file-error
    // status.
    if (c == EOF && std::ferror(file_))
        throw RunStop{QuarvoStatusFileError,
                      "The project file cannot be read (line " + std::to_string(lineNumber_) + ")."};
    // With the CR removed, CR LF files read like LF files.
    if (!line_.empty() && line_.back() == '\r')
        line_.pop_back();
    return !atEnd;
}

std::string ProjectReader::textLine(int width)
{
    if (!nextLine())
        fail("the file is empty.");
    // The text line is finished, so the next read starts on the following line.
    lineOpen_ = false;
    // The prefix is at most width bytes; padding brings the string to exactly width. For example,
    // "PILE A" with width 10 gives "PILE A" and four blanks.
    std::string text(Utf8Prefix(line_, static_cast<std::size_t>(width)));
    text.resize(static_cast<std::size_t>(width), ' ');
    return text;
}

void ProjectReader::startRead() { lineOpen_ = false; }

std::string_view ProjectReader::nextWord()
{
    // Lines that are empty or hold only separators are skipped until a value is found, or until
    // the file ends inside the read.
    for (;;) {
        if (!lineOpen_) {
            if (!nextLine())
                fail("the file ends before the record is complete.");
            lineOpen_ = true;
        }
        // One comma may stand between two values; a second one would leave a value out.
        bool commaSeen = false;
        // commaSeen is reset for each line, so a comma ending one line and a comma starting the
        // next are both accepted. "1,,2" and "1, ,2" stop the run.
        while (position_ < line_.size() && isSeparator(line_[position_])) {
            if (line_[position_] == ',') {
                if (commaSeen)
                    fail("a value is missing between two commas.");
                commaSeen = true;
            }
            ++position_;
        }
        if (position_ < line_.size())
            break;
        // The line is used up, so the read continues on the next line.
        lineOpen_ = false;
    }
    const std::size_t begin = position_;
    while (position_ < line_.size() && !isSeparator(line_[position_]))
        ++position_;
    return std::string_view(line_).substr(begin, position_ - begin);
}

std::int32_t ProjectReader::integer()
{
    const std::string_view word = nextWord();
    const std::string_view digits = withoutPlus(word);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole word must convert. "5.0", "12a" and values beyond int32 all stop the run.
    if (error != std::errc{} || end != digits.data() + digits.size())
        fail("\"" + std::string(word) + "\" is not a whole number.");
    return value;
}

float ProjectReader::real()
{
    const std::string_view word = nextWord();
    const std::string_view number = withoutPlus(word);
    const char* first = number.data();
    const char* last = first + number.size();
    float value = 0.0f;
    auto result = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars reports both underflow and overflow as out of range. Reading the word again as a
    // double tells them apart. "1e-50" gives a magnitude below 1 and is cast to 0, while "1e39"
    // gives 1 or more and stops the run.
    if (result.ec == std::errc::result_out_of_range) {
        // A number too small for a float reads as zero (or as the nearest tiny float).
        double wide = 0.0;
        result = std::from_chars(first, last, wide, std::chars_format::general);
        if (result.ec != std::errc{} || std::fabs(wide) >= 1.0)
            fail("the number \"" + std::string(word) + "\" is out of range.");
        value = static_cast<float>(wide);
    }
    // from_chars accepts "inf" and "nan", so the finite check is what turns them away.
    if (result.ec != std::errc{} || result.ptr != last || !std::isfinite(value))
        fail("\"" + std::string(word) + "\" is not a number.");
    return value;
}

}  // namespace engine
