/*
 * Tests ProjectReader on project texts held in files. Each test wraps its text in ReaderOn, which
 * opens the file and begins record 4 before any read, then checks the values, titles, line numbers
 * and stop messages the reader gives. Reads of values come after startRead. stopMessage turns a
 * RunStop into its message so error cases can be compared as whole strings.
 */
#include "file_capture.h"
#include "iquarvo.h"
#include "project_reader.h"
#include "run_stop.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// Deleter for the unique_ptr, so the file is closed when its ReaderOn goes away.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Pairs a file holding the text with a reader on it. file_ is declared before reader_, so the file
// exists before the reader is built and outlives it.
class ReaderOn {
public:
    explicit ReaderOn(const std::string& text) : file_(fileHolding(text)), reader_(file_.get())
    {
        // Every reader starts inside record 4, so the stop messages checked below name "record 4
        // (user t-z curves)".
        reader_.beginRecord(4, "user t-z curves");
    }
    ProjectReader& operator*() { return reader_; }
    ProjectReader* operator->() { return &reader_; }

private:
    std::unique_ptr<std::FILE, FileCloser> file_;
    ProjectReader reader_;
};

// The message of the data stop that the call raises, or "" when it raises none.
template <typename Call>
std::string stopMessage(Call call)
{
    // A stop with any status other than a data error still returns its message, but it fails the
    // EXPECT_EQ.
    try {
        call();
    } catch (const RunStop& stop) {
        EXPECT_EQ(stop.status, QuarvoStatusDataError);
        return stop.message;
    }
    return "";
}

}  // namespace

TEST(ProjectReader, EachReadStartsOnANewLineAndSkipsTheRestOfItsLastLine)
{
    ReaderOn reader("1 2 3\r\n4 5\r\n6\r\n");
    reader->startRead();
    EXPECT_EQ(reader->integer(), 1);
    reader->startRead();
    EXPECT_EQ(reader->integer(), 4);
    reader->startRead();
    EXPECT_EQ(reader->integer(), 6);
    EXPECT_EQ(reader->lineNumber(), 3);
}

// Six reals span four lines, one of them empty. A comma with blanks around it counts as one
// separator, and the next startRead still lands on the line after 6.
TEST(ProjectReader, ValuesRunOnOverLinesAndAcceptBlanksTabsAndCommas)
{
    ReaderOn reader("  1.5,2\t3 ,  4\n\n 5 , 6\r\n7\n");
    reader->startRead();
    float values[6];
    for (float& value : values)
        value = reader->real();
    EXPECT_EQ(values[0], 1.5f);
    EXPECT_EQ(values[3], 4.0f);
    EXPECT_EQ(values[4], 5.0f);
    EXPECT_EQ(values[5], 6.0f);
    reader->startRead();
    EXPECT_EQ(reader->integer(), 7);
}

// Besides exponent forms with signs and a missing leading digit, the subnormal 3.3e-39 is expected
// to be kept and 1E-60 to read as 0.
TEST(ProjectReader, RealsInEveryWrittenForm)
{
    struct Case {
        const char* text;
        float value;
    };
    const Case cases[] = {
        {"4.80000000000000E+0002", 480.0f}, {"-1.00000000000000E+0001", -10.0f}, {"1E-5", 1e-5f},
        {"0.0", 0.0f}, {"12", 12.0f}, {"+2.5", 2.5f}, {".5", 0.5f}, {"1.2345679E8", 123456790.0f},
        {"3.3e-39", 3.3e-39f}, {"1E-60", 0.0f}, {"0.1", 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ReaderOn reader(std::string(c.text) + "\r\n");
        reader->startRead();
        EXPECT_EQ(reader->real(), c.value);
    }
}

TEST(ProjectReader, TitleIsTheFirst72CharactersPaddedWithBlanks)
{
    ReaderOn longTitle(std::string(80, 'x') + "\r\n10 0 1\r\n");
    EXPECT_EQ(longTitle->textLine(72), std::string(72, 'x'));
    longTitle->startRead();
    EXPECT_EQ(longTitle->integer(), 10);

    ReaderOn shortTitle("Pile 1, test\n");
    EXPECT_EQ(shortTitle->textLine(72), "Pile 1, test" + std::string(60, ' '));
}

TEST(ProjectReader, UnreadableValuesStopWithRecordAndLine)
{
    struct Case {
        const char* name;
        std::string text;
        bool integer;
        std::string message;
    };
    const std::string prefix = "Error in record 4 (user t-z curves), line ";
    const Case cases[] = {
        {"not a number", "1\r\n2 abc\r\n", false, prefix + "2 of the project file: \"abc\" is not a number."},
        {"fraction for a count", "5.0\r\n", true, prefix + "1 of the project file: \"5.0\" is not a whole number."},
        {"count too large", "3000000000\r\n", true,
         prefix + "1 of the project file: \"3000000000\" is not a whole number."},
        {"number too large", "1E39\r\n", false, prefix + "1 of the project file: the number \"1E39\" is out of range."},
        {"not finite", "inf\r\n", false, prefix + "1 of the project file: \"inf\" is not a number."},
        {"two commas", "1,,2\r\n", false, prefix + "1 of the project file: a value is missing between two commas."},
        {"file ends", "1\r\n\r\n", false, prefix + "3 of the project file: the file ends before the record is complete."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReaderOn reader(c.text);
        reader->startRead();
        const std::string message = stopMessage([&] {
            for (int i = 0; i < 3; ++i)
                c.integer ? reader->integer() : reader->real();
        });
        EXPECT_EQ(message, c.message);
    }
}

TEST(ProjectReader, EmptyFileHasNoTitle)
{
    ReaderOn reader("");
    reader->beginRecord(1, "title");
    EXPECT_EQ(stopMessage([&] { reader->textLine(72); }),
              "Error in record 1 (title), line 1 of the project file: the file is empty.");
}
