// The program as the user starts it: the real executable in a process of its own, on Qt's
// offscreen platform given by the environment.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class ProgramStart : public testing::Test {
protected:
    ProgramStart()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), fFolder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), fFolder.path());
        fProgram.setProcessEnvironment(environment);
        fProgram.setWorkingDirectory(fFolder.path());
    }
    ~ProgramStart() override
    {
        fProgram.kill();
        fProgram.waitForFinished();
    }

    // A project file in the folder the program starts in.
    QString WriteProject(const QString& name)
    {
        QFile::copy(QStringLiteral(QUARVO_TEST_DATA_DIR "/minimal_clay.qv4d"), fFolder.filePath(name));
        return fFolder.filePath(name);
    }

    // The most recent file of the program's settings, once the program has opened a project and
    // so written it there; empty when the program ends without. It is waited for as long as the
    // program runs: a loaded machine may take long to start it, and ctest ends a test that hangs.
    QString RecentFileOnceOpened()
    {
        const QString settings = fFolder.filePath(QStringLiteral("config/Marlek/QUARVO.conf"));
        while (fProgram.state() == QProcess::Running) {
            QFile file(settings);
            if (file.open(QIODevice::ReadOnly)) {
                for (const QByteArray& line : file.readAll().split('\n'))
                    if (line.startsWith("File1=") && line.size() > 6)
                        return QString::fromUtf8(line.mid(6));
            }
            QThread::msleep(50);
        }
        return {};
    }

    QTemporaryDir fFolder;
    QProcess fProgram;
};

// Arguments that the toolkit would take for its own options name projects like any other.
TEST_F(ProgramStart, AnArgumentLikeAToolkitOptionNamesTheProject)
{
    for (const QString& argument : {QStringLiteral("-reverse"), QStringLiteral("-style")}) {
        SCOPED_TRACE(argument.toStdString());
        const QString project = WriteProject(argument + QStringLiteral(".qv4d"));
        fProgram.start(QStringLiteral(QUARVO_PROGRAM), {argument});
        ASSERT_TRUE(fProgram.waitForStarted());
        EXPECT_EQ(RecentFileOnceOpened().toStdString(), project.toStdString());
        fProgram.kill();
        fProgram.waitForFinished();
        QFile::remove(fFolder.filePath(QStringLiteral("config/Marlek/QUARVO.conf")));
    }
}

}  // namespace
