#pragma once
// The program with which the user views and edits text files (the report, a table's data file).
// The program's settings set it; with none set, files open as OpenTextFile tells.

#include <QString>

QString TextEditorProgram();
void SetTextEditorProgram(const QString& program);
