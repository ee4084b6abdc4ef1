/*
 * Tests the pure layout rules of the table window: how many rows fit, when the add and delete row
 * buttons show and are enabled, and which cell Enter moves to.
 */
#include "table_window_rules.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(RowCapTest, FewerRowsBesideTheChart)
{
    EXPECT_EQ(RowCap(true), 5);
    EXPECT_EQ(RowCap(false), 10);
}

struct ButtonCase {
    int minRows, maxRows, rowCount;
    bool visible, addEnabled, deleteEnabled;
};

void PrintTo(const ButtonCase& c, std::ostream* out)
{
    *out << "min " << c.minRows << " max " << c.maxRows << " rows " << c.rowCount;
}

class RowButtonsTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(RowButtonsTest, FollowTheRowLimits)
{
    const ButtonCase& c = GetParam();
    // The buttons hide when min equals max. Add is enabled while rowCount is below max, and delete
    // while it is above min, so 2 rows within 2..100 allow only add.
    const RowButtonState state = RowButtons(c.minRows, c.maxRows, c.rowCount);
    EXPECT_EQ(state.visible, c.visible);
    EXPECT_EQ(state.addEnabled, c.addEnabled);
    EXPECT_EQ(state.deleteEnabled, c.deleteEnabled);
}

INSTANTIATE_TEST_SUITE_P(Limits, RowButtonsTest,
                         ::testing::Values(ButtonCase{2, 2, 2, false, false, false},
                                           ButtonCase{2, 100, 2, true, true, false},
                                           ButtonCase{2, 100, 50, true, true, true},
                                           ButtonCase{2, 100, 100, true, false, true},
                                           ButtonCase{1, 30, 1, true, true, false}));

struct EnterCase {
    GridCell from;
    GridCell to;
};

void PrintTo(const EnterCase& c, std::ostream* out)
{
    *out << "from (" << c.from.column << ", " << c.from.row << ")";
}

// A grid of three data columns (4 grid columns), two heading rows and four data rows (6 grid rows).
class EnterTargetTest : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterTargetTest, MovesDownThenToTheNextColumn)
{
    // The arguments are the cell, 4 grid columns, 6 grid rows and 2 heading rows. From the last
    // row (5), Enter goes to the first data row (2) of the next column, and past column 3 it goes
    // back to column 1.
    EXPECT_EQ(EnterTarget(GetParam().from, 4, 6, 2), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Cells, EnterTargetTest,
                         ::testing::Values(EnterCase{{1, 2}, {1, 3}}, EnterCase{{2, 4}, {2, 5}},
                                           EnterCase{{2, 5}, {3, 2}}, EnterCase{{3, 5}, {1, 2}},
                                           EnterCase{{1, 5}, {2, 2}}));

TEST(EnterTargetTest, SingleRowTableGoesAcross)
{
    // With one heading row and one data row, Enter steps across the two data columns and wraps
    // around.
    EXPECT_EQ(EnterTarget({1, 1}, 3, 2, 1), (GridCell{2, 1}));
    EXPECT_EQ(EnterTarget({2, 1}, 3, 2, 1), (GridCell{1, 1}));
}

}  // namespace
