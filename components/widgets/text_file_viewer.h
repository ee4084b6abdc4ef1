#pragma once
// A window of the program that shows a text file read-only, for a desktop that has no program to
// open it with: a report laid out in columns keeps them in a fixed-pitch font without wrapping,
// scrolls both ways, and its text can be selected and copied.
//
// Every report the library writes is shown whole. Of a larger file only the beginning is read, and
// a line too long to be laid out is shown cut off; a line above the text then says that the file
// is shown in part.

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

class TTextFileViewer : public QWidget {
public:
    // Shows the file in a child window of its own, or reads it anew into the window that already
    // shows it and brings that to the front. Throws Exception, saying why, when the file cannot be
    // read.
    static void ShowFile(const QString& filePath);

    const QString& FilePath() const { return fFilePath; }
    // Shown only while the text is a part of the file.
    QLabel* const PartNotice;
    QPlainTextEdit* const Text;

private:
    explicit TTextFileViewer(const QString& filePath);
    void ReadFile();
    // A size for a page of the text, within the space the window was given.
    void FitToPage();

    const QString fFilePath;
};
