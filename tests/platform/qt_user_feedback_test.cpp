/*
 * QtUserFeedback must route both Information and Plain through the program prompter, here a
 * recorder. A TWaitCursor must set the wait cursor as the application's override cursor only while
 * it lives, leaving none after it is destroyed.
 */
#include "qt_user_feedback.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "recording_prompter.h"

TEST(QtUserFeedback, MessagesGoThroughTheProgramPrompterAndTheWaitCursorIsUndone)
{
    ScopedRecordingPrompter recorder;
    QtUserFeedback feedback;
    feedback.Information("Computations are completed.");
    feedback.Plain("Error Loading Library, error code = x");
    EXPECT_EQ(recorder->messages, QStringList({"Computations are completed.", "Error Loading Library, error code = x"}));

    {
        TWaitCursor wait(feedback);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
