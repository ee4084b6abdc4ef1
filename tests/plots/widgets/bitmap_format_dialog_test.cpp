/*
 * Drives the TdlgFormat dialog, which edits a bitmap's width and height in inches and its pixels
 * per inch and, on OK, sizes the QImage it was given. DataEditField checks the entries, and its
 * messages go to the recording prompter, where tests read them. Results are Accepted, Rejected, or
 * TdlgFormat::Abort when the size is too large. The bitmap stays null on cancel, refusal and
 * abort.
 */
#include "bitmap_format_dialog.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "data_edit_field.h"
#include "recording_prompter.h"

namespace {

class BitmapFormatDialogTest : public ::testing::Test {
protected:
    void SetUp() override { dialog.show(); }

    // Evaluate checks and applies the text at once, so messages about limits appear here rather
    // than on OK.
    static void Enter(DataEditField* field, const QString& text)
    {
        field->setText(text);
        field->Evaluate();
    }

    // Declared before dialog, so messages are recorded from the dialog's construction on and the
    // dialog is handed an existing image.
    ScopedRecordingPrompter prompter;
    QImage bitmap;
    TdlgFormat dialog{nullptr, bitmap};
};

}  // namespace

TEST_F(BitmapFormatDialogTest, StartsAtSixByFourInchesAt72WithSixteenColours)
{
    EXPECT_EQ(dialog.windowTitle(), "Save Attributes");
    EXPECT_EQ(dialog.deHeight->text(), "4");
    EXPECT_EQ(dialog.deWidth->text(), "6");
    EXPECT_EQ(dialog.dePPI->text(), "72");
    EXPECT_EQ(dialog.deHeight->EditLabel()->text(), "&Height (in)");
    EXPECT_EQ(dialog.deWidth->EditLabel()->text(), "&Width (in)");
    EXPECT_EQ(dialog.dePPI->EditLabel()->text(), "&Pixels Per Inch");
    EXPECT_EQ(dialog.ColorDepth(), TColorDepth::Colors16);
    dialog.rbBW->setChecked(true);
    EXPECT_EQ(dialog.ColorDepth(), TColorDepth::BlackWhite);
    dialog.rbTrue->setChecked(true);
    EXPECT_EQ(dialog.ColorDepth(), TColorDepth::TrueColor);
}

TEST_F(BitmapFormatDialogTest, OkSizesTheBitmap)
{
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // 6 by 4 inches at 72 pixels per inch is 432 by 288.
    EXPECT_EQ(bitmap.size(), QSize(432, 288));
}

TEST_F(BitmapFormatDialogTest, HalvesRoundToEven)
{
    Enter(dialog.deWidth, "2.75");
    Enter(dialog.deHeight, "2.25");
    Enter(dialog.dePPI, "10");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    // 2.75 × 10 = 27.5 rounds to the even 28, and 2.25 × 10 = 22.5 rounds to the even 22, so
    // halves are not always rounded up.
    EXPECT_EQ(bitmap.size(), QSize(28, 22));
}

TEST_F(BitmapFormatDialogTest, TooLargeGivesAbortWithTheBitmapUntouched)
{
    // A width of 1E4000 inches gives a size that no image can have.
    Enter(dialog.deWidth, "1E4000");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), TdlgFormat::Abort);
    EXPECT_TRUE(bitmap.isNull());
    dialog.show();
    Enter(dialog.deWidth, "100");
    Enter(dialog.deHeight, "100");
    Enter(dialog.dePPI, "600");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), TdlgFormat::Abort) << "60000 x 60000 pixels";
    EXPECT_TRUE(prompter->messages.isEmpty()) << "the window reports it";
}

TEST_F(BitmapFormatDialogTest, RefusedEntryKeepsTheDialogOpen)
{
    // setText without Evaluate leaves the check to the OK click, which must refuse 2.5 and keep
    // the dialog open.
    dialog.dePPI->setText("2.5");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompter->messages, QStringList{"Entry must be an integer."});
    EXPECT_TRUE(bitmap.isNull());
}

TEST_F(BitmapFormatDialogTest, LimitsOfTheEntries)
{
    Enter(dialog.deHeight, "1.5");
    Enter(dialog.dePPI, "9");
    EXPECT_EQ(prompter->messages,
              (QStringList{"Entry must be greater than or equal to 2", "Entry must be greater than or equal to 10"}));
    // Entries below their limits are raised to 2 inches and 10 pixels per inch, with one message
    // each.
    EXPECT_EQ(dialog.deHeight->text(), "2");
    EXPECT_EQ(dialog.dePPI->text(), "10");
}

TEST_F(BitmapFormatDialogTest, CancelLeavesTheBitmapEmpty)
{
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(bitmap.isNull());
}
