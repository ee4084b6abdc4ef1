#pragma once
// Fixed-column lines of the engine's report and plot-data files.
//
// A line is built field by field, left to right. Numbers are right-aligned in their width and fill
// it with asterisks when the rounded value does not fit. Blanks of the layout are written only
// where something follows them, so a line never ends in layout blanks; blanks that belong to a
// text (a quoted text or a padded text field) are kept. Every line ends with CR LF.

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The characters of one line. A detailed report has a hundred thousand lines, so the buffer lives
// inside the line and only a line longer than any the layouts produce (a very long path) takes
// memory from the heap. Every character past the end of the line is a blank, so the blanks of the
// layout and the padding of right-aligned fields cost nothing to write.
class LineBuffer {
public:
    LineBuffer() { std::memset(inline_, ' ', InlineCapacity); }
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;

    // Room for count more characters at the end, all of them blanks; the caller overwrites those
    // that are not.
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
    bool hasRoom(std::size_t count) const { return size_ + count <= capacity_; }
    // extend() where hasRoom(count) holds.
    char* extendWithinRoom(std::size_t count)
    {
        char* at = data_ + size_;
        size_ += count;
        return at;
    }
    // Continues on storage of the given capacity that the caller keeps blank past what is built
    // on it (the tail of a block of lines), until a line outgrows it.
    void startAt(char* storage, std::size_t capacity)
    {
        heap_.reset();
        data_ = storage;
        size_ = 0;
        capacity_ = capacity;
    }

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    static constexpr std::size_t InlineCapacity = 128;

    void grow(std::size_t needed);

    char inline_[InlineCapacity];
    std::unique_ptr<char[]> heap_;
    char* data_ = inline_;
    std::size_t size_ = 0;
    std::size_t capacity_ = InlineCapacity;
};

class Line {
public:
    Line& blanks(int count)
    {
        if (count > 0)
            text_.extend(static_cast<std::size_t>(count));
        return *this;
    }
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
    std::string_view view() const { return {text_.data(), keptLength_}; }
    std::string str() const { return std::string(view()); }

private:
    friend class LineBlock;

    // Marks everything written so far as part of the line, up to its last field.
    Line& kept()
    {
        keptLength_ = text_.size();
        return *this;
    }

    LineBuffer text_;
    std::size_t keptLength_ = 0;
};

// Lines built one after the other in a block of text for one file, so that a table of thousands
// of rows reaches the file in a few large writes and no line is copied on its way. While a block is
// alive nothing else may write to its file; the block writes what it holds when it goes out of
// scope.
class LineBlock {
public:
    explicit LineBlock(std::FILE* file);
    LineBlock(const LineBlock&) = delete;
    LineBlock& operator=(const LineBlock&) = delete;
    ~LineBlock();

    // The next line, empty; it ends with the line end when the next line starts or the block ends.
    Line& line()
    {
        endLine();
        if (Capacity - size_ < LineRoom)
            flush();
        line_.text_.startAt(text_ + size_, Capacity - size_ - LineEndLength);
        line_.keptLength_ = 0;
        lineOpen_ = true;
        return line_;
    }

private:
    // A few kilobytes, which stay in the cache: the file's own buffer makes the large writes to
    // the disk, the block only spares a call into the C library for every line.
    static constexpr std::size_t Capacity = 2048;
    // Room left for a line of the tables; a longer line still goes through, at some cost.
    static constexpr std::size_t LineRoom = 256;
    static constexpr std::size_t LineEndLength = 2;  // CR LF

    void endLine()
    {
        if (!lineOpen_)
            return;
        lineOpen_ = false;
        if (line_.text_.data() != text_ + size_)
            return endMovedLine();
        size_ += line_.keptLength_;
        text_[size_++] = '\r';
        text_[size_++] = '\n';
    }
    // Ends a line that outgrew the block and moved to the heap.
    void endMovedLine();
    void flush();

    std::FILE* file_;
    std::size_t size_ = 0;
    bool lineOpen_ = false;
    Line line_;
    char text_[Capacity];
};

// Formats one value alone, as in a field of the given width (used by the line builder and tests).
std::string formatInteger(long long value, int width);
std::string formatFixed(float value, int width, int decimals);
std::string formatExponent(float value, int width, int decimals);
std::string formatScientific(float value, int width, int decimals);

void writeLine(std::FILE* file, const Line& line);
void writeEmptyLines(std::FILE* file, int count = 1);

}  // namespace engine
