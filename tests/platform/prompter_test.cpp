/*
 * Tests the conversion of "label|pattern" pairs into Qt's ";;"-joined filters and taking a default
 * extension from a Qt name filter. It also tests swapping the program-wide prompter for a recorder
 * within a scope.
 */
#include "qt_prompter.h"
#include "recording_prompter.h"

#include <gtest/gtest.h>

TEST(Prompter, PairedFilterBecomesQtFilter)
{
    EXPECT_EQ(qtFileFilter("Text Files (*.txt)|*.txt|Data Files (*.dat)|*.dat|All Files (*.*)|*.*"),
              "Text Files (*.txt);;Data Files (*.dat);;All Files (*.*)");
    // A label without its own parentheses gets the patterns appended, with their ';' separators
    // turned into spaces.
    EXPECT_EQ(qtFileFilter("Projects|*.qv4d;*.qv3d"), "Projects (*.qv4d *.qv3d)");
    EXPECT_EQ(qtFileFilter(""), "");
}

TEST(Prompter, RecorderReplacesAndRestoresTheProgramPrompter)
{
    Prompter* programPrompter = &prompter();
    {
        ScopedRecordingPrompter recorder;
        // The recorder answers confirm with nextAnswer and logs the texts of information and
        // confirm alike, in call order.
        recorder->nextAnswer = Prompter::Answer::No;
        prompter().information("Data was copied to the Clipboard");
        EXPECT_EQ(prompter().confirm("Do you want to save any changes?"), Prompter::Answer::No);
        EXPECT_EQ(recorder->messages,
                  QStringList({"Data was copied to the Clipboard", "Do you want to save any changes?"}));
    }
    EXPECT_EQ(&prompter(), programPrompter);
}

TEST(Prompter, NameFilterGivesTheExtensionOfItsFirstPattern)
{
    EXPECT_EQ(nameFilterSuffix("PNG (*.png)"), "png");
    EXPECT_EQ(nameFilterSuffix("Bitmap (*.bmp)"), "bmp");
    EXPECT_EQ(nameFilterSuffix("Projects (*.qv4d *.qv3d)"), "qv4d");
    // Patterns that are only wildcards, such as *.* and *, give no extension.
    EXPECT_EQ(nameFilterSuffix("All Files (*.*)"), "");
    EXPECT_EQ(nameFilterSuffix("Programs (*)"), "");
    EXPECT_EQ(nameFilterSuffix(""), "");
}
