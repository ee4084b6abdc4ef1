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
                      ParseCase{"1.5\t2.5", '.', {1.5L, 2.5L}}));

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

class TerminatedLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TerminatedLinesTest, TakesLinesWithALineEnd)
{
    const std::vector<std::string_view> lines = TerminatedLines(GetParam().text);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, TerminatedLinesTest,
                         ::testing::Values(LinesCase{"", {}}, LinesCase{"1,2", {}}, LinesCase{"a\nb", {"a"}},
                                           LinesCase{"a\nb\n", {"a", "b"}}, LinesCase{"a\r\nb\r\n", {"a", "b"}},
                                           LinesCase{"a\r\nb", {"a"}}, LinesCase{"a\rb\r", {"a", "b"}},
                                           LinesCase{"a\r\n\r\nb\n", {"a", "", "b"}},
                                           LinesCase{"a\n\rb\r\n", {"a", "", "b"}}, LinesCase{"\n", {""}}));

// The rows a file of two data columns gives when it comes in pieces of the given size (whole when
// 0), into a table of at most maxRows rows.
std::vector<Numbers> FileRows(const std::string& text, std::size_t pieceSize, int maxRows = 100)
{
    TableFileRows rows(2, maxRows, '.');
    const std::string_view whole = text;
    const std::size_t step = pieceSize == 0 ? std::max<std::size_t>(whole.size(), 1) : pieceSize;
    for (std::size_t start = 0; start < whole.size(); start += step)
        rows.Add(whole.substr(start, step));
    return rows.Finish();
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
    EXPECT_EQ(rows.Finish(), (std::vector<Numbers>{{1, 2}}));
}

TEST(ImportedRowsTest, SkipsLinesWithAnotherCountOfNumbers)
{
    const auto rows = ImportedRows(TerminatedLines("1,2\nx\n3 4\n5,6,7\n"), 2, 100, '.');
    EXPECT_EQ(rows, (std::vector<Numbers>{{1, 2}, {3, 4}}));
}

TEST(ImportedRowsTest, StopsAtTheRowLimit)
{
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += std::to_string(i) + "," + std::to_string(2 * i) + "\r\n";
    const auto rows = ImportedRows(TerminatedLines(text), 2, 100, '.');
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.back(), (Numbers{99, 198}));
}

TEST(ImportedRowsTest, TakesTheLastLineWithoutItsLineEndFromAFileOnly)
{
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        const std::string text = std::string("1,2") + lineEnd + "3,4";
        EXPECT_EQ(ImportedRows(TerminatedLines(text), 2, 100, '.').size(), 1u) << "line end " << int(lineEnd[0]);
        EXPECT_EQ(ImportedRows(TerminatedLines(text + lineEnd), 2, 100, '.').size(), 2u)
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
        EXPECT_EQ(ImportedRows(TerminatedLines(text), 3, 100, separator), table) << "separator " << separator;
    }
}

}  // namespace
