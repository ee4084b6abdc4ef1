#include "process_start.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {
bool appearsWithin(const QString& path, int milliseconds)
{
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (QFileInfo::exists(path))
            return true;
        QThread::msleep(20);
    }
    return QFileInfo::exists(path);
}
}  // namespace

TEST(ProcessStart, ArgumentsReachTheProgramLiterallyWithoutAShell)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString hostileName = folder.filePath("data; touch injected.txt");

    ASSERT_TRUE(startProgram("/usr/bin/touch", {hostileName}));

    EXPECT_TRUE(appearsWithin(hostileName, 5000));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("injected.txt")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("injected.txt")));
}

TEST(ProcessStart, MissingProgramIsReportedAsFailure)
{
    EXPECT_FALSE(startProgram("/nonexistent/editor", {"file.txt"}));
    EXPECT_FALSE(startProgram("", {"file.txt"}));
    EXPECT_FALSE(openInTextEditor("/nonexistent/editor", "file.txt"));
}

TEST(ProcessStart, ConfiguredEditorGetsTheFileAsItsArgument)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("opened by editor.txt");
    ASSERT_TRUE(openInTextEditor("/usr/bin/touch", file));
    EXPECT_TRUE(appearsWithin(file, 5000));
}
