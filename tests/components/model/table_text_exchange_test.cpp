#include "general_format.h"
#include "table_text_exchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Numbers = std::vector<long double>;

struct ParseCase {
    std::string line;
    char separator;
    Numbers expected;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << '"' << c.line << "\" with '" << c.separator << "'";
}

class ParseNumbersTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumbersTest, TakesTheLeadingNumbers)
{
    EXPECT_EQ(ParseNumbers(GetParam().line, GetParam().separator), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseNumbersTest,
    ::testing::Values(ParseCase{"1,2", '.', {1, 2}}, ParseCase{"  3 4", '.', {3, 4}},
                      ParseCase{"1\t2,3 4", '.', {1, 2, 3, 4}}, ParseCase{"1.5e3, -2.25", '.', {1500, -2.25}},
                      ParseCase{"7\r", '.', {7}},
                      // The first text that is no number ends the line.
                      ParseCase{"x", '.', {}}, ParseCase{"1,x,3", '.', {1}}, ParseCase{"1,,2", '.', {1}},
                      ParseCase{"1 ,2", '.', {1}}, ParseCase{"5,", '.', {5}}, ParseCase{"", '.', {}},
                      ParseCase{"   ", '.', {}}, ParseCase{"1e99999 2", '.', {}},
                      // Numbers are read with the user's decimal separator; where that is a
                      // comma, it no longer separates numbers.
                      ParseCase{"1,5", ',', {1.5L}}, ParseCase{"1.5 2", ',', {}}, ParseCase{"1,5\t-2,5 3", ',', {1.5L, -2.5L, 3}},
                      ParseCase{"1.5\t2.5", '.', {1.5L, 2.5L}},
                      // Semicolons separate numbers too; in a line that holds them, as a spreadsheet
                      // with decimal commas writes it, a comma is a decimal comma.
                      ParseCase{"1;2", '.', {1, 2}}, ParseCase{"1,5;2,5", '.', {1.5L, 2.5L}},
                      ParseCase{"1,5;2,5", ',', {1.5L, 2.5L}}, ParseCase{"1.5; -2,25;3", '.', {1.5L, -2.25L, 3}},
                      ParseCase{"1;;2", '.', {1}}, ParseCase{"1,5;x", ',', {1.5L}}));

TEST(ParseNumbersTest, ReadsAtMostFifteenNumbers)
{
    std::string line;
    for (int i = 1; i <= 20; ++i)
        line += std::to_string(i) + " ";
    const Numbers numbers = ParseNumbers(line, '.');
    ASSERT_EQ(numbers.size(), 15u);
    EXPECT_EQ(numbers.back(), 15);
}

struct LinesCase {
    std::string text;
    std::vector<std::string> expected;
};

class TextLinesTest : public ::testing::TestWithParam<LinesCase> {};

// The text is there whole: its last line needs no line end.
TEST_P(TextLinesTest, TakesEveryLine)
{
    const std::vector<std::string_view> lines = TextLines(GetParam().text);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextLinesTest,
                         ::testing::Values(LinesCase{"", {}}, LinesCase{"1,2", {"1,2"}}, LinesCase{"a\nb", {"a", "b"}},
                                           LinesCase{"a\nb\n", {"a", "b"}}, LinesCase{"a\r\nb\r\n", {"a", "b"}},
                                           LinesCase{"a\r\nb", {"a", "b"}}, LinesCase{"a\rb\r", {"a", "b"}},
                                           LinesCase{"a\r\n\r\nb\n", {"a", "", "b"}},
                                           LinesCase{"a\n\rb\r\n", {"a", "", "b"}}, LinesCase{"\n", {""}}));

// What a file of two data columns gives when it comes in pieces of the given size (whole when 0),
// into a table of at most maxRows rows.
TableTextRows ReadFile(const std::string& text, std::size_t pieceSize, int maxRows = 100)
{
    TableFileRows rows(2, maxRows, '.');
    const std::string_view whole = text;
    const std::size_t step = pieceSize == 0 ? std::max<std::size_t>(whole.size(), 1) : pieceSize;
    for (std::size_t start = 0; start < whole.size(); start += step)
        rows.Add(whole.substr(start, step));
    return rows.Finish();
}

std::vector<Numbers> FileRows(const std::string& text, std::size_t pieceSize, int maxRows = 100)
{
    return ReadFile(text, pieceSize, maxRows).rows;
}

struct FileCase {
    std::string text;
    std::vector<Numbers> expected;
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << '"' << c.text.substr(0, 40) << '"';
}

class TableFileRowsTest : public ::testing::TestWithParam<FileCase> {};

// Whatever the pieces the file comes in, a line end split between two of them included.
TEST_P(TableFileRowsTest, TakesTheRowsOfEveryLineToTheEndOfTheFile)
{
    for (const std::size_t pieceSize : {0, 1, 2, 3, 7})
        EXPECT_EQ(FileRows(GetParam().text, pieceSize), GetParam().expected) << "pieces of " << pieceSize;
}

const std::string LongBlanks(MaxFileLineLength - 3, ' ');

INSTANTIATE_TEST_SUITE_P(
    Files, TableFileRowsTest,
    ::testing::Values(FileCase{"", {}}, FileCase{"\n", {}},
                      // A file of one line fills nothing, with or without its line end.
                      FileCase{"1,2", {}}, FileCase{"1,2\n", {}}, FileCase{"1,2\r\n", {}}, FileCase{"1,2\r", {}},
                      FileCase{"1,2\n\n", {{1, 2}}}, FileCase{"1,2\n3", {{1, 2}}},
                      // LF, CR LF and a lone CR each end a line; the last needs none.
                      FileCase{"1,2\n3,4", {{1, 2}, {3, 4}}}, FileCase{"1,2\n3,4\n", {{1, 2}, {3, 4}}},
                      FileCase{"1,2\r\n3,4", {{1, 2}, {3, 4}}}, FileCase{"1,2\r3,4", {{1, 2}, {3, 4}}},
                      FileCase{"1,2\r\n\r\n3,4", {{1, 2}, {3, 4}}}, FileCase{"1,2\n\r3,4\r\n", {{1, 2}, {3, 4}}},
                      // Lines with another count of numbers give no row.
                      FileCase{"1,2\nx\n3 4\n5,6,7\n", {{1, 2}, {3, 4}}},
                      // A line that no table row can be as long as is skipped; one just short of
                      // that is read.
                      FileCase{"1,2\n" + LongBlanks + " 3,4\n5,6\n", {{1, 2}, {5, 6}}},
                      FileCase{"1,2\n" + LongBlanks + "3,4\n5,6\n", {{1, 2}, {3, 4}, {5, 6}}}));

TEST(TableFileRowsTest, StopsAtTheRowLimit)
{
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += std::to_string(i) + "," + std::to_string(2 * i) + "\r\n";
    const auto rows = FileRows(text, 0);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.back(), (Numbers{99, 198}));
}

