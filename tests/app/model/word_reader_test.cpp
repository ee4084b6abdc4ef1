/*
 * Checks TWordReader, which takes in a whole file at construction and then hands out its
 * blank-separated words in order as integers, reals or text, along with whole lines. The fixture
 * writes each test's bytes to one path in a fresh temporary folder, so every Write replaces the
 * last file, and MessageOf turns an EInOutError into its text for comparison. Errors give the
 * one-based line and item of the refused word, then a carriage return and the reason, while
 * running out of words gives one fixed message. Pipes and /dev/zero check reading without a known
 * size and the size limit, and seeded random files check that ReadFloats converts exactly as the
 * library does, whatever the floating-point control word.
 */
#include "control_word_scope.h"
#include "in_out_error.h"
#include "word_reader.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <fpu_control.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Writes the file's bytes into a temporary folder of its own.
class WordReaderTest : public ::testing::Test {
protected:
    WordReaderTest()
    {
        std::random_device random;
        // A random number in the name keeps the folders of overlapping runs apart.
        folder_ = fs::temp_directory_path() / ("quarvo-word-reader-" + std::to_string(random()));
        fs::create_directories(folder_);
    }

    ~WordReaderTest() override
    {
        std::error_code ignored;
        // Errors are ignored so that a folder already gone does not throw from the destructor.
        fs::remove_all(folder_, ignored);
    }

    std::string Write(const std::string& bytes)
    {
        // The same name each time: a new Write overwrites the file an earlier reader was made
        // from.
        const fs::path path = folder_ / "file.qv4d";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path.string();
    }

    // The message of the EInOutError that `read` raises, or a note that it raised none.
    template <typename Read>
    static std::string MessageOf(Read read)
    {
        // Only EInOutError is caught; any other exception still fails the test.
        try {
            read();
        } catch (const EInOutError& error) {
            return error.what();
        }
        return "no error";
    }

    fs::path folder_;
};

TEST_F(WordReaderTest, OnlyTheOrderOfWordsCounts)
{
    // Blank lines, tab runs and both LF and CR LF line ends only separate words; 4e1 takes an
    // exponent, and reading past the last word raises the end-of-file message.
    TWordReader reader(Write("1 2.5\r\n\r\n   \t\r\n  3\t4e1 \n-5\n6 7\n"));
    EXPECT_EQ(reader.ReadInteger(), 1);
    EXPECT_EQ(reader.ReadFloat(), 2.5L);
    EXPECT_EQ(reader.ReadInteger(), 3);
    EXPECT_EQ(reader.ReadFloat(), 40.0L);
    EXPECT_EQ(reader.ReadFloat(), -5.0L);
    EXPECT_EQ(reader.ReadWord(), "6");
    EXPECT_EQ(reader.ReadWord(), "7");
    EXPECT_EQ(MessageOf([&] { reader.ReadWord(); }), "This file either invalid or incomplete.");
}

TEST_F(WordReaderTest, ReadLineGivesTheFirstLineAsItStands)
{
    // Leading and trailing blanks stay and the CR LF is dropped; CurrentLine is zero-based, so it
    // is 1 after the first line.
    TWordReader reader(Write("  Pile  test, 1 \r\n12 0 1\r\n"));
    EXPECT_EQ(reader.ReadLine(), "  Pile  test, 1 ");
    EXPECT_EQ(reader.CurrentLine(), 1);
    EXPECT_EQ(reader.ReadInteger(), 12);
}

TEST_F(WordReaderTest, ReadLineAfterSomeWordsGoesOnAtTheNextLine)
{
    // ReadLine returns the whole line the reader stands on, the word already read included, and
    // the words 2 and 3 left on it are passed over.
    TWordReader reader(Write("1 2 3\nnext line\n"));
    EXPECT_EQ(reader.ReadWord(), "1");
    EXPECT_EQ(reader.ReadLine(), "1 2 3");
    EXPECT_EQ(reader.ReadWord(), "next");
}

