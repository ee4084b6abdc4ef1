#pragma once
// Starting other programs without waiting for them. A program and its arguments are passed as a
// list, never through a shell, so a file name can never turn into a command.

#include <QString>
#include <QStringList>

#include <functional>

// Starts program with the given arguments; false when it could not be started.
bool startProgram(const QString& program, const QStringList& arguments);

// Opens a file with the program the desktop associates with it; false when none could be started.
bool openWithDesktop(const QString& filePath);

// Opens a file with the program the desktop associates with its type, and runs whenItCannot
// (later, from the event loop, or at once) when the desktop could not: it has no opener, or its
// opener found no program for the file. The opener ("xdg-open") is watched as a process of ours,
// because the desktop services of Qt only start it and report success even when it then fails.
void openWithDesktopOrElse(const QString& filePath, std::function<void()> whenItCannot);

// Opens a web address or a "mailto:" address with the desktop's browser or mail program.
bool openAddressWithDesktop(const QString& address);
