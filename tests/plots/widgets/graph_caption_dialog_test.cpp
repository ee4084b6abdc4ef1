/*
 * Checks the caption dialog's title, prompt and default OK button, and that Return in the caption
 * edit accepts the dialog and closes it.
 */
#include "graph_caption_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(GraphCaptionDialog, ControlsAndOk)
{
    TfrmGraphCaption dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Graph Caption");
    EXPECT_EQ(dialog.Label1->text(), "Enter Graph Caption");
    EXPECT_TRUE(dialog.btnOK->isDefault());
    dialog.show();
    dialog.edtCaption->setText("Pile 3");
    QTest::keyClick(dialog.edtCaption, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible()) << "Enter presses the default button";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
