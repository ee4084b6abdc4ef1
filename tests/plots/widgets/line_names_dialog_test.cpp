/*
 * Tests the legend dialog that renames a plot's curves. It has a list of names, an edit that shows
 * the current row's name in that curve's colour, and OK and Cancel. A name goes into its row when
 * Enter is pressed in the edit or when the edit is left, and the caller's vector is written only
 * when the dialog is accepted. A recording prompter catches the refusal of an empty name.
 */
#include "line_names_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "line_colors.h"
#include "recording_prompter.h"

namespace {

class LineNamesDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.show();
        dialog.activateWindow();
        // Focus moves only within an active window, and renaming on leaving the edit depends on
        // focus, so each test waits for activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Types a new text into the edit and presses Enter.
    void TypeAndEnter(const QString& text)
    {
        dialog.edLine->setFocus();
        // Selecting and deleting empties the edit before typing, so an empty text submits an empty
        // name.
        dialog.edLine->selectAll();
        QTest::keyClick(dialog.edLine, Qt::Key_Backspace);
        QTest::keyClicks(dialog.edLine, text);
        QTest::keyClick(dialog.edLine, Qt::Key_Return);
    }

    QString Row(int row) const { return dialog.lbLines->item(row)->text(); }

    ScopedRecordingPrompter prompter;
    // The dialog writes this vector on acceptance, so it is declared before the dialog built from
    // it.
    std::vector<std::string> names{"Curve #1", "Curve #2", "Tip"};
    TfrmLineNames dialog{nullptr, names};
};

}  // namespace

TEST_F(LineNamesDialogTest, ShowsTheNamesWithTheFirstRowInTheEdit)
{
    EXPECT_EQ(dialog.windowTitle(), "Legend");
    ASSERT_EQ(dialog.lbLines->count(), 3);
    EXPECT_EQ(Row(2), "Tip");
    EXPECT_EQ(dialog.lbLines->currentRow(), 0);
    EXPECT_EQ(dialog.edLine->text(), "Curve #1");
    // Each row's text colour comes from LineColor for its index; row 0 here, with rows 2 and 1 red
    // and blue below.
    EXPECT_EQ(dialog.edLine->palette().color(QPalette::Text), QColor(QRgb(LineColor(0))));
}

TEST_F(LineNamesDialogTest, PickingARowShowsItsTextInItsColour)
{
    const QRect rowRect = dialog.lbLines->visualItemRect(dialog.lbLines->item(2));
    // visualItemRect is in viewport coordinates, so the click goes to the viewport.
    QTest::mouseClick(dialog.lbLines->viewport(), Qt::LeftButton, {}, rowRect.center());
    EXPECT_EQ(dialog.edLine->text(), "Tip");
    EXPECT_EQ(dialog.edLine->palette().color(QPalette::Text), QColor(Qt::red));
    QTest::keyClick(dialog.lbLines, Qt::Key_Up);
    EXPECT_EQ(dialog.edLine->text(), "Curve #2");
    EXPECT_EQ(dialog.edLine->palette().color(QPalette::Text), QColor(Qt::blue));
}

TEST_F(LineNamesDialogTest, EnterNamesTheSelectedRowAndOkWritesTheList)
{
    dialog.lbLines->setCurrentRow(1);
    TypeAndEnter("Pile head");
    EXPECT_EQ(Row(1), "Pile head");
    EXPECT_TRUE(dialog.isVisible()) << "Enter names the row and does not close the dialog";
    EXPECT_EQ(names[1], "Curve #2") << "the list is written when the dialog closes";
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(names, (std::vector<std::string>{"Curve #1", "Pile head", "Tip"}));
    EXPECT_TRUE(prompter->messages.isEmpty());
}

TEST_F(LineNamesDialogTest, LeavingTheEditNamesTheRowItLeft)
{
    dialog.lbLines->setCurrentRow(0);
    dialog.edLine->setFocus();
    // The text is set without Enter. Clicking another row takes the focus away and commits Top to
    // row 0.
    dialog.edLine->setText("Top");
    const QRect rowRect = dialog.lbLines->visualItemRect(dialog.lbLines->item(2));
    QTest::mouseClick(dialog.lbLines->viewport(), Qt::LeftButton, {}, rowRect.center());
    EXPECT_EQ(Row(0), "Top");
    EXPECT_EQ(dialog.edLine->text(), "Tip");
}

TEST_F(LineNamesDialogTest, EmptyNameIsRefusedAndTheRowKeepsItsName)
{
    dialog.lbLines->setCurrentRow(2);
    // Enter on an empty edit shows the message and puts the row's name back into the edit.
    TypeAndEnter("");
    EXPECT_EQ(prompter->messages, QStringList{"The line must have a name!"});
    EXPECT_EQ(Row(2), "Tip");
    EXPECT_EQ(dialog.edLine->text(), "Tip");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(names[2], "Tip");
}

TEST_F(LineNamesDialogTest, OkWithoutLeavingTheEditTakesItsText)
{
    dialog.edLine->setFocus();
    dialog.edLine->setText("Head");
    dialog.btnOK->click();  // as its access key does, without taking the focus from the edit
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(names[0], "Head");
}

TEST_F(LineNamesDialogTest, EscapeCancels)
{
    TypeAndEnter("Edited");
    QTest::keyClick(dialog.lbLines, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(LineNamesDialogTest, ControlsFollowTheSizeDownToTheLeast)
{
    dialog.resize(400, 500);
    QApplication::processEvents();
    // QRect's right and bottom are inclusive, hence the + 1 to reach the edge. The list has 10
    // pixels on each side, Cancel ends 20 from the right, and the edit starts 5 below its label.
    EXPECT_EQ(dialog.lbLines->geometry().left(), 10);
    EXPECT_EQ(dialog.lbLines->width(), 380);
    EXPECT_EQ(dialog.btnCancel->geometry().right() + 1, 400 - 20);
    EXPECT_EQ(dialog.btnOK->geometry().bottom() + 1, 500 - 10) << "ten pixels below the buttons";
    EXPECT_EQ(dialog.edLine->geometry().top(), dialog.Label2->geometry().bottom() + 1 + 5);
}

TEST(LineNamesDialog, WithoutCurvesNothingIsNamed)
{
    ScopedRecordingPrompter prompter;
    std::vector<std::string> names;
    TfrmLineNames dialog(nullptr, names);
    dialog.show();
    // With an empty list, Enter, a double-click and accepting must neither show a message nor
    // write any name.
    QTest::keyClick(dialog.edLine, Qt::Key_Return);
    QTest::mouseDClick(dialog.lbLines->viewport(), Qt::LeftButton);
    dialog.accept();
    EXPECT_TRUE(prompter->messages.isEmpty());
    EXPECT_TRUE(names.empty());
}
