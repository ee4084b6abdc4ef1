/*
 * Picks how a text file is shown: a set editor program is started with the file, otherwise the
 * desktop opener is asked, and where it cannot open the file the built-in viewer reads it. The
 * desktop opener is a replaceable function held in one static.
 */
#include "text_file_opening.h"

#include <utility>

#include "guarded_handler.h"
#include "process_start.h"
#include "prompter.h"
#include "text_editor_setting.h"
#include "text_file_viewer.h"

namespace {

DesktopFileOpener& CurrentDesktopOpener()
{
    // Starts as openWithDesktopOrElse until SetDesktopFileOpener replaces it.
    static DesktopFileOpener opener = openWithDesktopOrElse;
    return opener;
}

}  // namespace

void OpenTextFile(const QString& filePath)
{
    const QString editor = TextEditorProgram();
    // A setting of only blanks counts as no editor.
    if (editor.trimmed().isEmpty()) {
        // The fallback captures the path by value since it may run later from the event loop; a
        // throw from ShowFile on an unreadable file goes through RunGuarded.
        OpenWithDesktopProgram(filePath, [filePath] { RunGuarded([&] { TTextFileViewer::ShowFile(filePath); }); });
        return;
    }
    // The editor is a program started with the file as its one argument, never a shell command.
    if (!startProgram(editor, {filePath}))
        prompter().information(QStringLiteral("An error occurred in running the Word Processor\n"
                                              "The text editor \"%1\" could not be started; choose another one "
                                              "in Options \u203a Selection of Text Editor.")
                                   .arg(editor));
}

void OpenWithDesktopProgram(const QString& filePath, std::function<void()> whenItCannot)
{
    CurrentDesktopOpener()(filePath, std::move(whenItCannot));
}

DesktopFileOpener SetDesktopFileOpener(DesktopFileOpener opener)
{
    // std::exchange hands back the previous opener so the caller can put it back.
    return std::exchange(CurrentDesktopOpener(), std::move(opener));
}
