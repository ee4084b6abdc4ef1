#include "process_start.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool startProgram(const QString& program, const QStringList& arguments)
{
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

bool openWithDesktop(const QString& filePath) { return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath)); }

bool openAddressWithDesktop(const QString& address) { return QDesktopServices::openUrl(QUrl(address)); }

bool openInTextEditor(const QString& editorProgram, const QString& filePath)
{
    if (editorProgram.trimmed().isEmpty())
        return openWithDesktop(filePath);
    return startProgram(editorProgram, {filePath});
}
