#include "process_start.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool startProgram(const QString& program, const QStringList& arguments)
{
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

bool openWithDesktop(const QString& filePath) { return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath)); }

void openWithDesktopOrElse(const QString& filePath, std::function<void()> whenItCannot)
{
    // The opener may wait for the program it started, the user's editor, until that ends. The
    // editor is the opener's child, not ours, and outlives it, so the opener can belong to the
    // application and be let go with it. Its output goes where ours goes, so that no pipe to us
    // breaks when we end first.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({filePath});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, whenItCannot](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             whenItCannot();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, whenItCannot](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        whenItCannot();
    });
    opener->start();
}

bool openAddressWithDesktop(const QString& address) { return QDesktopServices::openUrl(QUrl(address)); }
