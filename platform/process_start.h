#pragma once
// Starting other programs without waiting for them. A program and its arguments are passed as a
// list, never through a shell, so a file name can never turn into a command.

#include <QString>
#include <QStringList>

// Starts program with the given arguments; false when it could not be started.
bool startProgram(const QString& program, const QStringList& arguments);

// Opens a file with the program the desktop associates with it; false when none could be started.
bool openWithDesktop(const QString& filePath);

// Opens a web address or a "mailto:" address with the desktop's browser or mail program.
bool openAddressWithDesktop(const QString& address);

// Opens a text file in the user's editor, or with the desktop's opener when no editor is set.
bool openInTextEditor(const QString& editorProgram, const QString& filePath);
