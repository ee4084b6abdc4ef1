#pragma once
// Question and answer at a text console: questions are lines written to the output stream, answers
// lines read from the input stream. Every answer is echoed and confirmed before it is taken.

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Thrown when the input ends before the dialogue is complete; nothing has been written then.
struct EndOfInput {};

// One value of an answer. Integers are counts or choices and must lie within [min, max];
// reals are taken as they come, as long as they are finite numbers, and positive reals (a size
// without which there is nothing to compute) must be greater than zero. A depth down a list may
// not lie above the depth before it, which the field carries: the analysis searches such lists
// from the top down, and a list that went back up would give values of the wrong rows.
struct AnswerField {
    enum Kind { Integer, Real, PositiveReal, DepthDown } kind;
    int min = 0;
    int max = 0;
    float depthBefore = 0.0f;
};

inline AnswerField IntegerField(int min, int max) { return {AnswerField::Integer, min, max}; }
inline AnswerField RealField() { return {AnswerField::Real}; }
inline AnswerField PositiveRealField() { return {AnswerField::PositiveReal}; }
inline AnswerField DepthBelowField(float depthBefore) { return {AnswerField::DepthDown, 0, 0, depthBefore}; }

class ConsoleIo {
public:
    ConsoleIo(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

    std::ostream& out() { return out_; }
    void writeLine(std::string_view text);

    // Asks until the answer is a text of 1 (0 when empty is allowed) to maxLength characters that
    // the user confirms.
    std::string askText(const std::vector<std::string>& question, std::size_t maxLength, bool allowEmpty);

    // Asks until the answer holds one readable value per field, every value within its range, and
    // the user confirms it. Values are separated by blanks or commas and may run over several lines;
    // the rest of the last line is ignored.
    std::vector<double> askValues(const std::vector<std::string>& question, const std::vector<AnswerField>& fields);

    int askInteger(const std::vector<std::string>& question, const AnswerField& field);

private:
    std::string readLine();
    void writeQuestion(const std::vector<std::string>& question);
    bool confirmed();

    std::istream& in_;
    std::ostream& out_;
};

// Writes the confirmation question and reads one character: 1 when it is "N" or "n", else 0.
int ConfirmInput(std::istream& in, std::ostream& out);

// Tells which of several data sets is being entered.
void ReportDataSetCount(std::ostream& out, int current, int total);

// Tells that the answer could not be read as the numbers asked for.
void ReportReadError(std::ostream& out);

}  // namespace engine