TEST_F(WordReaderTest, BlanksTabsAndControlCharactersSeparateButCommasDoNot)
{
    TWordReader reader(Write("\x01 1\t\t2 \x02\n1,5\n"));
    EXPECT_EQ(reader.ReadWord(), "1");
    EXPECT_EQ(reader.ReadWord(), "2");
    EXPECT_EQ(MessageOf([&] { reader.ReadFloat(); }),
              "Error on Line 2 Item 1\rA floating point number was expected but not found.");
}

TEST_F(WordReaderTest, CountsTheWordsOfTheLineItStandsOn)
{
    // After two reals the reader stands on the first line of five words; the sixth real is the
    // first word of the second line, so CurrentLine is 1 and the count 4.
    TWordReader reader(Write("1E-5 50 0 12 0.5\n1 2 3 4\n"));
    reader.ReadFloat();
    reader.ReadFloat();
    EXPECT_EQ(reader.CurrentLineWordCount(), 5);
    reader.ReadFloat();
    reader.ReadFloat();
    reader.ReadFloat();
    reader.ReadFloat();
    EXPECT_EQ(reader.CurrentLine(), 1);
    EXPECT_EQ(reader.CurrentLineWordCount(), 4);
}

struct IntegerCase {
    std::string word;
    bool accepted;
    std::int32_t value;
};

// Prints the word in quotes when gtest names a failing case.
void PrintTo(const IntegerCase& c, std::ostream* out)
{
    *out << '"' << c.word << '"';
}

class ReadIntegerTest : public WordReaderTest, public ::testing::WithParamInterface<IntegerCase> {};

// Integers are read with "." whatever the user's separator.
TEST_P(ReadIntegerTest, TakesWholeNumbersWithin32Bits)
{
    const IntegerCase& c = GetParam();
    TWordReader reader(Write("0\n0\n0\n0\n0\n0\n0 0 " + c.word + "\n"));
    for (int i = 0; i < 8; ++i)
        reader.ReadInteger();
    if (c.accepted) {
        EXPECT_EQ(reader.ReadInteger(), c.value);
    } else {
        EXPECT_EQ(MessageOf([&] { reader.ReadInteger(); }),
                  "Error on Line 7 Item 3\rAn integer was expected but not found.");
    }
}

// A whole value written as a real, like 5.0 or 1e3, is taken; a fraction, anything outside
// -2147483648 to 2147483647, a comma, an exponent out of range or other text is refused. The
// lowest value is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Words, ReadIntegerTest,
    ::testing::Values(
        IntegerCase{"5", true, 5},
        IntegerCase{"-12", true, -12},
        IntegerCase{"5.0", true, 5},
        IntegerCase{"1e3", true, 1000},
        IntegerCase{"2147483647", true, 2147483647},
        IntegerCase{"-2147483648", true, -2147483647 - 1},
        IntegerCase{"2.5", false, 0},
        IntegerCase{"3000000000", false, 0},
        IntegerCase{"-2147483649", false, 0},
        IntegerCase{"5,0", false, 0},
        IntegerCase{"1e5000", false, 0},
        IntegerCase{"$10", false, 0},
        IntegerCase{"five", false, 0}));

TEST_F(WordReaderTest, RefusesRealsThatAreNoNumberOrBeyondTheRange)
{
    // 1e5000 is beyond the long double range and is refused at item 2, so inf is never reached.
    TWordReader reader(Write("0.00001 1e5000 inf\n"));
    EXPECT_EQ(reader.ReadFloat(), 0.00001L);
    EXPECT_EQ(MessageOf([&] { reader.ReadFloat(); }),
              "Error on Line 1 Item 2\rA floating point number was expected but not found.");
}

