// The program's own window for a text file: a report is shown whole; of a file far larger than any
// report only the beginning is read, a line too long to lay out is cut, and a line above the text
// says that the file is shown in part.
#include "text_file_viewer.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

class TextFileViewerTest : public testing::Test {
protected:
    ~TextFileViewerTest() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<TTextFileViewer*>(window) != nullptr)
                delete window;
    }

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    // The window that shows the file.
    static TTextFileViewer& Show(const QString& path)
    {
        TTextFileViewer::ShowFile(path);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* viewer = dynamic_cast<TTextFileViewer*>(window); viewer != nullptr && viewer->FilePath() == path)
                return *viewer;
        throw std::runtime_error("no window shows " + path.toStdString());
    }

    static bool NoticeShown(const TTextFileViewer& viewer) { return viewer.PartNotice->isVisibleTo(&viewer); }

    QTemporaryDir folder;
};

// The most memory this process has held at once, in kilobytes.
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(TextFileViewerTest, AReportIsShownWholeWithoutNotice)
{
    QByteArray report;
    for (int row = 0; row < 20000; ++row)
        report += "   12.5  1.234E+01  5.678E+02          9.012E+03  3.456E-01          7.890E-02\r\n";
    TTextFileViewer& viewer = Show(Write("pile.qv4o", report));
    EXPECT_EQ(viewer.Text->toPlainText(), QString::fromLatin1(report).replace("\r\n", "\n"));
    EXPECT_FALSE(NoticeShown(viewer));
}

// A file of two thousand million bytes, nearly all on its second line (sparse: it costs no disk):
// read whole, its text and layout would take many times that in memory.
TEST_F(TextFileViewerTest, OfAFileFarLargerThanAnyReportOnlyTheBeginningIsShown)
{
    const QString path = Write("pile.qv4o", "first\r\n");
    QFile file(path);
    ASSERT_TRUE(file.resize(qint64{2} << 30));
    const long before = PeakKilobytes();
    TTextFileViewer& viewer = Show(path);
    EXPECT_LT(PeakKilobytes() - before, 512L * 1024) << "kilobytes more at the peak";
    const QStringList lines = viewer.Text->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "first");
    EXPECT_EQ(lines[1], QString(10000, QChar(0)));
    ASSERT_TRUE(NoticeShown(viewer));
    EXPECT_TRUE(viewer.PartNotice->text().contains("Only the first 16 MB")) << viewer.PartNotice->text().toStdString();
    EXPECT_TRUE(viewer.PartNotice->text().contains("cut off")) << viewer.PartNotice->text().toStdString();
}

TEST_F(TextFileViewerTest, ALongLineIsCutAndTheLinesAfterItAreShown)
{
    const QString path = Write("notes.qv4r", "first\r\n" + QByteArray(1 << 20, 'x') + "\r\nlast\r\n");
    TTextFileViewer& viewer = Show(path);
    const QStringList lines = viewer.Text->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "first");
    EXPECT_EQ(lines[1], QString(10000, 'x'));
    EXPECT_EQ(lines[2], "last");
    ASSERT_TRUE(NoticeShown(viewer));
    EXPECT_FALSE(viewer.PartNotice->text().contains("Only the first")) << viewer.PartNotice->text().toStdString();
    EXPECT_TRUE(viewer.PartNotice->text().contains("Lines longer than 10000 characters are shown cut off."))
        << viewer.PartNotice->text().toStdString();

    // Read anew after another run, the file is whole again and the notice goes.
    Write("notes.qv4r", "Run notes\r\n");
    EXPECT_EQ(&Show(path), &viewer);
    EXPECT_EQ(viewer.Text->toPlainText(), "Run notes\n");
    EXPECT_FALSE(NoticeShown(viewer));
}

}  // namespace
