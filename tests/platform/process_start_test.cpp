#include "process_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "wait_until.h"

namespace {
void WaitForFile(const QString& path)
{
    WaitUntil([&path] { return QFileInfo::exists(path); });
}
}  // namespace

TEST(ProcessStart, ArgumentsReachTheProgramLiterallyWithoutAShell)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString hostileName = folder.filePath("data; touch injected.txt");

    ASSERT_TRUE(startProgram("/usr/bin/touch", {hostileName}));

    WaitForFile(hostileName);
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("injected.txt")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("injected.txt")));
}

TEST(ProcessStart, MissingProgramIsReportedAsFailure)
{
    EXPECT_FALSE(startProgram("/nonexistent/editor", {"file.txt"}));
    EXPECT_FALSE(startProgram("", {"file.txt"}));
}

// The desktop's opener is found on the search path; each case puts a stand-in for it there, or
// none, and tells whether the desktop then counts as having opened the file.
struct DesktopCase {
    const char* name;
    const char* opener;  // the end of the stand-in's script; no stand-in at all when null
    bool opened;
};

void PrintTo(const DesktopCase& c, std::ostream* out) { *out << c.name; }

class DesktopOpenerTest : public ::testing::TestWithParam<DesktopCase> {
protected:
    DesktopOpenerTest() : fPath(qgetenv("PATH")) { qputenv("PATH", fFolder.path().toLocal8Bit()); }
    ~DesktopOpenerTest() override { qputenv("PATH", fPath); }

    QTemporaryDir fFolder;
    QByteArray fPath;
};

TEST_P(DesktopOpenerTest, AFailureOfTheOpenerIsReported)
{
    const QString record = fFolder.filePath("opened.txt");
    const QString release = fFolder.filePath("release");
    if (GetParam().opener != nullptr) {
        QFile script(fFolder.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The record appears whole: written aside, then renamed (the search path holds only the
        // stand-in, so the rename is named by its full path).
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + record.toLocal8Bit() + ".part' && /bin/mv '" +
                     record.toLocal8Bit() + ".part' '" + record.toLocal8Bit() + "'\nrelease='" +
                     release.toLocal8Bit() + "'\n" + GetParam().opener + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString file = fFolder.filePath("pile report.qv4o");
    bool failed = false;
    openWithDesktopOrElse(file, [&failed] { failed = true; });

    if (GetParam().opener != nullptr) {
        WaitForFile(record);
        QFile opened(record);
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromLocal8Bit(opened.readAll()), file);
        if (GetParam().opened) {
            EXPECT_FALSE(failed) << "while the opener runs or after it succeeded";
        }
    }
    // An opener still showing the file ends, and so does the watch on it.
    QFile(release).open(QIODevice::WriteOnly);
    WaitUntil([] { return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); });
    EXPECT_EQ(failed, !GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopOpenerTest,
    ::testing::Values(DesktopCase{"NoOpener", nullptr, false},
                      // What xdg-open says when no program takes the file's type.
                      DesktopCase{"NoProgramForTheType", "exit 3", false},
                      DesktopCase{"OpenerCrashed", "kill -SEGV $$", false},
                      DesktopCase{"Opened", "exit 0", true},
                      // An opener that runs the file's program in its place ends with it.
                      DesktopCase{"StillShowingTheFile", "until [ -e \"$release\" ]; do /bin/sleep 0.05; done", true}),
    [](const auto& info) { return std::string(info.param.name); });
