#pragma once
// How the program shows the user one of his text files (the report, the project file, the run
// notes, a table's data file): in his text editor when one is set; else with the program that the
// desktop opens such files with; and where the desktop has none, in a read-only window of the
// program, so that a file, the report above all, can always be read.

#include <QString>

#include <functional>

// Shows the file. An editor that cannot be started is reported, with where to choose another.
void OpenTextFile(const QString& filePath);

// Asks the desktop to open the file with the program it associates with the file's type;
// whenItCannot runs, later from the event loop or at once, when the desktop could not. The other
// files the program hands to the desktop (the exported workbook) go the same way.
void OpenWithDesktopProgram(const QString& filePath, std::function<void()> whenItCannot);

// How the desktop is asked to open a file: it runs whenItCannot when it could not.
using DesktopFileOpener = std::function<void(const QString& filePath, std::function<void()> whenItCannot)>;
// Replaces the desktop's opener, returning the one before (tests put in one that fails).
DesktopFileOpener SetDesktopFileOpener(DesktopFileOpener opener);
