#pragma once
// The program with which the user views and edits text files (a table's data file). The
// program's settings set it; with none set, files open with the desktop's default opener.

#include <QString>

QString TextEditorProgram();
void SetTextEditorProgram(const QString& program);