// Once the table can take no more rows, the rest of the file need not be read; until a second
// line begins, a single line fills nothing, so reading goes on.
TEST(TableFileRowsTest, IsFullOnceTheTableCanTakeNoMoreRows)
{
    TableFileRows rows(2, 1, '.');
    rows.Add("1,2\r");
    EXPECT_FALSE(rows.Full());
    rows.Add("\n");
    EXPECT_FALSE(rows.Full());
    rows.Add("3");
    EXPECT_TRUE(rows.Full());
    rows.Add(",4\n5,6\n");
    EXPECT_TRUE(rows.Done());
    EXPECT_EQ(rows.Finish().rows, (std::vector<Numbers>{{1, 2}}));
}

// What became of the lines that gave no row, whatever the pieces the file comes in.
struct FileLinesCase {
    std::string text;
    int maxRows;
    std::size_t rows;
    int linesOfAnotherCount;
    int linesTooLong;
    bool singleLine;
    bool beyondRowLimit;
};

void PrintTo(const FileLinesCase& c, std::ostream* out)
{
    *out << '"' << c.text.substr(0, 40) << "\" into " << c.maxRows << " rows";
}

class FileLinesNotTakenTest : public ::testing::TestWithParam<FileLinesCase> {};

TEST_P(FileLinesNotTakenTest, AreCountedWithTheirReason)
{
    const FileLinesCase& c = GetParam();
    for (const std::size_t pieceSize : {0, 1, 3}) {
        const TableTextRows read = ReadFile(c.text, pieceSize, c.maxRows);
        EXPECT_EQ(read.rows.size(), c.rows) << "pieces of " << pieceSize;
        EXPECT_EQ(read.linesOfAnotherCount, c.linesOfAnotherCount) << "pieces of " << pieceSize;
        EXPECT_EQ(read.linesTooLong, c.linesTooLong) << "pieces of " << pieceSize;
        EXPECT_EQ(read.singleLine, c.singleLine) << "pieces of " << pieceSize;
        EXPECT_EQ(read.beyondRowLimit, c.beyondRowLimit) << "pieces of " << pieceSize;
        EXPECT_FALSE(read.noRowInReach);
        EXPECT_EQ(read.Incomplete(), c.rows == 0 || read.LinesNotTaken() > 0 || c.beyondRowLimit);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileLinesNotTakenTest,
    ::testing::Values(FileLinesCase{"1,2\n3,4\n", 100, 2, 0, 0, false, false},
                      // Blank lines are neither rows nor lines that failed to be one.
                      FileLinesCase{"1,2\n \n\t\r\n3,4", 100, 2, 0, 0, false, false},
                      FileLinesCase{"", 100, 0, 0, 0, false, false},
                      FileLinesCase{"Depth,Load\n1,2\nx\n3 4\n5,6,7\n", 100, 2, 3, 0, false, false},
                      FileLinesCase{"1,2\n" + std::string(MaxFileLineLength + 1, '7') + "\n3,4\n", 100, 2, 0, 1,
                                    false, false},
                      FileLinesCase{"1,2\r\n", 100, 0, 0, 0, true, false},
                      FileLinesCase{"1,2,3\r\n", 100, 0, 1, 0, false, false},
                      // Text after the last row the table holds; line ends and blanks are none.
                      FileLinesCase{"1,2\n3,4\n5,6\n", 2, 2, 0, 0, false, true},
                      FileLinesCase{"1,2\n3,4\n\n  \r\n", 2, 2, 0, 0, false, false},
                      FileLinesCase{"1,2\nx\n", 0, 0, 0, 0, false, true}));

// A file whose rows, if any, lie farther apart than any table's is not read to its end: a disk
// image of zeros or of blank lines is left after the first megabyte, whatever the pieces.
TEST(TableFileRowsTest, StopsWhereNoRowCameWithinReach)
{
    struct Case {
        const char* what;
        std::string start;
        char filler;
    };
    for (const Case& c : {Case{"zeros", "", '\0'}, Case{"line ends", "", '\n'}, Case{"blanks", "", ' '},
                          Case{"zeros after a row", "1,2\n3,4\n", '\0'}}) {
        for (const std::size_t pieceSize : {std::size_t{1000}, std::size_t{64 * 1024}}) {
            TableFileRows rows(2, 100, '.');
            rows.Add(c.start);
            const std::string piece(pieceSize, c.filler);
            std::size_t read = 0;
            // Far more than the reach, so that a reader without it fails here rather than runs on.
            while (!rows.Done() && read < 64 * MaxFileTextWithoutRow) {
                rows.Add(piece);
                read += piece.size();
            }
            EXPECT_LE(read, MaxFileTextWithoutRow + MaxFileLineLength + pieceSize) << c.what;
            const TableTextRows result = rows.Finish();
            EXPECT_TRUE(result.noRowInReach) << c.what;
            EXPECT_EQ(result.rows.size(), c.start.empty() ? 0u : 2u) << c.what;
        }
    }
}

// Rows may lie as far apart as the reach, and the reach counts from the last row found.
TEST(TableFileRowsTest, ReadsRowsWithinReachOfEachOther)
{
    const std::string gap = std::string(MaxFileTextWithoutRow - 5, '\n');
    const std::string text = "1,2\n" + gap + "3,4\n" + gap + "5,6\n";
    for (const std::size_t pieceSize : {0, 4096}) {
        const TableTextRows read = ReadFile(text, pieceSize);
        EXPECT_EQ(read.rows, (std::vector<Numbers>{{1, 2}, {3, 4}, {5, 6}})) << "pieces of " << pieceSize;
        EXPECT_FALSE(read.noRowInReach);
    }
    EXPECT_TRUE(ReadFile("1,2\n" + gap + "\n\n\n\n\n\n3,4\n", 4096).noRowInReach);
}

TEST(ImportedRowsTest, SkipsAndCountsLinesWithAnotherCountOfNumbers)
{
    const TableTextRows read = ImportedRows(TextLines("1,2\nx\n\n3 4\n  \n5,6,7\n"), 2, 100, '.');
    EXPECT_EQ(read.rows, (std::vector<Numbers>{{1, 2}, {3, 4}}));
    EXPECT_EQ(read.linesOfAnotherCount, 2);
    EXPECT_EQ(read.LinesNotTaken(), 2);
    EXPECT_FALSE(read.beyondRowLimit);
}

TEST(ImportedRowsTest, StopsAtTheRowLimit)
{
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += std::to_string(i) + "," + std::to_string(2 * i) + "\r\n";
    const TableTextRows read = ImportedRows(TextLines(text), 2, 100, '.');
    ASSERT_EQ(read.rows.size(), 100u);
    EXPECT_EQ(read.rows.back(), (Numbers{99, 198}));
    EXPECT_TRUE(read.beyondRowLimit);
    EXPECT_FALSE(ImportedRows(TextLines(text + "\r\n \r\n"), 2, 150, '.').beyondRowLimit);
}

// A text that is there whole, as the clipboard's, gives its last line also without a line end,
// as a file does.
TEST(ImportedRowsTest, TakesTheLastLineWithoutItsLineEnd)
{
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        const std::string text = std::string("1,2") + lineEnd + "3,4";
        EXPECT_EQ(ImportedRows(TextLines(text), 2, 100, '.').rows.size(), 2u) << "line end " << int(lineEnd[0]);
        EXPECT_EQ(ImportedRows(TextLines(text + lineEnd), 2, 100, '.').rows.size(), 2u)
            << "line end " << int(lineEnd[0]);
        EXPECT_EQ(FileRows(text, 0).size(), 2u) << "line end " << int(lineEnd[0]);
    }
}

TEST(CopyCellSeparatorTest, AvoidsTheDecimalSeparator)
{
    EXPECT_EQ(CopyCellSeparator('.'), ',');
    EXPECT_EQ(CopyCellSeparator(','), '\t');
}

// What is copied in the cells' own format comes back unchanged when pasted, whatever the user's
// decimal separator.
TEST(CopyCellSeparatorTest, CopiedRowsPasteBack)
{
    const std::vector<Numbers> table{{1.5L, -2.25L, 1000}, {0.125L, 1e-7L, 12345678}};
    for (const char separator : {'.', ','}) {
        std::string text;
        for (const Numbers& row : table) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (c > 0)
                    text += CopyCellSeparator(separator);
                text += FormatGeneral(row[c], 8, separator);
            }
            text += "\r\n";
        }
        EXPECT_EQ(ImportedRows(TextLines(text), 3, 100, separator).rows, table) << "separator " << separator;
    }
}

}  // namespace
