/*
 * Holds the chosen editor program in one static string that the two functions read and replace.
 */
#include "text_editor_setting.h"

namespace {
QString& CurrentTextEditor()
{
    static QString program;
    return program;
}
}  // namespace

QString TextEditorProgram()
{
    return CurrentTextEditor();
}

void SetTextEditorProgram(const QString& program)
{
    CurrentTextEditor() = program;
}
