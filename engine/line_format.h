#pragma once
// Fixed-column lines of the engine's report and plot-data files.
//
// A line is built field by field, left to right. Numbers are right-aligned in their width and fill
// it with asterisks when the rounded value does not fit. Blanks of the layout are written only
// where something follows them, so a line never ends in layout blanks; blanks that belong to a
// text (a quoted text or a padded text field) are kept. Every line ends with CR LF.

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class Line {
public:
    Line();

    Line& blanks(int count);
    // A text written exactly as given.
    Line& text(std::string_view text);
    // text(w): padded with blanks or cut to width characters.
    Line& paddedText(std::string_view text, int width);
    // int(w)
    Line& integer(long long value, int width);
    // fix(w.d): fixed notation with d decimals.
    Line& fixed(float value, int width, int decimals);
    // exp(w.d): a zero before the point, d digits after it, as 0.1234E+02.
    Line& exponent(float value, int width, int decimals);
    // sci(w.d): one non-zero digit before the point, d after it, as 1.2340E+01.
    Line& scientific(float value, int width, int decimals);

    // The line without its line end and without trailing layout blanks.
    std::string str() const;
    // Writes str() to the file, without a line end.
    void write(std::FILE* file) const;

private:
    // Room for the engine's longest lines, so that building one rarely reallocates.
    static constexpr std::size_t InitialCapacity = 160;

    // Marks everything written so far as part of the line, up to its last field.
    Line& kept();

    std::string text_;
    std::size_t keptLength_ = 0;
};

// Formats one value alone, as in a field of the given width (used by the line builder and tests).
std::string formatInteger(long long value, int width);
std::string formatFixed(float value, int width, int decimals);
std::string formatExponent(float value, int width, int decimals);
std::string formatScientific(float value, int width, int decimals);

void writeLine(std::FILE* file, const Line& line);
void writeEmptyLines(std::FILE* file, int count = 1);

}  // namespace engine
