#pragma once
// Fixed-column lines of the engine's report and plot-data files.
//
// A line is built field by field, left to right. Numbers are right-aligned in their width and fill
// it with asterisks when the rounded value does not fit. Blanks of the layout are written only
// where something follows them, so a line never ends in layout blanks; blanks that belong to a
// text (a quoted text or a padded text field) are kept. Every line ends with CR LF.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The characters of one line. A detailed report has a hundred thousand lines, so the buffer lives
// inside the line and only a line longer than any the layouts produce (a very long path) takes
// memory from the heap.
class LineBuffer {
public:
    LineBuffer() = default;
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;

    // Room for count more characters at the end; the caller fills all of them.
    char* extend(std::size_t count)
    {
        if (size_ + count > capacity_)
            grow(size_ + count);
        char* at = data_ + size_;
        size_ += count;
        return at;
    }
    void append(std::string_view text);
    void append(std::size_t count, char c);

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    static constexpr std::size_t InlineCapacity = 256;

    void grow(std::size_t needed);

    char inline_[InlineCapacity];
    std::unique_ptr<char[]> heap_;
    char* data_ = inline_;
    std::size_t size_ = 0;
    std::size_t capacity_ = InlineCapacity;
};

class Line {
public:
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
    // Marks everything written so far as part of the line, up to its last field.
    Line& kept();

    LineBuffer text_;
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