TEST_F(WordReaderTest, AnIntegerOutsideItsRangeIsRefusedWithWhatWasExpected)
{
    // 7 is a whole number but outside 1 to 6, so the caller's text follows the place in the
    // message.
    TWordReader reader(Write("3\n4 7\n"));
    EXPECT_EQ(reader.ReadIntegerInRange(1, 6, "A kind was expected."), 3);
    EXPECT_EQ(reader.ReadIntegerInRange(1, 6, "A kind was expected."), 4);
    EXPECT_EQ(MessageOf([&] { reader.ReadIntegerInRange(1, 6, "A kind was expected."); }),
              "Error on Line 2 Item 2\rA kind was expected.");
}

TEST_F(WordReaderTest, AnEmptyFileHasOneLineWithoutWords)
{
    // An empty file reads as one empty line: ReadLine gives it once and fails the second time,
    // while reading a word fails at once.
    TWordReader reader(Write(""));
    EXPECT_EQ(reader.CurrentLineWordCount(), 0);
    EXPECT_EQ(MessageOf([&] { reader.ReadInteger(); }), "This file either invalid or incomplete.");
    TWordReader lineReader(Write(""));
    EXPECT_EQ(lineReader.ReadLine(), "");
    EXPECT_EQ(MessageOf([&] { lineReader.ReadLine(); }), "This file either invalid or incomplete.");
}

// A pipe has no size to read by: the reader takes all it gives, however much.
TEST_F(WordReaderTest, ReadsAllOfAFileWhoseSizeIsNotKnownBeforehand)
{
    const std::string pipe = (folder_ / "pipe.qv4d").string();
    // Opening the pipe for writing waits for the reader to open it, and nearly 300 kilobytes is
    // more than a Linux pipe buffers by default, so the writer finishes only while the constructor
    // reads; joining after the constructor shows the whole pipe is taken before any word is read.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    constexpr int Count = 50000;
    std::thread writer([&pipe] {
        std::ofstream out(pipe, std::ios::binary);
        for (int i = 0; i < Count; ++i)
            out << i << (i % 10 == 9 ? "\r\n" : " ");
    });
    TWordReader reader(pipe);
    writer.join();
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(reader.ReadInteger(), i);
    EXPECT_EQ(MessageOf([&] { reader.ReadWord(); }), "This file either invalid or incomplete.");
}

// A file of at most the size given is read whole; one of a byte more is refused, whether its size
// is known before it is read or only as it is read (a pipe, a device).
TEST_F(WordReaderTest, AFileBeyondTheSizeGivenIsRefused)
{
    // 12 345 with its CR LF is 8 bytes, so a limit of 8 admits it and 7 is refused in the
    // constructor with the caller's text.
    const std::string file = Write("12 345\r\n");
    EXPECT_EQ(TWordReader(file, 8, "Too large.").ReadInteger(), 12);
    EXPECT_EQ(MessageOf([&] { TWordReader reader(file, 7, "Too large."); }), "Too large.");

    const std::string pipe = (folder_ / "pipe.qv4d").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    constexpr int Count = 50000;
    std::string text;
    for (int i = 0; i < Count; ++i)
        text += std::to_string(i) + (i % 10 == 9 ? "\r\n" : " ");
    std::thread writer([&pipe, &text] { std::ofstream(pipe, std::ios::binary) << text; });
    // The pipe carries exactly the limit and is read whole; /dev/zero never ends, so only the
    // count of bytes read can stop it.
    TWordReader reader(pipe, text.size(), "Too large.");
    writer.join();
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(reader.ReadInteger(), i);

    EXPECT_EQ(MessageOf([&] { TWordReader endless("/dev/zero", 100000, "Too large."); }), "Too large.");
}

TEST_F(WordReaderTest, AMissingFileGivesTheSystemsText)
{
    // The message is the system's error text for the failed open, with no line or item.
    EXPECT_EQ(MessageOf([&] { TWordReader reader((folder_ / "missing.qv4d").string()); }),
              "No such file or directory");
}

TEST_F(WordReaderTest, AFolderGivesTheSystemsText)
{
    EXPECT_EQ(MessageOf([&] { TWordReader reader(folder_.string()); }), "Is a directory");
}

