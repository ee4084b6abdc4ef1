/*
 * Drives the TfrmActiveLines dialog with simulated clicks and keys and checks the codes it writes
 * back. The dialog lists each name after its code. Its buttons and double clicks switch codes
 * between " yes : " and " no  : " in the fixture's kodes vector, which the tests read directly
 * after each action. The fixture shows the dialog before each test so its widgets can take mouse
 * input.
 */
#include "active_lines_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ActiveLinesDialogTest : public ::testing::Test {
protected:
    // Shown so that the list has on-screen geometry for visualItemRect and the mouse clicks.
    void SetUp() override { dialog.show(); }

    void Select(std::initializer_list<int> rows)
    {
        // Cleared first so each call leaves exactly the given rows selected; an empty list leaves
        // none.
        dialog.lbLines->clearSelection();
        for (int row : rows)
            dialog.lbLines->item(row)->setSelected(true);
    }

    // names and kodes are declared before dialog, so they exist when it is constructed; the tests
    // expect the dialog to write its flips into this kodes.
    std::vector<std::string> names{"A", "B", "C", "D", "E"};
    std::vector<std::string> kodes{" yes : ", " yes : ", " no  : ", " yes : ", " yes : "};
    TfrmActiveLines dialog{nullptr, names, kodes};
};

}  // namespace

TEST_F(ActiveLinesDialogTest, RowsShowCodeThreeBlanksAndName)
{
    EXPECT_EQ(dialog.windowTitle(), "Active Curves");
    ASSERT_EQ(dialog.lbLines->count(), 5);
    EXPECT_EQ(dialog.lbLines->item(0)->text(), " yes :    A");
    EXPECT_EQ(dialog.lbLines->item(2)->text(), " no  :    C");
    // Row 0 starts as the current row.
    EXPECT_EQ(dialog.lbLines->currentRow(), 0);
}

TEST_F(ActiveLinesDialogTest, ToggleSelectedFlipsExactlyTheSelectedRows)
{
    Select({2, 4});
    QTest::mouseClick(dialog.ActivateDesactivateButton, Qt::LeftButton);
    EXPECT_EQ(kodes, (std::vector<std::string>{" yes : ", " yes : ", " yes : ", " yes : ", " no  : "}));
    EXPECT_EQ(dialog.lbLines->item(4)->text(), " no  :    E");

    Select({3});
    QTest::mouseClick(dialog.ActivateDesactivateButton, Qt::LeftButton);
    EXPECT_EQ(kodes[3], " no  : ");

    // With nothing selected, the button changes no code, as the unchanged vector below shows.
    Select({});
    QTest::mouseClick(dialog.ActivateDesactivateButton, Qt::LeftButton);
    EXPECT_EQ(kodes, (std::vector<std::string>{" yes : ", " yes : ", " yes : ", " no  : ", " no  : "}));
}

TEST_F(ActiveLinesDialogTest, SingleSelectedRowFlipsEvenWithTheFocusElsewhere)
{
    // NoUpdate moves the current row to 1 without selecting it, so only the selected row 3 flips
    // and row 1 keeps " yes : ".
    dialog.lbLines->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    Select({3});
    QTest::mouseClick(dialog.ActivateDesactivateButton, Qt::LeftButton);
    EXPECT_EQ(kodes[1], " yes : ");
    EXPECT_EQ(kodes[3], " no  : ");
}

TEST_F(ActiveLinesDialogTest, DoubleClickFlipsTheRow)
{
    // A double click follows the press of the first click on the same row.
    const QPoint row = dialog.lbLines->visualItemRect(dialog.lbLines->item(2)).center();
    QTest::mouseClick(dialog.lbLines->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(dialog.lbLines->viewport(), Qt::LeftButton, {}, row);
    // Row 2 started at " no  : ", so " yes : " shows the double click flipped it once.
    EXPECT_EQ(kodes[2], " yes : ");
    EXPECT_EQ(dialog.lbLines->item(2)->text(), " yes :    C");
}

TEST_F(ActiveLinesDialogTest, ActivateAllAndDeactivateAll)
{
    QTest::mouseClick(dialog.DesactivateButton, Qt::LeftButton);
    EXPECT_EQ(kodes, std::vector<std::string>(5, " no  : "));
    EXPECT_EQ(dialog.lbLines->item(0)->text(), " no  :    A");
    QTest::mouseClick(dialog.ActivateButton, Qt::LeftButton);
    EXPECT_EQ(kodes, std::vector<std::string>(5, " yes : "));
}

TEST_F(ActiveLinesDialogTest, OkAndCancelGiveTheirResults)
{
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Shown again after OK closed it, so that Escape on the list can reject it.
    dialog.show();
    QTest::keyClick(dialog.lbLines, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(ActiveLinesDialog, DoubleClickOnAnEmptyListDoesNothing)
{
    std::vector<std::string> names;
    std::vector<std::string> kodes;
    // With no rows, a double click on the empty viewport and the toggle button must neither fail
    // nor add codes.
    TfrmActiveLines dialog(nullptr, names, kodes);
    dialog.show();
    QTest::mouseDClick(dialog.lbLines->viewport(), Qt::LeftButton);
    QTest::mouseClick(dialog.ActivateDesactivateButton, Qt::LeftButton);
    EXPECT_TRUE(kodes.empty());
}
