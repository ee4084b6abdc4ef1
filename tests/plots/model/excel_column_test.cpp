/*
 * Checks GetExcelCol, which turns a 1-based column number into its spreadsheet letters, against a
 * table of boundary cases.
 */
#include "excel_column.h"

#include <gtest/gtest.h>

namespace {

struct ColumnCase {
    int index;
    const char* letters;
};

class ExcelColumnTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(ExcelColumnTest, GivesTheSpreadsheetLetters) { EXPECT_EQ(GetExcelCol(GetParam().index), GetParam().letters); }

// Letters count in base 26 with no zero digit: 28 is 1·26 + 2, giving "AB". Numbers past 16384
// ("XFD"), and 0 or below, give an empty string.
INSTANTIATE_TEST_SUITE_P(Boundaries, ExcelColumnTest,
                         testing::Values(ColumnCase{1, "A"}, ColumnCase{26, "Z"}, ColumnCase{27, "AA"},
                                         ColumnCase{28, "AB"}, ColumnCase{52, "AZ"}, ColumnCase{53, "BA"},
                                         ColumnCase{702, "ZZ"}, ColumnCase{703, "AAA"}, ColumnCase{729, "ABA"},
                                         ColumnCase{801, "ADU"}, ColumnCase{16384, "XFD"}, ColumnCase{16385, ""},
                                         ColumnCase{18278, ""}, ColumnCase{0, ""}, ColumnCase{-1, ""}));

}  // namespace