TEST_F(WordReaderTest, TakesUtf8LinesAsTheyAreAndOthersAsWindows1252)
{
    // The byte-order mark is dropped and the first line, valid UTF-8, stays as it is; the second
    // is not valid UTF-8, so its bytes are taken as Windows-1252 and come out as the same UTF-8 as
    // the first. ReadWord after ReadLine starts on the second line.
    TWordReader reader(Write("\xEF\xBB\xBF" "Caf\xC3\xA9 \xE2\x82\xAC\r\nCaf\xE9 \x80\r\n"));
    EXPECT_EQ(reader.ReadLine(), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(reader.ReadWord(), "Caf\xC3\xA9");
    EXPECT_EQ(reader.ReadWord(), "\xE2\x82\xAC");
}

TEST_F(WordReaderTest, LinesConvertedFromWindows1252KeepTheirPlaces)
{
    TWordReader reader(Write("Caf\xE9 1\r\n\r\n2 \x93three\x94\r\n4\r\n"));
    EXPECT_EQ(reader.ReadWord(), "Caf\xC3\xA9");
    EXPECT_EQ(reader.ReadInteger(), 1);
    EXPECT_EQ(reader.ReadInteger(), 2);
    EXPECT_EQ(reader.CurrentLine(), 2);
    EXPECT_EQ(reader.CurrentLineWordCount(), 2);
    EXPECT_EQ(MessageOf([&] { reader.ReadFloat(); }),
              "Error on Line 3 Item 2\rA floating point number was expected but not found.");
    EXPECT_EQ(reader.ReadInteger(), 4);
}

// A run of reals with what stands between them, the way the library writes its rows and others.
struct RealsText {
    std::string text;
    std::vector<long double> values;
};

// The C library's conversion, which rounds correctly: the reference for every real.
long double LibraryValue(const std::string& word)
{
    long double value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

// Reals mostly in the library's form ("-1.2340E+01", 0 to 19 digits after the point, exponents
// within and beyond those converted quickly), some in other forms, separated by runs of 1 to 20
// blanks, tabs, control characters before a line end, empty lines and LF or CR LF line ends; the
// text ends right after a real, after blanks, or after a line end.
RealsText RandomRealsText(std::mt19937_64& random, int count)
{
    // below(n) draws 0 to n - 1; a word in the library's form looks like -4.123E+07, with 3 or 4
    // fraction digits in most cases.
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* const separators[] = {" ", "\t", "\r\n", "\n", "\x01\r\n", "\r\n\r\n  \n", " \t "};
    RealsText reals;
    for (int i = 0; i < count; ++i) {
        std::string word = below(2) == 0 ? "-" : "";
        if (below(5) != 0) {
            word += static_cast<char>('0' + below(10));
            word += '.';
            const int fraction = below(3) == 0 ? below(20) : 3 + below(2);
            for (int d = 0; d < fraction; ++d)
                word += static_cast<char>('0' + below(10));
            const int exponent = below(4) == 0 ? below(100) : below(31);
            word += below(2) == 0 ? "E-" : "E+";
            word += static_cast<char>('0' + exponent / 10);
            word += static_cast<char>('0' + exponent % 10);
        } else {
            const char* const others[] = {"7", "12.5", "1e3", "0.000123", "1.5E+012", "1.5E+1", "1.5e+01", "5."};
            word += others[below(8)];
        }
        reals.values.push_back(LibraryValue(word));
        reals.text += word;
        // Every real but the last is followed by a separator, and the last by one in about half
        // the files; a third of the separators come from the list and the rest are 1 to 20 blanks.
        if (i + 1 < count || below(2) == 0)
            reals.text += below(3) == 0 ? separators[below(7)] : std::string(static_cast<std::size_t>(1 + below(20)), ' ');
    }
    return reals;
}

// Equal to the last bit of the 64-bit significand, and in the sign of a zero.
bool SameBits(long double a, long double b)
{
    // An x87 extended real holds sign, 15-bit exponent and 64-bit significand in its first 10
    // bytes, and the rest is padding with no defined contents; comparing bytes rather than with ==
    // also tells -0 from 0.
    return std::memcmp(&a, &b, 10) == 0;
}

TEST_F(WordReaderTest, ReadFloatsGivesTheLibrarysValueOfEveryReal)
{
    // A fixed seed makes any failing file the same on every run; after all reals are read, nothing
    // but separators may be left.
    std::mt19937_64 random(20261214);
    for (int file = 0; file < 200; ++file) {
        const RealsText reals = RandomRealsText(random, 1 + static_cast<int>(random() % 300));
        TWordReader reader(Write(reals.text));
        std::vector<long double> values(reals.values.size());
        reader.ReadFloats(values);
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_TRUE(SameBits(values[i], reals.values[i])) << "real " << i << " of file " << file;
        EXPECT_EQ(MessageOf([&] { reader.ReadWord(); }), "This file either invalid or incomplete.") << file;
    }
}

// A library that leaves another rounding mode or a shorter precision behind changes no value.
TEST_F(WordReaderTest, ReadFloatsGivesTheSameValuesWhateverTheControlWord)
{
    std::mt19937_64 random(20261215);
    const RealsText reals = RandomRealsText(random, 3000);
    const std::string file = Write(reals.text);
    // Rounding up, down and toward zero at extended precision, then double precision with the
    // default rounding; the word is set only around ReadFloats, so the reference values come from
    // the usual mode.
    for (const fpu_control_t word : {_FPU_DEFAULT | _FPU_RC_UP, _FPU_DEFAULT | _FPU_RC_DOWN, _FPU_DEFAULT | _FPU_RC_ZERO,
                                     (_FPU_DEFAULT & ~_FPU_EXTENDED) | _FPU_DOUBLE}) {
        TWordReader reader(file);
        std::vector<long double> values(reals.values.size());
        {
            const ControlWordScope scope(word);
            reader.ReadFloats(values);
        }
        int failures = 0;
        // At most ten failures are reported for each control word, so a broken mode does not flood
        // the output.
        for (std::size_t i = 0; i < values.size() && failures < 10; ++i)
            if (!SameBits(values[i], reals.values[i])) {
                ADD_FAILURE() << "real " << i << " with control word " << std::hex << word;
                ++failures;
            }
    }
}

struct FloatsCase {
    std::string text;
    std::size_t count;  // the reals asked for
    std::string error;  // empty when all are read
};

void PrintTo(const FloatsCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ReadFloatsTest : public WordReaderTest, public ::testing::WithParamInterface<FloatsCase> {};

// Reading reals in one call takes the same words, and refuses the same ones in the same place, as
// reading them one by one.
TEST_P(ReadFloatsTest, ReadsAsReadFloatDoes)
{
    const FloatsCase& c = GetParam();
    const std::string file = Write(c.text);
    TWordReader oneByOne(file);
    std::vector<long double> expected;
    // The one-by-one run stops at its first error, so expected holds only the reals read before
    // it, and those are compared with the first values ReadFloats stored.
    const std::string expectedError = MessageOf([&] {
        while (expected.size() < c.count)
            expected.push_back(oneByOne.ReadFloat());
    });
    EXPECT_EQ(expectedError, c.error.empty() ? "no error" : c.error);

    TWordReader reader(file);
    std::vector<long double> values(c.count);
    EXPECT_EQ(MessageOf([&] { reader.ReadFloats(values); }), expectedError);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(SameBits(values[i], expected[i])) << "real " << i;
    if (c.error.empty()) {
        // When all were read, both readers must stand at the same place, so the next word fails or
        // succeeds alike.
        EXPECT_EQ(MessageOf([&] { reader.ReadWord(); }), MessageOf([&] { oneByOne.ReadWord(); }));
    }
}

// A three-digit exponent is taken; a letter or comma stuck to a real, an exponent with no digits,
// or 1.0E+4999 is refused where one-by-one reading refuses it. A control character, CR included,
// followed by more text on the line spoils the real before it, while one before a line end or the
// end of the file does not. Missing integer or fraction digits and a negative zero are accepted,
// and asking for three reals where two stand among blanks gives the end-of-file message.
INSTANTIATE_TEST_SUITE_P(
    Words, ReadFloatsTest,
    ::testing::Values(
        FloatsCase{"1.0E+00 1.5E+012 2.0E+00\r\n", 3, ""},
        FloatsCase{"1.0E+00 1.5E+01x 2.0E+00\r\n", 3, "Error on Line 1 Item 2\rA floating point number was expected but not found."},
        FloatsCase{"1.0E+00\r\n1.5E+01, 2.0E+00\r\n", 3, "Error on Line 2 Item 1\rA floating point number was expected but not found."},
        FloatsCase{"1.0E+00 1.5E+ 2.0E+00", 3, "Error on Line 1 Item 2\rA floating point number was expected but not found."},
        FloatsCase{"1.0E+00 1.5E+01\x01x 2.0E+00", 3, "Error on Line 1 Item 2\rA floating point number was expected but not found."},
        FloatsCase{"1.0E+00 1.5E+01\x01\r\n2.0E+00", 3, ""},
        FloatsCase{"1.0E+00\t1.5E+01\t\t2.0E+00\r", 3, ""},
        FloatsCase{"1.0E+00 1.5E+01\r2.0E+00\n", 2, "Error on Line 1 Item 2\rA floating point number was expected but not found."},
        FloatsCase{"1.5E+99 -9.9E-99 1.0E+4999", 3, "Error on Line 1 Item 3\rA floating point number was expected but not found."},
        FloatsCase{"1.000000000000000000E+00 -0.0000E+00 1.E+01 .5E+01", 4, ""},
        FloatsCase{std::string(17, ' ') + "1.0E+00" + std::string(16, ' ') + "\r\n" + std::string(9, ' ') + "2.0E+00" + std::string(8, ' '), 3,
                   "This file either invalid or incomplete."}));

struct LinesCase {
    std::string bytes;
    std::vector<std::string> lines;
};

// Prints the bytes in hex so that line ends and high bytes show in failure output.
void PrintTo(const LinesCase& c, std::ostream* out)
{
    for (unsigned char byte : c.bytes)
        *out << std::hex << static_cast<int>(byte) << ' ';
}

class LineEndTest : public WordReaderTest, public ::testing::WithParamInterface<LinesCase> {};

// Every line end closes a line; text after the last one is one more line.
TEST_P(LineEndTest, SplitsTheFileIntoItsLines)
{
    TWordReader reader(Write(GetParam().bytes));
    for (const std::string& line : GetParam().lines)
        EXPECT_EQ(reader.ReadLine(), line);
    EXPECT_EQ(MessageOf([&] { reader.ReadLine(); }), "This file either invalid or incomplete.");
}

// A byte-order mark alone is one empty line; a line end with nothing after it opens no further
// line, so 1, LF, LF has two lines; a CR not followed by LF stays in its line; and each line is
// converted on its own.
INSTANTIATE_TEST_SUITE_P(
    Files, LineEndTest,
    ::testing::Values(
        LinesCase{"", {""}},
        LinesCase{"\xEF\xBB\xBF", {""}},
        LinesCase{"1 2", {"1 2"}},
        LinesCase{"1 2\n", {"1 2"}},
        LinesCase{"1 2\r\n", {"1 2"}},
        LinesCase{"\r\n", {""}},
        LinesCase{"1\n\n", {"1", ""}},
        LinesCase{"1\r\n2", {"1", "2"}},
        LinesCase{"1\r\r\n2\n", {"1\r", "2"}},
        LinesCase{"Caf\xE9\r\n\xE9t\xE9\n", {"Caf\xC3\xA9", "\xC3\xA9t\xC3\xA9"}}));

}  // namespace
