/*
 * Runs the console's question-and-answer loop: each ask method writes the question, reads whole
 * lines, checks them, echoes what it took and repeats until the user confirms it. Lines come
 * through readLineOrStop, which turns the end of input into EndOfInput, so a session can stop at
 * any question. Numbers are cut into words, parsed whole and checked against their AnswerField
 * before the echo. Confirmation reads one more line, so every accepted answer takes at least two
 * lines of input.
 */
#include "console_io.h"

#include "line_format.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

std::string readLineOrStop(std::istream& in)
{
    std::string line;
    if (!std::getline(in, line))
        throw EndOfInput{};
    // Strips the CR of a CR LF line ending so that it does not become part of the last word or of
    // a text answer.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// Cuts the line at blanks, commas and tabs, and a run of them counts as one separator: "3,, 4.5"
// gives the two words "3" and "4.5" and never an empty word.
void appendWords(const std::string& line, std::vector<std::string>& words)
{
    std::size_t i = 0;
    while (i < line.size()) {
        const auto start = line.find_first_not_of(" ,\t", i);
        if (start == std::string::npos)
            return;
        const auto end = line.find_first_of(" ,\t", start);
        words.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        i = end == std::string::npos ? line.size() : end;
    }
}

// The whole word must be the number; a leading plus sign is allowed.
template <typename Number>
bool parseWhole(const std::string& word, Number& value)
{
    const char* first = word.data();
    const char* last = word.data() + word.size();
    // std::from_chars refuses a leading plus sign, so it is skipped here; a word that is only "+"
    // is then empty and refused.
    if (first != last && *first == '+')
        ++first;
    if (first == last)
        return false;
    const auto [end, error] = std::from_chars(first, last, value);
    // A word with anything after the number fails because parsing stops before its end, for
    // example "12abc", or "1.5" for an integer; a number too large for the type fails with an
    // error.
    return error == std::errc() && end == last;
}

std::string realText(float value)
{
    char buffer[32];
    // With no format given, this writes the shortest text that reads back as the same float, so
    // 0.1f gives "0.1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string echoOf(double value, const AnswerField& field)
{
    // Integer fields hold exact ints in the double, so the cast gives back the value typed.
    if (field.kind == AnswerField::Integer)
        return std::to_string(static_cast<int>(value));
    return realText(static_cast<float>(value));
}

// What a real of the field must be; empty when the value meets it.
std::string realRequirement(const AnswerField& field, float value)
{
    // The negated test also refuses zero, so a pile length of 0 is asked again.
    if (field.kind == AnswerField::PositiveReal && !(value > 0.0f))
        return "GREATER THAN 0";
    // Equal depths pass, which lets two rows share a depth as a step; with depthBefore 10, an
    // answer of 9.5 is refused with "AT LEAST 10, THE DEPTH BEFORE IT".
    if (field.kind == AnswerField::DepthDown && value < field.depthBefore)
        return "AT LEAST " + realText(field.depthBefore) + ", THE DEPTH BEFORE IT";
    return {};
}

}  // namespace

int ConfirmInput(std::istream& in, std::ostream& out)
{
    out << " IS THIS THE INPUT YOU INTENDED ?\n ENTER >" << std::endl;
    const std::string answer = readLineOrStop(in);
    // Only the first character counts: an empty line or any answer not starting with N or n
    // confirms.
    return !answer.empty() && (answer[0] == 'N' || answer[0] == 'n') ? 1 : 0;
}

void ReportDataSetCount(std::ostream& out, int current, int total)
{
    out << '\n'
        << "       THE TOTAL NUMBER OF DATA SETS NEEDED FOR THE\n"
        << "       FOLLOWING PARAMETERS IS SPECIFIED TO BE --" << formatInteger(total, 5) << '\n'
        << "       THE CURRENT NUMBER OF THE DATA SET IS ----" << formatInteger(current, 5) << '\n'
        << '\n';
}

void ReportReadError(std::ostream& out)
{
    out << "          ERROR OBTAINED IN THE ATTEMPTED\n"
        << "          READING OF THE DATA. PLEASE TRY\n"
        << "          THE SAME INFORMATION AGAIN, BUT\n"
        << "          IN THE CORRECT FORMAT\n";
}

void ConsoleIo::writeLine(std::string_view text) { out_ << text << '\n'; }

std::string ConsoleIo::readLine() { return readLineOrStop(in_); }

void ConsoleIo::writeQuestion(const std::vector<std::string>& question)
{
    for (const std::string& line : question)
        writeLine(line);
    // Flushed so that the whole question is shown before the read waits for the answer.
    out_.flush();
}

bool ConsoleIo::confirmed() { return ConfirmInput(in_, out_) == 0; }

std::string ConsoleIo::askText(const std::vector<std::string>& question, std::size_t maxLength, bool allowEmpty)
{
    for (;;) {
        writeQuestion(question);
        const std::string answer = readLine();
        // Length is counted in bytes of the line, so a text with multi-byte characters reaches
        // maxLength sooner.
        if (answer.size() > maxLength) {
            writeLine("          THE ANSWER MAY HOLD AT MOST " + std::to_string(maxLength) + " CHARACTERS");
            continue;
        }
        if (answer.empty() && !allowEmpty) {
            writeLine("          AN ANSWER IS NEEDED HERE");
            continue;
        }
        writeLine(" " + answer);
        if (confirmed())
            return answer;
    }
}

std::vector<double> ConsoleIo::askValues(const std::vector<std::string>& question,
                                         const std::vector<AnswerField>& fields)
{
    for (;;) {
        writeQuestion(question);
        std::vector<std::string> words;
        // Keeps reading lines until there are enough words; any words beyond the last field are
        // dropped.
        while (words.size() < fields.size())
            appendWords(readLine(), words);

        std::vector<double> values;
        bool readable = true;
        bool inRange = true;
        // The checks stop at the first unreadable or out-of-range value, so only that value's
        // message is written, and then the whole answer is asked again.
        for (std::size_t i = 0; i < fields.size() && readable && inRange; ++i) {
            const AnswerField& field = fields[i];
            if (field.kind == AnswerField::Integer) {
                int value = 0;
                readable = parseWhole(words[i], value);
                // An unreadable word is not also reported as out of range; it gets the read-error
                // message below instead.
                inRange = !readable || (value >= field.min && value <= field.max);
                if (readable && !inRange)
                    writeLine("          THE VALUE " + std::to_string(value) + " IS OUT OF RANGE; IT MUST LIE BETWEEN " +
                              std::to_string(field.min) + " AND " + std::to_string(field.max));
                values.push_back(value);
            } else {
                float value = 0.0f;
                // from_chars also reads "inf" and "nan", which isfinite turns away as unreadable.
                readable = parseWhole(words[i], value) && std::isfinite(value);
                const std::string requirement = readable ? realRequirement(field, value) : std::string();
                inRange = requirement.empty();
                if (!inRange)
                    writeLine("          THE VALUE " + echoOf(value, field) + " IS OUT OF RANGE; IT MUST BE "
                              + requirement);
                values.push_back(value);
            }
        }
        if (!readable)
            ReportReadError(out_);
        if (!readable || !inRange)
            continue;

        // The echo shows the values as they were converted, three blanks before each, so the user
        // confirms what will be stored and not the raw words.
        std::string echo;
        for (std::size_t i = 0; i < fields.size(); ++i)
            echo += "   " + echoOf(values[i], fields[i]);
        writeLine(echo);
        if (confirmed())
            return values;
    }
}

int ConsoleIo::askInteger(const std::vector<std::string>& question, const AnswerField& field)
{
    return static_cast<int>(askValues(question, {field})[0]);
}

}  // namespace engine
