#include "general_format.h"
#include "table_text_exchange.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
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

class FileLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(FileLinesTest, TakesEveryLineToTheEndOfTheFile)
{
    const std::vector<std::string_view> lines = FileLines(GetParam().text);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, FileLinesTest,
                         ::testing::Values(LinesCase{"", {}}, LinesCase{"1,2", {"1,2"}}, LinesCase{"a\nb", {"a", "b"}},
                                           LinesCase{"a\nb\n", {"a", "b"}}, LinesCase{"a\r\nb", {"a", "b"}},
                                           LinesCase{"a\rb", {"a", "b"}}, LinesCase{"a\r\n\r\nb", {"a", "", "b"}},
                                           LinesCase{"\n", {""}}));

TEST(HoldsMoreThanOneLineTest, CountsASecondLineWithOrWithoutItsEnd)
{
    for (const char* text : {"", "1,2", "1,2\n", "1,2\r\n", "1,2\r"})
        EXPECT_FALSE(HoldsMoreThanOneLine(text)) << text;
    for (const char* text : {"1,2\n3", "1,2\r\n3,4\r\n", "1,2\r3", "\n\n"})
        EXPECT_TRUE(HoldsMoreThanOneLine(text)) << text;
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
    const auto rows = ImportedRows(FileLines(text), 2, 100, '.');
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
        EXPECT_EQ(ImportedRows(FileLines(text), 2, 100, '.').size(), 2u) << "line end " << int(lineEnd[0]);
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
